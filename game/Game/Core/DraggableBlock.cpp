/*
 * Turns press, hold and release into either a click or a drag, with isDragging_ deciding between
 * them. Hooks for concrete blocks fill in what happens at each stage.
 */
#include "Game/Core/DraggableBlock.h"

#include "Helper/BattleSession.h"

namespace Keldo {

using Engine::PointerEventData;
using Engine::Vec3;

void DraggableBlock::onPointerDown(const PointerEventData& e) {
    if (isBelongToMainPlayer() && canDrag()) pointerDownPosition_ = {e.position.x, e.position.y, 0};
}

void DraggableBlock::onPointerDrag(const PointerEventData& e) {
    if (!isBelongToMainPlayer()) return;
    if (!isDragging_) {
        if (!canDrag()) return;
        const Vec3 d = (Vec3{e.position.x, e.position.y, 0} - pointerDownPosition_) * BattleSession::screenToWorldFactor();
        // Both sides are squared: 0.3 units gives 0.09 and waits, 0.4 gives 0.16 and starts the
        // drag. The starting frame then goes on to its first drag step.
        if (d.x * d.x + d.y * d.y + d.z * d.z < DRAG_THRESHOLD) return;
        draggingOne_ = this;
        onBeginDrag();
    }
    isDragging_ = true;
    onDragStep();
    onAfterDragStep();
}

void DraggableBlock::onPointerRelease(const PointerEventData&) {
    if (isDragging_ && isBelongToMainPlayer()) onEndDrag();
}

void DraggableBlock::onPointerReleaseAsClick(const PointerEventData&) {
    if (!isDragging_) onClick();
}

void DraggableBlock::onEndDrag() {
    draggingOne_.reset();
    raycastHits_.fill({});
}

} // namespace Keldo
