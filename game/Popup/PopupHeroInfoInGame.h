#pragma once
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {

class PanelAttributeDetails;
class PanelTalentInGame;
class RHero;
class UiButtonTab;

// A hero of the run: its figure, stars and grade, stats with its lobby level and equipment, its
// skill and talents (tab 0) and battle attributes (tab 1), and the way to its evolution. Changes
// nothing in the run.
class PopupHeroInfoInGame : public Popup {
public:
    KELDO_POPUP_CLASS(PopupHeroInfoInGame)
    PopupHeroInfoInGame() = default;

    static constexpr const char* kPreviewName = "HeroFigure";

    Engine::Ref<UiButtonTab> uiTab;
    Engine::Ref<PanelTalentInGame> panelTalents;
    Engine::Ref<PanelAttributeDetails> panelAttribute;
    Engine::Ref<Engine::Transform> previewHolder;
    Engine::Ref<Engine::Image> UITop, iconStoneGrade, iconProfession, iconElemental;
    Engine::Ref<Engine::Text> textName, textPower, textAtk, textDef, textHp, textProfession, textElemental,
        textLevelEquipmentAttack, textLevelEquipmentDefense, textLevelEquipmentHp;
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
    // The figure under previewHolder, playing; null when the hero has none.
    Engine::GameObject* preview() const { return preview_.get(); }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupHeroInfoInGame(const PopupHeroInfoInGame&) = default;

private:
    void showTab();
    void showPreview(int heroId);
    Engine::Ref<Engine::GameObject> preview_;
    int attack_ = 0, defense_ = 0, hp_ = 0, power_ = 0;
};

class CanvasGlobal;
Popup* showPopupHeroInfoInGame(CanvasGlobal& canvas, RHero* hero);

} // namespace Keldo
