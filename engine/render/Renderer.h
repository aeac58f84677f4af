#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderable.h"

namespace Keldo::Engine {

class Camera;

// The render phase of the running engine. Components register their Renderable while they
// are switched on (RenderComponent does it for them); each frame the renderer draws the world
// renderables through the main camera, ordered by sorting layer value, then sorting order,
// then registration, and after them the screen-space renderables ordered by their order, then
// registration. Registering again (after a switch off) counts as a new registration.
//
// One renderer per Engine: made with its Render system on first use and freed with the
// engine, so the next engine starts with an empty one.
class Renderer {
public:
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static Renderer& instance(); // needs a running engine
    static bool exists();

    // Safe to call with no engine (nothing happens); adding twice keeps the first registration.
    static void add(Renderable* r);
    static void remove(Renderable* r);
    static void addCamera(Camera* c);
    static void removeCamera(Camera* c);

    // The first enabled camera tagged "MainCamera", else the first enabled camera; null if none.
    Camera* mainCamera() const;
    // Appends the frame's commands to `out`; what the Render system runs.
    void render(DrawList& out);
    size_t renderableCount() const { return entries_.size() - removed_; }

private:
    Renderer() = default;
    // The list is kept in drawing order (world before screen space); each frame the sort keys
    // are read again, and only the entries that are new or whose keys changed are put back in
    // place (sorted among themselves and merged with the rest, which stay in order).
    struct Entry {
        Renderable* renderable; // null once removed, until the next frame compacts the list
        uint64_t sequence;
        bool screen;
        bool keysKnown; // a renderable that tells its key changes, none since they were read
        bool placed;    // in its place in the order (false: new, or a key changed)
        int layer, order;
    };
    friend class Renderable;
    bool registered(const Renderable* r) const;
    void refreshOrder();
    void placeMoved(size_t moved);

    std::vector<Entry> entries_;
    std::vector<Entry> moved_; // scratch of refreshOrder, kept for its storage
    std::vector<Camera*> cameras_;
    uint64_t nextSequence_ = 0;
    size_t removed_ = 0;
};

} // namespace Keldo::Engine
