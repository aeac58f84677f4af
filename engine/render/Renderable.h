#pragma once
#include <cstddef>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace Keldo::Engine {

class Camera;

// What the render phase needs of a drawable component. World renderables are drawn through
// the main camera, sorted by sorting layer, then order, then registration; screen-space ones
// (canvases) are drawn after the world, sorted by their order.
class Renderable {
public:
    virtual ~Renderable() = default;
    virtual bool screenSpace() const { return false; }
    virtual int sortingLayerValue() const { return 0; }
    virtual int sortingOrder() const { return 0; }
    // `camera` is the camera drawing the world; null for screen-space renderables.
    virtual void render(DrawList& out, const Camera* camera) = 0;

protected:
    // A renderable whose three sort keys change only where it calls sortKeysChanged() says so
    // once (in its constructor): the renderer reads its keys when it registers and after each
    // such call, not every frame.
    void tellsSortKeyChanges() { tellsSortKeyChanges_ = true; }
    void sortKeysChanged();

private:
    friend class Renderer;
    size_t rendererIndex_ = static_cast<size_t>(-1); // its entry in the renderer, when registered
    bool tellsSortKeyChanges_ = false;
};

} // namespace Keldo::Engine
