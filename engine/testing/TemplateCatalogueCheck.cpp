/*
 * Builds one registered template, runs it for a frame and returns what it finds wrong as lines of
 * text. A name the UI catalogue knows is hung under a fresh canvas and goes through the binding
 * and layout checks; other names are only built and stepped. A builder that throws or returns
 * nothing ends the check early, once the canvas has been destroyed.
 */
#include "engine/testing/TemplateCatalogueCheck.h"

#include <exception>
#include <memory>

#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSpec.h"

namespace Keldo::Engine::Testing {

namespace {

// `clipped` is the content of the nearest scroll view above: it sits under the scroll view's
// viewport, is clipped to it and may reach past the screen.
void collectOutside(GameObject* g, const Rect& safe, std::vector<std::string>& out, const std::string& path,
                    const Transform* clipped = nullptr) {
    // Skips the whole subtree, not just this object. The scroll view above it has already been
    // tested against the safe area.
    if (clipped && g->transform() == clipped) return;
    std::string here = path + "/" + g->name();
    if (auto* rt = dynamic_cast<RectTransform*>(g->transform())) {
        Rect r = rt->worldRect();
        // Half a unit of slack absorbs rounding: with a right limit of 1080, an edge at 1080.4
        // passes and one at 1080.6 is reported.
        if (r.x < safe.x - 0.5f || r.y < safe.y - 0.5f || r.xMax() > safe.xMax() + 0.5f || r.yMax() > safe.yMax() + 0.5f)
            out.push_back("outside the safe area: " + here);
    }
    if (ScrollView* scroll = g->getComponent<ScrollView>(); scroll && scroll->content()) clipped = scroll->content();
    for (const auto& c : g->children()) collectOutside(c.get(), safe, out, here, clipped);
}

GameObject* makeCanvas() {
    auto g = GameObject::makeWith<RectTransform>("CatalogueCanvas");
    g->addComponent<Canvas>();
    return GameObject::attach(std::move(g));
}

} // namespace

std::vector<std::string> checkTemplate(TestWorld& world, const std::string& name) {
    std::vector<std::string> problems;
    const bool ui = UiCatalogue::has(name);
    GameObject* canvas = ui ? makeCanvas() : nullptr;
    std::unique_ptr<GameObject> built;
    try {
        built = ui ? UiCatalogue::build(name) : Templates::build(name);
    } catch (const std::exception& e) {
        problems.push_back(std::string("building threw: ") + e.what());
    }
    if (!built) {
        if (problems.empty()) problems.push_back("the builder returned nothing");
        if (canvas) destroy(canvas);
        world.step();
        return problems;
    }
    GameObject* root = GameObject::attach(std::move(built), canvas ? canvas->transform() : nullptr);
    world.step();
    if (ui) {
        UiBindings bindings(*root, name);
        if (bindings.ids().empty()) problems.push_back("a template without ids cannot be bound");
        for (Button* b : root->getComponentsInChildren<Button>(true))
            if (b->onClick.listenerCount() == 0) problems.push_back("button '" + b->name() + "' is not bound");
        collectOutside(root, Canvas::safeArea(), problems, "");
    }
    // The template is a child of the canvas when there is one, so destroying the canvas takes it
    // along.
    destroy(canvas ? canvas : root);
    world.step();
    return problems;
}

} // namespace Keldo::Engine::Testing
