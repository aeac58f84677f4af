#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/UiSpec.h"

namespace Keldo::Engine::Ui {

// One small builder per widget kind, each with only the options that kind reads, so a field that
// does not apply does not compile:
//
//   Ui::image({.id = "panel", .rect = UiRect::center({900, 1200}), .color = kPanel,
//              .children = {Ui::text({.id = "title", .rect = UiRect::top(120), .text = "Shop", .style = "title"}),
//                           Ui::button({.id = "close", .rect = ..., .label = "X", .skin = "close"})}})
//
// Each returns the UiNode that buildUi reads. The options shared by every kind (id, rect, layout
// element, canvas group, active) come first in each option list; children come last.

struct PanelSpec {
    std::string id{};
    UiRect rect{};
    std::optional<UiElement> element{};
    std::optional<UiGroup> group{};
    bool active = true;
    bool safeArea = false; // anchors kept on the screen's safe area
    std::vector<UiNode> children{};
};

struct ImageSpec {
    std::string id{};
    UiRect rect{};
    std::optional<UiElement> element{};
    std::optional<UiGroup> group{};
    bool active = true;
    Color color = Color::white();
    std::string sprite{};
    Image::Type type = Image::Type::Simple;
    bool raycastTarget = true;
    bool safeArea = false;
    UiLayout layout{}; // of the children
    UiFit fit = UiFit::None;
    std::vector<UiNode> children{};
};

struct TextSpec {
    std::string id{};
    UiRect rect{};
    std::optional<UiElement> element{};
    std::optional<UiGroup> group{};
    bool active = true;
    std::string text{};
    std::string style = "body";
    std::optional<float> fontSize{};  // default: the style's
    std::optional<TextAnchor> align{}; // default: the style's
    bool raycastTarget = false;
    UiFit fit = UiFit::None; // sized to the text
};

struct ButtonSpec {
    std::string id{};
    UiRect rect{};
    std::optional<UiElement> element{};
    std::optional<UiGroup> group{};
    bool active = true;
    std::string label{}; // the text of its "Label" child, which every button has
    std::string skin = "primary";
    std::string labelStyle{}; // default: the skin's
    std::optional<float> fontSize{};
    std::string sprite{}; // default: the skin's
    Color tint = Color::white(); // multiplies the skin's colour
    bool interactable = true;
    std::vector<UiNode> children{};
};

// A vertical or horizontal box: places its children one after another.
struct BoxSpec {
    std::string id{};
    UiRect rect{};
    std::optional<UiElement> element{};
    std::optional<UiGroup> group{};
    bool active = true;
    float spacing = 0;
    Padding padding{};
    TextAnchor align = TextAnchor::UpperLeft;
    bool controlWidth = false, controlHeight = false;
    bool expandWidth = false, expandHeight = false;
    UiFit fit = UiFit::None; // sized to the children
    std::vector<UiNode> children{};
};

struct GridSpec {
    std::string id{};
    UiRect rect{};
    std::optional<UiElement> element{};
    std::optional<UiGroup> group{};
    bool active = true;
    Vec2 cellSize{100, 100};
    Vec2 spacing{};
    Padding padding{};
    TextAnchor align = TextAnchor::UpperLeft;
    int columns = 0; // a fixed column count when above 0, else as many as fit
    UiFit fit = UiFit::None;
    std::vector<UiNode> children{};
};

struct ScrollSpec {
    std::string id{};
    UiRect rect{};
    std::optional<UiElement> element{};
    std::optional<UiGroup> group{};
    bool active = true;
    Color color = Color::white(); // the background
    std::string sprite{};
    bool horizontal = false, vertical = true;
    ScrollView::MovementType movement = ScrollView::MovementType::Elastic;
    bool inertia = true;
    UiLayout content{}; // the content's layout (UiLayout::vertical, ::horizontal, ::grid)
    UiFit fit = UiFit::None; // of the content; default: along the scroll axes when it has a layout
    std::vector<UiNode> children{}; // placed in the content
};

struct SliderSpec {
    std::string id{};
    UiRect rect{};
    std::optional<UiElement> element{};
    std::optional<UiGroup> group{};
    bool active = true;
    float min = 0, max = 1, value = 0;
    bool wholeNumbers = false;
    Slider::Direction direction = Slider::Direction::LeftToRight;
    Color background = Color::rgba8(40, 44, 56);
    Color fill = Color::rgba8(90, 200, 90);
    bool handle = true;
    std::string handleSprite{}; // default "knob_white"
    Color handleColor = Color::white();
    bool interactable = true;
};

// A one-line text entry (InputField) on a background of `color`; `placeholder` shows while empty.
struct InputFieldSpec {
    std::string id{};
    UiRect rect{};
    std::optional<UiElement> element{};
    std::optional<UiGroup> group{};
    bool active = true;
    Color color = Color::white();
    std::string sprite{};
    std::string placeholder{};
    std::string style = "bodyLeft";
    std::optional<float> fontSize{};
    int characterLimit = 0; // in characters; 0 = none
    bool interactable = true;
};

struct CanvasSpec {
    std::string id{};
    int sortingOrder = 0;
    std::vector<UiNode> children{};
};

UiNode panel(PanelSpec s);
UiNode image(ImageSpec s);
UiNode text(TextSpec s);
UiNode button(ButtonSpec s);
UiNode vbox(BoxSpec s);
UiNode hbox(BoxSpec s);
UiNode grid(GridSpec s);
UiNode scroll(ScrollSpec s);
UiNode slider(SliderSpec s);
UiNode canvas(CanvasSpec s);
UiNode inputField(InputFieldSpec s);

} // namespace Keldo::Engine::Ui
