#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextAnchor.h"

namespace Keldo::Engine {

class Button;

// UI trees written as values and built by one function. UiNode is the form buildUi reads; write
// trees with the builders of UiBuilders.h (Ui::image, Ui::text, Ui::button...), which accept only
// the options their kind reads.
//
// buildUi(node) returns a detached tree (attach it under a canvas); UiBindings finds its parts
// by id. Fields are listed in the order designated initialisers must follow.
enum class UiKind {
    Panel,      // a rectangle that draws nothing
    Image,      // sprite or plain colour
    Text,       // `text` in `style`
    Button,     // `skin`'s picture, a label child with `text` when given, then `children`
    Slider,     // background, fill and (with `slider.handle`) a handle
    ScrollView, // background, a masking viewport and a content object that holds `children`
    Canvas,     // a canvas root (`sortingOrder`); its rect is the design screen
    InputField, // a one-line text entry on its background: a "Text" child in `style`, a "Placeholder" child showing `text`
};

struct UiRect {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 pos{};
    Vec2 size{100, 100}; // the size delta: the size itself when both anchors meet

    // Stretched over the parent, inset on every side.
    static UiRect fill(float inset = 0) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-2 * inset, -2 * inset}}; }
    // Anchored (and pivoted) at a fraction of the parent, e.g. {0, 1} for the top-left corner.
    static UiRect at(Vec2 anchor, Vec2 pos, Vec2 size) { return {anchor, anchor, anchor, pos, size}; }
    static UiRect center(Vec2 size, Vec2 pos = {}) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size}; }
    // Across the whole width, at the top or bottom edge.
    static UiRect top(float height, float offset = 0) { return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -offset}, {0, height}}; }
    static UiRect bottom(float height, float offset = 0) { return {{0, 0}, {1, 0}, {0.5f, 0}, {0, offset}, {0, height}}; }
};

struct UiLayout {
    enum class Kind { None, Horizontal, Vertical, Grid };
    Kind kind = Kind::None;
    float spacing = 0;
    Padding padding{};
    TextAnchor align = TextAnchor::UpperLeft;
    bool controlWidth = false, controlHeight = false;
    bool expandWidth = false, expandHeight = false;
    Vec2 cellSize{100, 100}; // grid
    Vec2 cellSpacing{};      // grid
    int columns = 0;         // grid: a fixed column count when above 0, else as many as fit

    static UiLayout vertical(float spacing = 0, Padding padding = {}, TextAnchor align = TextAnchor::UpperLeft) {
        return {.kind = Kind::Vertical, .spacing = spacing, .padding = padding, .align = align};
    }
    static UiLayout horizontal(float spacing = 0, Padding padding = {}, TextAnchor align = TextAnchor::UpperLeft) {
        return {.kind = Kind::Horizontal, .spacing = spacing, .padding = padding, .align = align};
    }
    static UiLayout grid(Vec2 cellSize, Vec2 cellSpacing = {}, Padding padding = {}, int columns = 0) {
        return {.kind = Kind::Grid, .padding = padding, .cellSize = cellSize, .cellSpacing = cellSpacing, .columns = columns};
    }
};

enum class UiFit { None, Width, Height, Both };

struct UiElement {
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    bool ignoreLayout = false;
};

struct UiGroup {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

struct UiSliderSpec {
    float min = 0, max = 1, value = 0;
    bool wholeNumbers = false;
    Slider::Direction direction = Slider::Direction::LeftToRight;
    Color background = Color::rgba8(40, 44, 56);
    Color fill = Color::rgba8(90, 200, 90);
    bool handle = true;
};

struct UiScrollSpec {
    bool horizontal = false, vertical = true;
    ScrollView::MovementType movement = ScrollView::MovementType::Elastic;
    bool inertia = true;
};

struct UiNode {
    std::string id{}; // object name and binding key; unique within a tree when not empty
    UiKind kind = UiKind::Panel;
    UiRect rect{};
    Color color = Color::white();
    std::string sprite{};
    Image::Type imageType = Image::Type::Simple;
    std::optional<bool> raycastTarget{}; // default: on for images, buttons, sliders and scroll views, off for texts
    std::string text{};
    std::string style{}; // named text style (Text, a Button's label); default "body" / the skin's
    std::optional<float> fontSize{};
    std::optional<TextAnchor> align{};
    std::string skin{}; // named button skin; default "primary"
    bool interactable = true;
    UiLayout layout{}; // on a ScrollView: of its content
    UiFit fit = UiFit::None; // on a ScrollView: of its content (default: along the scroll axes)
    std::optional<UiElement> element{};
    std::optional<UiGroup> group{};
    UiSliderSpec slider{};
    UiScrollSpec scroll{};
    bool safeArea = false; // anchors kept on the screen's safe area
    bool active = true;
    int sortingOrder = 0; // Canvas
    int characterLimit = 0; // InputField
    std::vector<UiNode> children{};
};

// Marks a built object with the id of its node; what UiBindings looks up (also in copies).
class UiId : public Component {
public:
    KELDO_CLONEABLE(UiId)
    UiId() = default;
    std::string id;

protected:
    UiId(const UiId&) = default;
};

class UiSpecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Builds the detached tree of `node`. Throws UiSpecError for a repeated id and
// std::invalid_argument for an unknown style or skin.
std::unique_ptr<GameObject> buildUi(const UiNode& node);

// The parts of a built tree by id. A lookup of a missing id, or of a part without the asked
// component, throws UiSpecError naming the tree, the id and the type.
class UiBindings {
public:
    explicit UiBindings(GameObject& root, std::string treeName = {});

    GameObject& root() const { return *root_; }
    const std::string& treeName() const { return treeName_; }
    bool has(std::string_view id) const;
    GameObject& object(std::string_view id) const;
    template <typename T> T& get(std::string_view id) const;
    template <typename T> T* find(std::string_view id) const;
    std::vector<std::string> ids() const;

    // Binds a button's click to a member of a component (kept in copies of the tree).
    template <typename T> Button& onClick(std::string_view id, T* target, void (T::*method)());
    // Binds a button's click to a function (run-time only: not kept in copies).
    Button& onClick(std::string_view id, std::function<void()> action);

private:
    [[noreturn]] void fail(std::string_view id, const char* what) const;
    GameObject* root_;
    std::string treeName_;
    std::unordered_map<std::string, GameObject*> byId_;
};

// Registered UI templates: a spec and the binding that adds its behaviour. Each is also a
// template of Templates under the same name (built afresh on every instantiation). Register from
// an explicit registration function: static registrars in a static library are dropped by the
// linker.
struct UiTemplate {
    std::function<UiNode()> spec{};
    std::function<void(UiBindings&)> bind{}; // optional
};

// A name is registered once: a second add of a name throws UiSpecError (the look a name gets
// must not depend on the order of registration calls); remove it first to replace it.
class UiCatalogue {
public:
    static void add(const std::string& name, UiTemplate t);
    static bool has(const std::string& name);
    // Forgets a UI template and its template of Templates.
    static void remove(const std::string& name);
    static std::vector<std::string> names();
    // spec -> buildUi -> bind. Throws what those throw; TemplateNotFound for an unknown name.
    static std::unique_ptr<GameObject> build(const std::string& name);
};

} // namespace Keldo::Engine

#include "engine/ui/Button.h"

namespace Keldo::Engine {

template <typename T> T* UiBindings::find(std::string_view id) const {
    auto it = byId_.find(std::string(id));
    return it == byId_.end() ? nullptr : it->second->getComponent<T>();
}

template <typename T> T& UiBindings::get(std::string_view id) const {
    GameObject& g = object(id);
    T* c = g.getComponent<T>();
    if (!c) fail(id, typeid(T).name());
    return *c;
}

template <typename T> Button& UiBindings::onClick(std::string_view id, T* target, void (T::*method)()) {
    Button& b = get<Button>(id);
    b.onClick.addListener(target, method);
    return b;
}

} // namespace Keldo::Engine
