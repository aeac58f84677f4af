/*
 * Slides the button column between its two positions. Both click handlers go through slideTo,
 * which records the new state as the slide begins, so a tap in mid-slide already turns it round.
 */
#include "Game/Lobby/UiSlideBar.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace Keldo {

using namespace Engine;

void UiSlideBar::onStart() {
    // Laid out first, so that the height read next is the final one.
    if (RectTransform* layout = layoutButton.get()) layoutNow(layout);
    if (auto* own = dynamic_cast<RectTransform*>(transform())) height_ = own->size().y;
}

void UiSlideBar::onClickButtonSlideBar() {
    if (collapsed_)
        slideTo(0.f, true);
    else
        slideTo(height_, false);
}

void UiSlideBar::onClickButtonCollapse() { slideTo(height_, false); }

void UiSlideBar::slideTo(float y, bool expanding) {
    auto* own = dynamic_cast<RectTransform*>(transform());
    if (!own) return;
    collapsed_ = !expanding;
    // Only y is animated; x is read afresh and kept.
    Tween::floatTo([own] { return own->anchoredPosition().y; },
                   [own](float v) { own->setAnchoredPosition({own->anchoredPosition().x, v}); }, y, kSlideDuration)
        .setEase(expanding ? Ease::OutBack : Ease::InBack)
        .setLink(gameObject());
}

void UiSlideBar::remapReferences(const CloneMap& map) { layoutButton = map.map(layoutButton); }

} // namespace Keldo
