#pragma once
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Button;
class Image;
class Text;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {

class RHero;
class UiButtonTab;

// A hero of the run: stars, stats with its lobby level and equipment, its skill and talents
// (tab 0) and base attributes (tab 1), and the way to its evolution. Changes nothing in the run.
class PopupHeroInfoInGame : public Popup {
public:
    KELDO_POPUP_CLASS(PopupHeroInfoInGame)
    PopupHeroInfoInGame() = default;

    Engine::Ref<UiButtonTab> uiTab;
    Engine::Ref<Engine::Transform> panelTalents, panelAttribute, previewHolder, UITop;
    Engine::Ref<Engine::Image> iconStoneGrade, iconProfession, iconElemental;
    Engine::Ref<Engine::Text> textName, textPower, textAtk, textDef, textHp, textProfession, textElemental,
        textLevelEquipmentAttack, textLevelEquipmentDefense, textLevelEquipmentHp, textTalents, textAttributes;
    std::vector<Engine::Ref<Engine::Image>> listStar;
    Engine::Ref<Engine::Button> buttonBlue;

    void setData(RHero* hero_);
    void onClickButtonBlue();
    void Close();

    RHero* hero = nullptr;
    bool isOwnedInLobby = false;
    int lobbyLevel = 0;
    // The shown stats, truncated.
    int attack() const { return attack_; }
    int defense() const { return defense_; }
    int hp() const { return hp_; }
    int power() const { return power_; }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupHeroInfoInGame(const PopupHeroInfoInGame&) = default;

private:
    void showTab();
    int attack_ = 0, defense_ = 0, hp_ = 0, power_ = 0;
};

class CanvasGlobal;
Popup* showPopupHeroInfoInGame(CanvasGlobal& canvas, RHero* hero);

} // namespace Keldo
