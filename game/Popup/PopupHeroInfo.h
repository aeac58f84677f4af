#pragma once
#include <cstdint>

#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class GameObject;
class Image;
class Text;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {

struct HeroAsset;
class PanelEquipment;
class PanelTalents;
class UiButtonTab;
class UiSliderReservedCard;

// A hero of the roster: picture, identity, level, stats and power, spare cards, and two tabs
// (talents with the level upgrade, equipment). The level is bought with coins and spare cards.
class PopupHeroInfo : public PopupSingleton<PopupHeroInfo>, public IEventListener<OnHeroDataChanged> {
public:
    KELDO_POPUP_CLASS(PopupHeroInfo)
    PopupHeroInfo() = default;
    static constexpr const char* kPreviewName = "HeroPreview";
    // The hero's figure under previewHolder; null for a hero without one.
    Engine::GameObject* preview() const { return preview_.get(); }

    Engine::Ref<UiButtonTab> uiTab;
    Engine::Ref<UiSliderReservedCard> uiSliderReservedCard;
    Engine::Ref<PanelTalents> panelTalents;
    Engine::Ref<PanelEquipment> panelEquipment;
    Engine::Ref<Engine::Transform> previewHolder;
    Engine::Ref<Engine::Image> UITop, iconStoneGrade, iconLevelUp, iconProfession, iconElemental;
    Engine::Ref<Engine::Text> textName, textLevel, textPower, textAtk, textDef, textHp, textProfession, textElemental,
        textLevelEquipmentAttack, textLevelEquipmentDefense, textLevelEquipmentHp, textPrice;

    const HeroAsset* heroAsset = nullptr;
    bool isOwned = false;
    int reservedCards = 0, cardCost = 0, level = 0;
    int64_t goldPrice = 0;
    int attack = 0, defense = 0, hp = 0, power = 0;

    void setData(const HeroAsset* heroAsset_);
    void buildStaticUi();
    void onTabChanged();
    void updateUi();
    void onClickButtonUpgrade();
    void onClickButtonSkin();
    void OnEvent(OnHeroDataChanged) override { updateUi(); }
    void onEnable() override;
    void onDisable() override;
    void Close();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupHeroInfo(const PopupHeroInfo&) = default;

private:
    Engine::Ref<Engine::GameObject> preview_;
};

class CanvasGlobal;
Popup* showPopupHeroInfo(CanvasGlobal& canvas, const HeroAsset* heroAsset);

} // namespace Keldo
