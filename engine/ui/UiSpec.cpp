/*
 * Builds game object trees from UiNode values, finds their parts by id and keeps a registry of
 * named templates. buildUi recurses through build, which makes the object, adds the shared
 * components, hands over to the code for its kind and descends into the children; one id set is
 * passed down the whole recursion to catch repeats. UiBindings then indexes the UiId components
 * that build left behind. UiCatalogue::build chains these steps for a registered name: spec,
 * buildUi, then the optional bind.
 */
#include "engine/ui/UiSpec.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <set>

#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiStyles.h"

namespace Keldo::Engine {

namespace {

const char* kindName(UiKind k) {
    switch (k) {
    case UiKind::Panel: return "Panel";
    case UiKind::Image: return "Image";
    case UiKind::Text: return "Text";
    case UiKind::Button: return "Button";
    case UiKind::Slider: return "Slider";
    case UiKind::ScrollView: return "ScrollView";
    case UiKind::Canvas: return "Canvas";
    case UiKind::InputField: return "InputField";
    }
    return "Node";
}

// The later casts of transform() to RectTransform rely on the object being made here with that
// transform type.
std::unique_ptr<GameObject> makeRect(const std::string& name, const UiRect& r) {
    auto g = GameObject::makeWith<RectTransform>(name);
    auto* rt = static_cast<RectTransform*>(g->transform());
    rt->setAnchors(r.anchorMin, r.anchorMax);
    rt->setPivot(r.pivot);
    rt->setSizeDelta(r.size);
    rt->setAnchoredPosition(r.pos);
    return g;
}

RectTransform* rectOf(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }

// Ownership moves to the parent; the returned pointer is for further wiring only.
GameObject* addChild(GameObject* parent, std::unique_ptr<GameObject> child) {
    return GameObject::attach(std::move(child), parent->transform());
}

Image* addImage(GameObject* g, const UiNode& n, bool defaultRaycast = true) {
    auto* image = g->addComponent<Image>();
    image->setColor(n.color);
    image->setSprite(n.sprite);
    image->setType(n.imageType);
    image->setRaycastTarget(n.raycastTarget.value_or(defaultRaycast));
    return image;
}

// Only font size and alignment can be overridden by the node. Colour and wrapping come from the
// style, and n.color is not read, so a button's tint does not reach its label.
Text* addText(GameObject* g, const UiNode& n, const std::string& styleName) {
    const TextStyle& style = UiStyles::textStyle(styleName);
    auto* text = g->addComponent<Text>();
    text->setText(n.text);
    text->setFontSize(n.fontSize.value_or(style.fontSize));
    text->setAlignment(n.align.value_or(style.alignment));
    text->setWrap(style.wrap);
    text->setColor(style.color);
    text->setRaycastTarget(n.raycastTarget.value_or(false));
    return text;
}

void addLayout(GameObject* g, const UiLayout& l, UiFit fit) {
    switch (l.kind) {
    case UiLayout::Kind::None: break;
    case UiLayout::Kind::Horizontal:
    case UiLayout::Kind::Vertical: {
        HorizontalOrVerticalLayoutGroup* group = nullptr;
        if (l.kind == UiLayout::Kind::Horizontal) group = g->addComponent<HorizontalLayoutGroup>();
        else group = g->addComponent<VerticalLayoutGroup>();
        group->setSpacing(l.spacing);
        group->setPadding(l.padding);
        group->setChildAlignment(l.align);
        group->setChildControl(l.controlWidth, l.controlHeight);
        group->setChildForceExpand(l.expandWidth, l.expandHeight);
        break;
    }
    case UiLayout::Kind::Grid: {
        auto* grid = g->addComponent<GridLayoutGroup>();
        grid->setCellSize(l.cellSize);
        grid->setSpacing(l.cellSpacing);
        grid->setPadding(l.padding);
        grid->setChildAlignment(l.align);
        // With 0 columns the grid keeps its own default constraint.
        if (l.columns > 0) grid->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount, l.columns);
        break;
    }
    }
    // Independent of the layout kind: a Text without a layout still gets a fitter, which sizes it
    // to its text.
    if (fit != UiFit::None) {
        auto* f = g->addComponent<ContentSizeFitter>();
        if (fit == UiFit::Width || fit == UiFit::Both) f->setHorizontalFit(ContentSizeFitter::Fit::PreferredSize);
        if (fit == UiFit::Height || fit == UiFit::Both) f->setVerticalFit(ContentSizeFitter::Fit::PreferredSize);
    }
}

// Declared early because build and buildChildren call each other.
std::unique_ptr<GameObject> build(const UiNode& n, std::set<std::string>& ids);

void buildChildren(GameObject* parent, const std::vector<UiNode>& children, std::set<std::string>& ids) {
    for (const UiNode& c : children) addChild(parent, build(c, ids));
}

void buildButton(GameObject* g, const UiNode& n, std::set<std::string>& ids) {
    const ButtonSkin& skin = UiStyles::buttonSkin(n.skin.empty() ? "primary" : n.skin);
    auto* image = g->addComponent<Image>();
    image->setSprite(n.sprite.empty() ? skin.sprite : n.sprite);
    // A multiplication per channel, so the default white leaves the skin's colour unchanged.
    image->setColor(skin.color * n.color);
    image->setType(skin.imageType);
    image->setRaycastTarget(n.raycastTarget.value_or(true));
    auto* button = g->addComponent<Button>();
    button->setTargetGraphic(image);
    button->setColors(skin.colors);
    button->setInteractable(n.interactable);
    // Always there, even empty: the code that shows a price or a count later writes into it.
    auto label = makeRect("Label", UiRect::fill(8));
    // The label carries no UiId, so UiBindings cannot look it up by id; reach it through the
    // button's object.
    addText(label.get(), n, n.style.empty() ? skin.labelStyle : n.style);
    addChild(g, std::move(label));
    buildChildren(g, n.children, ids);
}

void buildInputField(GameObject* g, const UiNode& n) {
    addImage(g, n);
    auto* field = g->addComponent<InputField>();
    field->characterLimit = n.characterLimit;
    field->setInteractable(n.interactable);
    const std::string style = n.style.empty() ? "bodyLeft" : n.style;
    auto placeholder = makeRect("Placeholder", UiRect::fill(16));
    // addText reads its text and raycast setting from a node, so a changed copy is passed. Font
    // size and alignment still come from the original.
    UiNode hint = n;
    hint.style = style;
    hint.raycastTarget = false;
    addText(placeholder.get(), hint, style);
    Text* hintText = placeholder->getComponent<Text>();
    // Half the style's opacity sets the hint apart from typed text: an alpha of 1 becomes 0.5.
    hintText->setColor(hintText->color() * Color{1, 1, 1, 0.5f});
    field->placeholder = Ref<Text>(hintText);
    addChild(g, std::move(placeholder));
    auto value = makeRect("Text", UiRect::fill(16));
    UiNode typed = n;
    // Without this the placeholder would also appear as the entered value.
    typed.text.clear();
    typed.raycastTarget = false;
    addText(value.get(), typed, style);
    Text* valueText = value->getComponent<Text>();
    valueText->setRichText(false); // what the player types is shown as typed
    field->textComponent = Ref<Text>(valueText);
    addChild(g, std::move(value));
}

void buildSlider(GameObject* g, const UiNode& n) {
    auto* slider = g->addComponent<Slider>();
    auto background = makeRect("Background", UiRect::fill());
    background->addComponent<Image>()->setColor(n.slider.background);
    addChild(g, std::move(background));
    GameObject* area = addChild(g, makeRect("Fill Area", UiRect::fill()));
    // Starts with no width at the left edge, stretched over the full height of its area.
    auto fill = makeRect("Fill", UiRect{{0, 0}, {0, 1}, {0, 0.5f}, {}, {0, 0}});
    auto* fillImage = fill->addComponent<Image>();
    fillImage->setColor(n.slider.fill);
    fillImage->setRaycastTarget(false);
    GameObject* fillObject = addChild(area, std::move(fill));
    slider->setFillRect(rectOf(fillObject));
    if (n.slider.handle) {
        GameObject* handleArea = addChild(g, makeRect("Handle Slide Area", UiRect::fill()));
        // The anchors stretch vertically, so 24 is added to the area's height: in an area 60 high
        // the handle is 40 wide and 84 high.
        auto handle = makeRect("Handle", UiRect{{0, 0}, {0, 1}, {0.5f, 0.5f}, {}, {40, 24}});
        auto* handleImage = handle->addComponent<Image>();
        handleImage->setColor(n.color);
        handleImage->setSprite(n.sprite.empty() ? "knob_white" : n.sprite);
        GameObject* handleObject = addChild(handleArea, std::move(handle));
        slider->setHandleRect(rectOf(handleObject));
        slider->setTargetGraphic(handleImage);
    } else {
        // Without a handle, the fill is the graphic that the slider drives.
        slider->setTargetGraphic(fillImage);
    }
    // Range, whole-number rule and direction go in before the value, so that the value is set
    // against this node's limits and not the component's defaults. Setting it without notifying
    // keeps construction from looking like a change by the player.
    slider->setRange(n.slider.min, n.slider.max);
    slider->setWholeNumbers(n.slider.wholeNumbers);
    slider->setDirection(n.slider.direction);
    slider->setValueWithoutNotify(n.slider.value);
    slider->setInteractable(n.interactable);
}

void buildScroll(GameObject* g, const UiNode& n, std::set<std::string>& ids) {
    addImage(g, n);
    auto* scroll = g->addComponent<ScrollView>();
    scroll->horizontal = n.scroll.horizontal;
    scroll->vertical = n.scroll.vertical;
    scroll->movementType = n.scroll.movement;
    scroll->inertia = n.scroll.inertia;
    auto viewport = makeRect("Viewport", UiRect::fill());
    viewport->addComponent<RectMask>();
    GameObject* view = addChild(g, std::move(viewport));
    UiRect contentRect;
    // Content that scrolls on one axis is stretched across the other and starts with zero length
    // along its own. A vertical list is pinned and pivoted at the top, so it grows downwards; a
    // horizontal one grows from the left. In the remaining cases the content starts at the
    // top-left corner with the size of the node's rect.
    if (n.scroll.vertical && !n.scroll.horizontal) contentRect = {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 0}};
    else if (n.scroll.horizontal && !n.scroll.vertical) contentRect = {{0, 0}, {0, 1}, {0, 0.5f}, {}, {0, 0}};
    else contentRect = {{0, 1}, {0, 1}, {0, 1}, {}, n.rect.size};
    UiFit fit = n.fit;
    // An explicit fit wins. Otherwise content with a layout grows along its scroll axis, so a
    // vertical list gets Height and a view scrolling both ways gets Both. Without a layout the
    // content keeps the rect chosen above.
    if (fit == UiFit::None && n.layout.kind != UiLayout::Kind::None)
        fit = n.scroll.horizontal && n.scroll.vertical ? UiFit::Both : (n.scroll.horizontal ? UiFit::Width : UiFit::Height);
    // Content goes under the viewport, not under g, so that the viewport's mask clips it.
    GameObject* content = addChild(view, makeRect("Content", contentRect));
    addLayout(content, n.layout, fit);
    scroll->setViewport(rectOf(view));
    scroll->setContent(rectOf(content));
    buildChildren(content, n.children, ids);
}

// Ownership stays in the unique_ptr until the return, so an exception from any depth frees the
// partly built tree. Parents are created before their children, and children are attached in list
// order.
std::unique_ptr<GameObject> build(const UiNode& n, std::set<std::string>& ids) {
    // insert reports false for an id already seen anywhere in this tree. Empty ids skip the check,
    // so any number of nodes may go unnamed.
    if (!n.id.empty() && !ids.insert(n.id).second) throw UiSpecError("the id '" + n.id + "' is used twice");
    auto g = makeRect(n.id.empty() ? kindName(n.kind) : n.id, n.rect);
    GameObject* raw = g.get();
    // Nodes without an id get no UiId; they are named after their kind and cannot be found through
    // UiBindings.
    if (!n.id.empty()) raw->addComponent<UiId>()->id = n.id;
    if (n.group) {
        auto* group = raw->addComponent<CanvasGroup>();
        group->setAlpha(n.group->alpha);
        group->setInteractable(n.group->interactable);
        group->setBlocksRaycasts(n.group->blocksRaycasts);
    }
    if (n.element) {
        auto* e = raw->addComponent<LayoutElement>();
        e->minWidth = n.element->minWidth;
        e->minHeight = n.element->minHeight;
        e->preferredWidth = n.element->preferredWidth;
        e->preferredHeight = n.element->preferredHeight;
        e->flexibleWidth = n.element->flexibleWidth;
        e->flexibleHeight = n.element->flexibleHeight;
        e->ignoreLayout = n.element->ignoreLayout;
    }
    if (n.safeArea) raw->addComponent<SafeAreaFitter>();
    switch (n.kind) {
    case UiKind::Panel: buildChildren(raw, n.children, ids); break;
    case UiKind::Image:
        addImage(raw, n);
        buildChildren(raw, n.children, ids);
        break;
    case UiKind::Text:
        addText(raw, n, n.style.empty() ? "body" : n.style);
        buildChildren(raw, n.children, ids);
        break;
    case UiKind::Button: buildButton(raw, n, ids); break;
    case UiKind::Slider:
        buildSlider(raw, n);
        buildChildren(raw, n.children, ids);
        break;
    case UiKind::ScrollView: buildScroll(raw, n, ids); break;
    case UiKind::InputField:
        buildInputField(raw, n);
        buildChildren(raw, n.children, ids);
        break;
    case UiKind::Canvas:
        raw->addComponent<Canvas>()->setSortingOrder(n.sortingOrder);
        buildChildren(raw, n.children, ids);
        break;
    }
    // A ScrollView is left out because buildScroll has already put the layout and fit on its
    // content; adding them here would arrange the viewport instead.
    if (n.kind != UiKind::ScrollView) addLayout(raw, n.layout, n.fit);
    // Deactivated last, once its components and children are in place.
    if (!n.active) raw->setActive(false);
    return g;
}

void index(GameObject* g, std::unordered_map<std::string, GameObject*>& out) {
    // Parents are visited before children and emplace keeps the first entry, so if an id occurs
    // twice, as when one built tree is attached inside another, the first object met wins.
    if (auto* id = g->getComponent<UiId>()) out.emplace(id->id, g);
    for (const auto& c : g->children()) index(c.get(), out);
}

std::string readable(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the free below, which also accepts
    // null. If demangling fails, the raw type name is used.
    char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && d ? d : mangled;
    std::free(d);
    return out;
}

// A local static is created on first use, so registration does not depend on the order in which
// other statics are initialised. The map keeps names sorted, which gives names() a stable order.
std::map<std::string, UiTemplate>& catalogue() {
    static std::map<std::string, UiTemplate> c;
    return c;
}

} // namespace

std::unique_ptr<GameObject> buildUi(const UiNode& node) {
    // A fresh set for each call: ids must be unique within one tree, but separate trees may reuse
    // them.
    std::set<std::string> ids;
    auto root = build(node, ids);
    // Runs once from the root after all nodes are attached, so bindings receive a tree that is
    // already synchronised.
    rectOf(root.get())->syncTree();
    return root;
}

// The index is taken once, here. Objects added later are not found, and the stored raw pointers
// mean the bindings must not outlive the tree or be used for parts since destroyed.
UiBindings::UiBindings(GameObject& root, std::string treeName) : root_(&root), treeName_(std::move(treeName)) {
    if (treeName_.empty()) treeName_ = root.name();
    index(&root, byId_);
}

bool UiBindings::has(std::string_view id) const { return byId_.count(std::string(id)) > 0; }

GameObject& UiBindings::object(std::string_view id) const {
    auto it = byId_.find(std::string(id));
    // fail does not return, so the end iterator is never dereferenced.
    if (it == byId_.end()) fail(id, nullptr);
    return *it->second;
}

std::vector<std::string> UiBindings::ids() const {
    std::vector<std::string> out;
    // Follows the hash map, so the order is unspecified.
    for (const auto& [id, g] : byId_) out.push_back(id);
    return out;
}

// Adds to the button's listeners without replacing any: binding the same id twice makes both
// actions run on a click.
Button& UiBindings::onClick(std::string_view id, std::function<void()> action) {
    Button& b = get<Button>(id);
    b.onClick.addListener(std::move(action));
    return b;
}

// A null `what` means that the id is missing; otherwise it is the mangled name of the component
// type that the object lacks.
void UiBindings::fail(std::string_view id, const char* what) const {
    if (!what) throw UiSpecError("ui '" + treeName_ + "': no element with id '" + std::string(id) + "'");
    throw UiSpecError("ui '" + treeName_ + "': element '" + std::string(id) + "' has no " + readable(what));
}

void UiCatalogue::add(const std::string& name, UiTemplate t) {
    // emplace leaves an existing entry untouched, so a refused second add does not disturb the
    // first.
    if (!catalogue().emplace(name, t).second) throw UiSpecError("ui template '" + name + "' is registered twice");
    // Captures only the name, by value, so each instantiation looks up the catalogue again and
    // builds a new tree.
    Templates::registerTemplate(name, [name] { return UiCatalogue::build(name); });
}

// Both registries are cleared together; afterwards the name can be added again.
void UiCatalogue::remove(const std::string& name) {
    catalogue().erase(name);
    Templates::unregisterTemplate(name);
}

bool UiCatalogue::has(const std::string& name) { return catalogue().count(name) > 0; }

std::vector<std::string> UiCatalogue::names() {
    std::vector<std::string> out;
    for (const auto& [name, t] : catalogue()) out.push_back(name);
    return out;
}

std::unique_ptr<GameObject> UiCatalogue::build(const std::string& name) {
    auto it = catalogue().find(name);
    if (it == catalogue().end()) throw TemplateNotFound(name);
    // Copied so that spec or bind may add or remove catalogue entries, even this one, without
    // destroying the function being run.
    UiTemplate t = it->second;
    auto root = buildUi(t.spec());
    // Replaces the object name taken from the root node's id. Its UiId is unchanged, so lookups
    // still use the id from the spec.
    root->setName(name);
    if (t.bind) {
        // Lives only for the duration of the call, so bind must not keep a reference to it in a
        // listener; pointers to the components it returns last as long as the tree.
        UiBindings bindings(*root, name);
        t.bind(bindings);
    }
    return root;
}

} // namespace Keldo::Engine
