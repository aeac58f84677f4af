/*
 * Shows one boss skill as an icon with a selection marker and passes a tap up to the enclosing
 * PopupBossInfoIngame, if there is one.
 */
#include "Popup/ILvEnemySkill.h"

#include "AssetData/EnemyAsset.h"
#include "Popup/PopupBossInfoIngame.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Keldo {

void ILvEnemySkill::setData(const EnemySkillAsset* skill_) {
    skill = skill_;
    if (Engine::Image* i = icon.get()) i->setSprite(skill ? skill->icon : std::string());
    // A cell given another skill starts unselected, even if its marker was showing before.
    setSelected(false);
}

void ILvEnemySkill::setSelected(bool selected) {
    if (Engine::GameObject* m = markerSelected.get()) m->setActive(selected);
}

void ILvEnemySkill::onClick() {
    if (PopupBossInfoIngame* popup = getComponentInParent<PopupBossInfoIngame>()) popup->onClickILvEnemySkill(this);
}

void ILvEnemySkill::remapReferences(const Engine::CloneMap& map) {
    icon = map.map(icon);
    markerSelected = map.map(markerSelected);
}

} // namespace Keldo
