#pragma once
#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Image;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

class ItemNode;
struct HeroAsset;

// A card reveal: the card shows its back and an Open button; Open plays a burst over it, hides
// both buttons and, 0.2 s later, turns the card to the hero's picture with its name and shows
// OK, which closes. It shows only: whoever opens it has given the hero. Without a hero there is
// nothing to reveal and only OK is shown. The back key does nothing.
class PopupNewCard : public Popup {
public:
    KELDO_POPUP_CLASS(PopupNewCard)
    PopupNewCard() = default;

    static constexpr float kRevealDelay = 0.2f;
    static constexpr float kFxDuration = 0.5f;
    static constexpr const char* kCardBack = "card back";

    Engine::Ref<Engine::Image> imageCard;
    // The frame of the hero's grade, shown round the picture once it is revealed.
    Engine::Ref<Engine::Image> imageFrame;
    // The burst played over the card as it opens: it grows and fades.
    Engine::Ref<Engine::Image> fxOpen;
    // Positive: the Open button; negative: the OK button; inactive: neither.
    Engine::Ref<ItemNode> nodeButtonOpen_Ok;
    Engine::Ref<Engine::Text> textCardName;

    void setData(const HeroAsset* heroAsset_);
    void onClickButtonOpen();
    void onClickButtonOk();
    bool onBackPress() override { return false; }

    const HeroAsset* heroAsset() const { return heroAsset_; }
    bool revealed() const { return revealed_; }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupNewCard(const PopupNewCard&) = default;

private:
    void playFxOpen();
    void reveal();

    const HeroAsset* heroAsset_ = nullptr;
    bool opening_ = false;
    bool revealed_ = false;
};

class CanvasGlobal;
// Opens the reveal of `heroAsset` (none: an empty card with its OK button).
PopupNewCard* showPopupNewCard(CanvasGlobal& canvas, const HeroAsset* heroAsset = nullptr);

} // namespace Keldo
