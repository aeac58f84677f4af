#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/input/PointerRouter.h"
#include "engine/ui/ScrollView.h"

namespace Keldo {

// The game's scroll view: drag call-backs, a switch that locks dragging, a paged mode and an
// eased move of the content.
//
// Paged mode (SetWhole): a released drag snaps to a page: a slow release (pointer movement
// per frame below SpeedCritical) to the page under the view unless that page is locked, a swipe
// to the next unlocked page in its direction (a pointer moving right goes back). The snap
// runs in update, eases 7 x dt of the remaining distance per frame, lands exactly, then tells
// mPageAniFinish once. A view of fewer than two pages has no scrollable length and never
// snaps. Release inertia is dropped in paged mode so the snap alone moves the content.
//
// Goto eases the content 20 % of the way per frame (not per second) and stops within about
// 2.4 units of the target. It runs independently of the paging.
class ScrollRectBase : public Engine::ScrollView, public Engine::IPointerClickHandler {
public:
    KELDO_CLONEABLE(ScrollRectBase)
    ScrollRectBase() = default;

    std::function<void(Engine::PointerEventData&)> BeginDrag, Drag, EndDrag;
    std::function<void()> OnClick;
    std::function<void(int)> EndDragItem;
    std::function<void(Engine::Vec2)> ValueChanged;

    float scrollpercent = 0;
    bool UseWhole = false;
    bool DragDisableForce = false;
    bool bUseScrollEvent = true;
    float SpeedCritical = 20;
    float Whole_PerOne = 0;
    int32_t Whole_Count = 0;
    float AllWidth = 0;
    bool bUpdateEnd = false;
    float speed = 0;
    int32_t currentPage = 0;
    float scrollendpos = 0;
    std::function<void()> mPageAniFinish;
    std::optional<std::vector<bool>> mLocks;
    bool bGotoStart = false;
    float mGotoValue = 0;
    float mGotoTemp = 0;

    bool UseDrag() const { return _usegrag && !DragDisableForce; }
    void setUseDrag(bool use);
    bool bDragging() const { return _dragging; }
    void setBDragging(bool dragging);
    bool bSendFinish() const { return _sendfinish; }
    void setBSendFinish(bool finished) { _sendfinish = finished; }

    void SetWhole(Engine::RectTransform* cellMatch, int count);
    void SetPage(int page, bool animate, std::function<void()> onFinish = {});
    virtual void UpdateScrollEndPos();
    int GetPage() const;
    int GetNextUnlock(int currentindex, bool left) const;
    void SetLocks(std::vector<bool> locks) { mLocks = std::move(locks); }
    void Goto(float value, bool playanimation);
    // Also the view's own listener, so scrollpercent stops following.
    void RemoveAllListeners() { onValueChanged.removeAllListeners(); }

    void onCreate() override;
    void update(float dt) override;
    void onInitializePotentialDrag(Engine::PointerEventData& e) override;
    void onBeginDrag(Engine::PointerEventData& e) override;
    void onDrag(Engine::PointerEventData& e) override;
    void onEndDrag(Engine::PointerEventData& e) override;
    void onPointerClick(Engine::PointerEventData& e) override;

protected:
    ScrollRectBase(const ScrollRectBase&) = default;

private:
    void OnValueChanged(Engine::Vec2 v);
    bool acceptsDrag() const { return bUseScrollEvent && !DragDisableForce && _usegrag; }
    bool snaps() const { return Whole_Count > 1 && AllWidth > 0; }
    void choosePage();
    void OnUpdateWhole(float dt);
    void OnUpdateGoto();
    float contentAlongAxis() const;
    void setContentAlongAxis(float value);

    bool _usegrag = true;
    bool _dragging = false;
    bool _sendfinish = false;
};

} // namespace Keldo
