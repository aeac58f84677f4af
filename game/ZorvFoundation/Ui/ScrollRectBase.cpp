/*
 * Adds page snapping and a glide to a set position on top of ScrollView. SetWhole sets the page
 * length, then SetPage or the end of a drag chooses currentPage, UpdateScrollEndPos turns it into
 * a normalized target, and update moves the view there. The flags _dragging and _sendfinish hold
 * the snapping back while a finger drags or once the target is reached. Goto works apart from
 * pages, on the content's anchored position.
 */
#include "ZorvFoundation/Ui/ScrollRectBase.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Keldo {

using Engine::PointerEventData;
using Engine::Vec2;

void ScrollRectBase::setUseDrag(bool use) {
    _usegrag = use;
    if (!use) _dragging = false;
}

void ScrollRectBase::setBDragging(bool dragging) {
    _dragging = dragging;
    // Clearing _sendfinish lets the snapping run again once the drag is over.
    if (dragging) _sendfinish = false;
}

void ScrollRectBase::onCreate() {
    // Cleared first, so OnValueChanged is attached once; a listener added before creation is
    // dropped.
    onValueChanged.removeAllListeners();
    onValueChanged.addListener(this, &ScrollRectBase::OnValueChanged);
}

void ScrollRectBase::OnValueChanged(Vec2 v) {
    scrollpercent = v.x;
    if (ValueChanged) ValueChanged(v);
}

void ScrollRectBase::SetWhole(Engine::RectTransform* cellMatch, int count) {
    UseWhole = true;
    Whole_PerOne = cellMatch ? (horizontal ? cellMatch->size().x : cellMatch->size().y) : 0.f;
    Whole_Count = count;
    // The distance from the first page to the last, not the full length: 4 pages of 300 give 900.
    // One page, or no cellMatch, gives 0 or less and so no snapping distance.
    AllWidth = Whole_PerOne * float(count - 1);
    if (Engine::RectTransform* c = content()) c->setSizeDelta({AllWidth, 0});
}

void ScrollRectBase::SetPage(int page, bool animate, std::function<void()> onFinish) {
    mPageAniFinish = std::move(onFinish);
    currentPage = page;
    if (animate) {
        _sendfinish = false;
        // Both flags are reset: a set _sendfinish would keep OnUpdateWhole from moving, and a set
        // bUpdateEnd would report the end on its first step.
        bUpdateEnd = false;
        UpdateScrollEndPos();
        return;
    }
    UpdateScrollEndPos();
    if (horizontal) setHorizontalNormalizedPosition(scrollendpos);
    if (vertical) setVerticalNormalizedPosition(scrollendpos);
}

// Page 2 of 4 pages of 300 gives 600 / 900 = 0.667; the last page, 3, gives exactly 1.
void ScrollRectBase::UpdateScrollEndPos() {
    // One page has no scrollable length: there is nothing to snap to.
    scrollendpos = AllWidth > 0 ? Whole_PerOne * float(currentPage) / AllWidth : 0.f;
}

int ScrollRectBase::GetPage() const {
    const int page = static_cast<int>(scrollpercent * float(Whole_Count));
    // With 4 pages a scroll of 0.5 gives page 2, while a full scroll gives 4 and is brought back
    // to 3. A count of 0 gives page 0.
    return std::clamp(page, 0, std::max(Whole_Count - 1, 0));
}

// Skips locked pages: with page 1 of 0 to 2 locked, going right from 0 gives 2. If no unlocked
// page lies that way the index stays. Without a lock list the result may be out of range, so
// choosePage clamps it.
int ScrollRectBase::GetNextUnlock(int currentindex, bool left) const {
    const int step = left ? -1 : 1;
    if (!mLocks) return currentindex + step;
    const int length = int(mLocks->size());
    for (int i = currentindex + step; i >= 0 && i < length; i += step)
        if (!(*mLocks)[size_t(i)]) return i;
    return currentindex;
}

float ScrollRectBase::contentAlongAxis() const {
    Engine::RectTransform* c = content();
    if (!c) return 0;
    return horizontal ? c->anchoredPosition().x : c->anchoredPosition().y;
}

void ScrollRectBase::setContentAlongAxis(float value) {
    Engine::RectTransform* c = content();
    if (!c) return;
    Vec2 p = c->anchoredPosition();
    (horizontal ? p.x : p.y) = value;
    c->setAnchoredPosition(p);
}

void ScrollRectBase::Goto(float value, bool playanimation) {
    if (playanimation) {
        // Only records the start and target; OnUpdateGoto does the moving from update.
        mGotoValue = value;
        mGotoTemp = contentAlongAxis();
        bGotoStart = true;
        return;
    }
    setContentAlongAxis(value);
    mGotoTemp = contentAlongAxis();
}

// A locked view ignores presses too: a press would otherwise stop a moving view.
void ScrollRectBase::onInitializePotentialDrag(PointerEventData& e) {
    if (acceptsDrag()) ScrollView::onInitializePotentialDrag(e);
}

void ScrollRectBase::onBeginDrag(PointerEventData& e) {
    if (!acceptsDrag()) return;
    ScrollView::onBeginDrag(e);
    if (UseWhole) {
        _dragging = true;
        _sendfinish = false;
    }
    if (BeginDrag) BeginDrag(e);
}

void ScrollRectBase::onDrag(PointerEventData& e) {
    if (!acceptsDrag()) return;
    ScrollView::onDrag(e);
    if (UseWhole) speed = e.delta.x;
    if (Drag) Drag(e);
}

void ScrollRectBase::onEndDrag(PointerEventData& e) {
    if (!acceptsDrag()) return;
    ScrollView::onEndDrag(e);
    if (UseWhole) {
        // Ends the view's own movement, which would otherwise work against the snapping.
        stopMovement();
        choosePage();
    }
    if (EndDrag) EndDrag(e);
}

void ScrollRectBase::choosePage() {
    // A slow release settles on the page under the current scroll position, or keeps currentPage
    // if that one is locked or beyond the lock list. A fast one goes to the next unlocked page, a
    // positive speed meaning a lower index.
    if (std::fabs(speed) < SpeedCritical) {
        const int page = GetPage();
        const bool locked = mLocks && (page >= int(mLocks->size()) || (*mLocks)[size_t(page)]);
        if (!locked) currentPage = page;
    } else {
        currentPage = std::clamp(GetNextUnlock(currentPage, speed > 0), 0, std::max(Whole_Count - 1, 0));
    }
    bUpdateEnd = false;
    _dragging = false;
    // Reset so that the next release is not judged by this drag's speed.
    speed = 0;
    UpdateScrollEndPos();
    if (EndDragItem) EndDragItem(currentPage);
}

void ScrollRectBase::onPointerClick(PointerEventData&) {
    if (OnClick) OnClick();
}

void ScrollRectBase::update(float dt) {
    if (UseWhole) OnUpdateWhole(dt);
    if (bGotoStart) OnUpdateGoto();
}

void ScrollRectBase::OnUpdateWhole(float dt) {
    if (_dragging || _sendfinish || !snaps()) return;
    // The share of the remaining way covered this frame: 0.14 at dt = 0.02. The cap of 1 keeps a
    // long frame from overshooting the target.
    const float fraction = dt < 0 ? 0.f : std::min(7.f * dt, 1.f);
    Engine::RectTransform* c = content();
    const Vec2 contentSize = c ? c->size() : Vec2{};
    if (horizontal) {
        const float at = horizontalNormalizedPosition();
        const float moved = at + (scrollendpos - at) * fraction;
        // Each step covers only a share of the way, so the last bit is closed by a jump: with a
        // content length of 900, a rest of 0.002 is 1.8, under 2, and the view lands on the
        // target.
        if (std::fabs(scrollendpos - moved) * contentSize.x < 2) {
            setHorizontalNormalizedPosition(scrollendpos);
            bUpdateEnd = true;
        } else {
            setHorizontalNormalizedPosition(moved);
        }
    }
    if (vertical) {
        const float at = verticalNormalizedPosition();
        const float moved = at + (scrollendpos - at) * fraction;
        if (std::fabs(scrollendpos - moved) * contentSize.y < 2) {
            setVerticalNormalizedPosition(scrollendpos);
            bUpdateEnd = true;
        } else {
            setVerticalNormalizedPosition(moved);
        }
    }
    if (bUpdateEnd) {
        // Closes the check at the top of this method, so the call-back does not run again every
        // frame.
        _sendfinish = true;
        if (mPageAniFinish) mPageAniFinish();
    }
}

void ScrollRectBase::OnUpdateGoto() {
    // Tested before the step, so one last step is still taken once the rest is under 3.
    if (std::fabs(mGotoTemp - mGotoValue) < 3) bGotoStart = false;
    // Covers a fifth of the rest at each update, whatever the frame time: from 0 to 100 it goes
    // 20, 36, 48.8.
    const float next = mGotoTemp + (mGotoValue - mGotoTemp) * 0.2f;
    setContentAlongAxis(next);
    mGotoTemp = next;
}

} // namespace Keldo
