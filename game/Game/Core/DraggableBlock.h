#pragma once
#include <array>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"

namespace Keldo {

// A block on a collider that can be clicked or dragged. A press is taken only by a block that
// belongs to the main player and can be dragged; moving the held pointer DRAG_THRESHOLD
// (squared world distance, through BattleSession's screen-to-world factor) from the press
// starts a drag: draggingOne becomes this block, then onBeginDrag; every later held frame
// runs onDragStep and onAfterDragStep. Release ends the drag (onEndDrag); a release over the
// block that was not a drag is a click (onClick). isDragging stays set after a drag until a
// concrete block clears it.
//
// The base owns nothing (isBelongToMainPlayer is false) and has empty hooks, so it reacts only
// to clicks. draggingOne reads as none once its block is gone.
class DraggableBlock : public Engine::Component, public Engine::IPointerTarget {
public:
    KELDO_CLONEABLE(DraggableBlock)
    DraggableBlock() = default;

    static constexpr float DRAG_THRESHOLD = 0.12f;
    static constexpr size_t kRaycastHits = 20;

    static DraggableBlock* draggingOne() { return draggingOne_.get(); }
    // A shared buffer for concrete blocks' ray tests; emptied when a drag ends.
    static std::array<Engine::Ref<Engine::Collider2D>, kRaycastHits>& raycastHits() { return raycastHits_; }

    bool isDragging() const { return isDragging_; }
    Engine::Vec3 pointerDownPosition() const { return pointerDownPosition_; }

    void onPointerPress(const Engine::PointerEventData& e) override { onPointerDown(e); }
    void onPointerHold(const Engine::PointerEventData& e) override { onPointerDrag(e); }
    void onPointerRelease(const Engine::PointerEventData& e) override;
    void onPointerReleaseAsClick(const Engine::PointerEventData& e) override;

protected:
    DraggableBlock(const DraggableBlock& other) : Engine::Component(other) {}

    virtual void onAfterDragStep() {}
    virtual void onClick() {}
    virtual void onDragStep() {}
    virtual void onPointerDrag(const Engine::PointerEventData& e);
    virtual bool isBelongToMainPlayer() const { return false; }
    virtual void onBeginDrag() {}
    virtual void onEndDrag();
    virtual bool canDrag() const { return true; }
    virtual void onPointerDown(const Engine::PointerEventData& e);

    bool isDragging_ = false;

private:
    Engine::Vec3 pointerDownPosition_{};
    inline static Engine::Ref<DraggableBlock> draggingOne_;
    inline static std::array<Engine::Ref<Engine::Collider2D>, kRaycastHits> raycastHits_{};
};

} // namespace Keldo
