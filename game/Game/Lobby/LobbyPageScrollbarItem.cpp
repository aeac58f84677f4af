/*
 * Places and animates one button of the bottom bar and routes its taps. Positions are slots
 * counted in button widths, with the width and the extended flag read from the LobbyMainPanel
 * instance at each use. In the extended bar the focused button is two widths wide and the buttons
 * to its right move over by one. After init, a page change reaches the buttons as unfocus on the
 * old one, focus on the new one and a realignment of those passed.
 */
#include "Game/Lobby/LobbyPageScrollbarItem.h"

#include "engine/anim/Animator.h"

#include "Game/Lobby/LobbyMainPanel.h"
#include "ZorvFoundation/Utility/BehaviourExtensions.h"
#include "engine/core/DesignSize.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

namespace {
float buttonWidth() {
    LobbyMainPanel* panel = LobbyMainPanel::instance();
    return panel ? panel->pageButtonWidth() : 0.f;
}
bool extended() {
    LobbyMainPanel* panel = LobbyMainPanel::instance();
    return panel && panel->extendScrollbarMainPage;
}
} // namespace

RectTransform* LobbyPageScrollbarItem::rect() const { return dynamic_cast<RectTransform*>(transform()); }

void LobbyPageScrollbarItem::init(int pageIndex, OztCallback<bool, int> pageUnlockedChecker,
                                  std::function<void(int)> callbackGuideWhileLocked) {
    pageIndex_ = pageIndex;
    checker_ = std::move(pageUnlockedChecker);
    guide_ = std::move(callbackGuideWhileLocked);
    if (GameObject* icon = iconLocked.get()) icon->setActive(isLocked());
    unfocus();
    // The position is set a frame later from the page that is current by then; a duration of 0
    // places the button without a tween.
    BehaviourExtensions::invokeDelayedOneFrame(this, [this] {
        LobbyMainPanel* panel = LobbyMainPanel::instance();
        alignTo(panel ? panel->currentPageIndex() : 0, 0.f);
    });
}

void LobbyPageScrollbarItem::AddButtonClick(std::function<void(int)> onClick) {
    Button* button = buttonClick.get();
    if (!button) return;
    button->onClick.addListener([this, onClick = std::move(onClick)] {
        // The lock is tested at each tap, so a page that opens later needs no new listener.
        // Without a checker the button counts as unlocked.
        if (isLocked()) {
            if (guide_) guide_(pageIndex_);
        } else if (onClick) {
            onClick(pageIndex_);
        }
    });
}

void LobbyPageScrollbarItem::focus() {
    focused_ = true;
    const float w = buttonWidth();
    // A slot names the button's centre. Page 2 in the extended bar covers widths 2 to 4, so its
    // centre is 3 and x = 180 * 3 - 540 = 0; in the plain bar it is 2.5 and x = 216 * 2.5 - 540 =
    // 0.
    if (extended()) {
        setWidth(2 * w);
        moveToSlot(float(pageIndex_) + 1.f, kTweenDuration);
    } else {
        setWidth(w);
        moveToSlot(float(pageIndex_) + 0.5f, kTweenDuration);
    }
    if (Animator* a = animator.get()) a->setBool(kActiveParameter, true);
    if (GameObject* f = fx.get()) f->setActive(true);
    if (Transform* s = scaler.get()) Tween::scale(s, kFocusScale, kTweenDuration);
    if (Text* label = textPageLabel.get()) Tween::color(label, focusLabelColor, kTweenDuration).setLink(this);
}

void LobbyPageScrollbarItem::unfocus() {
    focused_ = false;
    setWidth(buttonWidth());
    if (Animator* a = animator.get()) a->setBool(kActiveParameter, false);
    if (GameObject* f = fx.get()) f->setActive(false);
    if (Transform* s = scaler.get()) Tween::scale(s, 1.f, kTweenDuration);
    if (Text* label = textPageLabel.get())
        Tween::color(label, Color{kUnfocusGrey, kUnfocusGrey, kUnfocusGrey, 1.f}, kTweenDuration).setLink(this);
}

void LobbyPageScrollbarItem::reAlignOnMainPageChanged(int mainPage) {
    // In the plain bar a slot does not depend on the focused page, so there is nothing to move.
    if (extended()) alignTo(mainPage, kTweenDuration);
}

void LobbyPageScrollbarItem::alignTo(int mainPage, float duration) {
    // With page 2 focused at width 180, page 3 shifts to slot 4.5 and x = 270, while page 1 stays
    // at slot 1.5 and x = -270.
    const bool shifted = extended() && mainPage < pageIndex_;
    moveToSlot(float(pageIndex_) + (shifted ? 1.5f : 0.5f), duration);
}

void LobbyPageScrollbarItem::moveToSlot(float slot, float duration) {
    RectTransform* r = rect();
    if (!r) return;
    const float x = buttonWidth() * slot - kDesignWidth / 2.f;
    if (duration > 0.f) {
        // Only x is animated; y is read again at each step, so a change to it during the tween is
        // kept.
        Tween::floatTo([r] { return r->anchoredPosition().x; },
                       [r](float v) { r->setAnchoredPosition({v, r->anchoredPosition().y}); }, x, duration)
            .setLink(this);
    } else {
        r->setAnchoredPosition({x, r->anchoredPosition().y});
    }
}

void LobbyPageScrollbarItem::setWidth(float width) {
    if (RectTransform* r = rect()) r->setSizeDelta({width, r->sizeDelta().y});
}

void LobbyPageScrollbarItem::remapReferences(const CloneMap& map) {
    buttonClick = map.map(buttonClick);
    animator = map.map(animator);
    fx = map.map(fx);
    iconLocked = map.map(iconLocked);
    scaler = map.map(scaler);
    textPageLabel = map.map(textPageLabel);
}

} // namespace Keldo
