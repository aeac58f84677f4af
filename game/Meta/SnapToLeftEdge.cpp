/*
 * Places the object left of a sprite by an offset worked out from the sprite's drawn width.
 */
#include "Meta/SnapToLeftEdge.h"

#include "Game/Core/GcVanto.h"
#include "engine/render/SpriteRenderer.h"

namespace Keldo {

void SnapToLeftEdge::onEnable() {
    // The component may be gone when the wait ends, so the callback checks a Ref.
    Engine::Ref<SnapToLeftEdge> self(this);
    if (GcVanto* gc = GcVanto::instance())
        gc->wait(0.04f, [self] {
            if (SnapToLeftEdge* s = self.get()) s->snap();
        });
}

void SnapToLeftEdge::snap() {
    Engine::SpriteRenderer* mesh = meshRenderer.get();
    if (!mesh) return;
    const float width = mesh->worldBounds().size().x;
    if (width != lastWidth_) {
        lastWidth_ = width;
        // Width 2 gives x = -1.65.
        offset_ = {-(width * 0.7f + 0.25f), 0, 0};
    }
    transform()->setLocalPosition(offset_);
}

} // namespace Keldo
