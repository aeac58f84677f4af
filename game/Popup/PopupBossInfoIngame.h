#pragma once
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Image;
class Text;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {

class Enemy;
class ILvEnemySkill;

// Shows the boss of the run: its picture, name, level and damage, and one cell per enemy skill of
// the data; the selected cell's skill is described below the cells (name, cooldown, duration and
// what it does). The first cell is selected when the popup is given its boss.
class PopupBossInfoIngame : public PopupSingleton<PopupBossInfoIngame> {
public:
    KELDO_POPUP_CLASS(PopupBossInfoIngame)
    PopupBossInfoIngame() = default;

    void setData(Enemy* enemy_);
    void onClickILvEnemySkill(ILvEnemySkill* cell);
    void remapReferences(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::Image> preview;
    Engine::Ref<Engine::Text> bossName, level, damage, skillName, skillCooldown, skillPeriod, description;
    Engine::Ref<Engine::Transform> listSkillContainer;
    // A Ref: the boss goes with its battle scene while the popup stays cached.
    Engine::Ref<Enemy> enemy;
    std::vector<Engine::Ref<ILvEnemySkill>> listSkill;
    Engine::Ref<ILvEnemySkill> selected;

protected:
    PopupBossInfoIngame(const PopupBossInfoIngame&) = default;

private:
    void fillSkills();
};

class CanvasGlobal;
Popup* showPopupBossInfoIngame(CanvasGlobal& canvas, Enemy* boss);

} // namespace Keldo
