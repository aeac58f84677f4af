/*
 * Fills a reusable talent card and lets one tap through per fill. setTalent undoes what a previous
 * choice left behind, and onClick hands the card itself to the popup.
 */
#include "Popup/ILvUpgradeSkill.h"

#include <string>

#include "AssetData/HeroAsset.h"
#include "Popup/PopupUpgradeSkill.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

void ILvUpgradeSkill::setTalent(const HeroTalentAsset* talent) {
    heroTalentAsset = talent;
    isClaimed = false;
    transform()->setLocalScale({1, 1, 1});
    if (CanvasGroup* g = canvasGroup.get()) {
        g->setAlpha(1.f);
        g->setBlocksRaycasts(true);
    }
    // The reset above runs for null too. The old texts then stay, and onClick ignores the card
    // because heroTalentAsset is null.
    if (!talent) return;
    if (Text* t = textName.get()) t->setText("Talent " + std::to_string(talent->id));
    if (Text* t = textEffect.get()) t->setText(talent->buff.getFormattedContent());
    if (Text* t = textLevel.get()) t->setText("Max " + std::to_string(talent->maxStackCount));
}

void ILvUpgradeSkill::stopTweens() {
    // Tweens are killed by target, so the transform and the canvas group each need their own call.
    TweenManager::killTarget(transform());
    if (canvasGroup) TweenManager::killTarget(canvasGroup.get());
}

void ILvUpgradeSkill::onClick() {
    // isClaimed is set before the popup is told, so a second tap during onTalentChosen stops here.
    if (isClaimed || !heroTalentAsset) return;
    // No run operation gives a hero a talent, so choosing one charges nothing.
    isClaimed = true;
    if (CanvasGroup* g = canvasGroup.get()) g->setBlocksRaycasts(false);
    if (PopupUpgradeSkill* popup = PopupUpgradeSkill::instance()) popup->onTalentChosen(*this);
}

void ILvUpgradeSkill::remapReferences(const Engine::CloneMap& map) {
    Engine::Component::remapReferences(map);
    textName = map.map(textName);
    textEffect = map.map(textEffect);
    textLevel = map.map(textLevel);
    canvasGroup = map.map(canvasGroup);
}

} // namespace Keldo
