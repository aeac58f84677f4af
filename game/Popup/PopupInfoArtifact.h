#pragma once
#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Button;
class Image;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

struct RelicAsset;
class UiSliderReservedCard;

// A relic: its level, lore, effect at that level and spare cards, and the upgrade for gold and
// cards (up to level 20).
class PopupInfoArtifact : public Popup {
public:
    KELDO_POPUP_CLASS(PopupInfoArtifact)
    PopupInfoArtifact() = default;
    static constexpr const char* kNotEnoughCards = "Not enough relic cards";

    static PopupInfoArtifact* instance() { return instance_.get(); }

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<UiSliderReservedCard> sliderReservedCard;
    Engine::Ref<Engine::Text> textLevel, textName, textDescription, textEffect, textPrice;
    Engine::Ref<Engine::Button> buttonUpgrade;

    const RelicAsset* relicAsset = nullptr;
    int currentLevel = 0;

    void onCreate() override;
    void initUI(const RelicAsset* relicAsset_);
    void refresh();
    void onClickButtonUpgrade();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupInfoArtifact(const PopupInfoArtifact&) = default;

private:
    static inline Engine::Ref<PopupInfoArtifact> instance_;
};

class CanvasGlobal;
Popup* showPopupInfoArtifact(CanvasGlobal& canvas, const RelicAsset* relicAsset);

} // namespace Keldo
