/*
 * Turns typed option structs into UiNode values, the one form that buildUi reads. The builders
 * other than canvas first pass their spec through common, which fills the shared fields, then copy
 * or move over what is left for their kind. Specs arrive by value, so strings and child lists are
 * moved into the node instead of copied. Nothing is checked or created here: ids, styles and skins
 * are resolved when the tree is built.
 */
#include "engine/ui/UiBuilders.h"

#include <utility>

namespace Keldo::Engine::Ui {

namespace {

template <typename Spec> UiNode common(UiKind kind, Spec& s) {
    UiNode n;
    n.id = std::move(s.id);
    n.kind = kind;
    n.rect = s.rect;
    n.element = s.element;
    n.group = s.group;
    n.active = s.active;
    return n;
}

// Boxes have no kind of their own: they are Panels whose layout places the children.
UiNode box(UiLayout::Kind kind, BoxSpec s) {
    UiNode n = common(UiKind::Panel, s);
    n.layout = UiLayout{.kind = kind,
                        .spacing = s.spacing,
                        .padding = s.padding,
                        .align = s.align,
                        .controlWidth = s.controlWidth,
                        .controlHeight = s.controlHeight,
                        .expandWidth = s.expandWidth,
                        .expandHeight = s.expandHeight};
    n.fit = s.fit;
    n.children = std::move(s.children);
    return n;
}

} // namespace

UiNode panel(PanelSpec s) {
    UiNode n = common(UiKind::Panel, s);
    n.safeArea = s.safeArea;
    n.children = std::move(s.children);
    return n;
}

UiNode image(ImageSpec s) {
    UiNode n = common(UiKind::Image, s);
    n.color = s.color;
    n.sprite = std::move(s.sprite);
    n.imageType = s.type;
    // Set even when the caller gave no value, so the default that addImage would pick is not used
    // for nodes made here.
    n.raycastTarget = s.raycastTarget;
    n.safeArea = s.safeArea;
    n.layout = s.layout;
    n.fit = s.fit;
    n.children = std::move(s.children);
    return n;
}

UiNode text(TextSpec s) {
    UiNode n = common(UiKind::Text, s);
    n.text = std::move(s.text);
    n.style = std::move(s.style);
    n.fontSize = s.fontSize;
    n.align = s.align;
    n.raycastTarget = s.raycastTarget;
    n.fit = s.fit;
    return n;
}

UiNode button(ButtonSpec s) {
    UiNode n = common(UiKind::Button, s);
    n.text = std::move(s.label);
    n.skin = std::move(s.skin);
    // The label shares the node's text fields: text holds the caption and style the label's style.
    // An empty style lets the skin choose.
    n.style = std::move(s.labelStyle);
    n.fontSize = s.fontSize;
    n.sprite = std::move(s.sprite);
    n.color = s.tint;
    n.interactable = s.interactable;
    n.children = std::move(s.children);
    return n;
}

UiNode vbox(BoxSpec s) { return box(UiLayout::Kind::Vertical, std::move(s)); }
UiNode hbox(BoxSpec s) { return box(UiLayout::Kind::Horizontal, std::move(s)); }

UiNode grid(GridSpec s) {
    UiNode n = common(UiKind::Panel, s);
    n.layout = UiLayout{.kind = UiLayout::Kind::Grid,
                        .padding = s.padding,
                        .align = s.align,
                        .cellSize = s.cellSize,
                        .cellSpacing = s.spacing,
                        .columns = s.columns};
    n.fit = s.fit;
    n.children = std::move(s.children);
    return n;
}

UiNode scroll(ScrollSpec s) {
    UiNode n = common(UiKind::ScrollView, s);
    n.color = s.color;
    n.sprite = std::move(s.sprite);
    n.scroll = UiScrollSpec{.horizontal = s.horizontal, .vertical = s.vertical, .movement = s.movement, .inertia = s.inertia};
    // On a scroll view, layout and fit describe the inner content object, not the view itself.
    n.layout = s.content;
    n.fit = s.fit;
    n.children = std::move(s.children);
    return n;
}

UiNode slider(SliderSpec s) {
    UiNode n = common(UiKind::Slider, s);
    n.slider = UiSliderSpec{.min = s.min,
                            .max = s.max,
                            .value = s.value,
                            .wholeNumbers = s.wholeNumbers,
                            .direction = s.direction,
                            .background = s.background,
                            .fill = s.fill,
                            .handle = s.handle};
    // The node's own sprite and color belong to the handle; the track and fill colours travel in
    // the slider spec above.
    n.sprite = std::move(s.handleSprite);
    n.color = s.handleColor;
    n.interactable = s.interactable;
    return n;
}

UiNode inputField(InputFieldSpec s) {
    UiNode n = common(UiKind::InputField, s);
    n.color = s.color;
    n.sprite = std::move(s.sprite);
    // The node's text is the hint, not an initial value: the typed text starts out empty.
    n.text = std::move(s.placeholder);
    n.style = std::move(s.style);
    n.fontSize = s.fontSize;
    n.characterLimit = s.characterLimit;
    n.interactable = s.interactable;
    return n;
}

UiNode canvas(CanvasSpec s) {
    UiNode n;
    n.id = std::move(s.id);
    n.kind = UiKind::Canvas;
    n.sortingOrder = s.sortingOrder;
    n.children = std::move(s.children);
    return n;
}

} // namespace Keldo::Engine::Ui
