#include "engine/ui/UiPieces.h"

namespace Keldo::Engine::UiPieces {

UiNode closeButton(std::string id, float size, float inset) {
    return UiNode{.id = std::move(id),
                  .kind = UiKind::Button,
                  .rect = UiRect::at({1, 1}, {-inset, -inset}, {size, size}),
                  .text = "X",
                  .skin = "close"};
}

UiNode button(std::string id, std::string label, UiRect rect, std::string skin) {
    return UiNode{.id = std::move(id), .kind = UiKind::Button, .rect = rect, .text = std::move(label), .skin = std::move(skin)};
}

UiNode title(std::string id, std::string text, float height, float inset) {
    return UiNode{.id = std::move(id), .kind = UiKind::Text, .rect = UiRect::top(height, inset), .text = std::move(text), .style = "title"};
}

UiNode counter(std::string id, std::string iconSprite, UiRect rect) {
    float h = rect.size.y;
    return UiNode{.id = id,
                  .kind = UiKind::Image,
                  .rect = rect,
                  .color = Color::rgba8(20, 24, 32, 200),
                  .children = {UiNode{.id = id + "Icon", .kind = UiKind::Image, .rect = UiRect::at({0, 0.5f}, {8, 0}, {h - 16, h - 16}),
                                      .sprite = std::move(iconSprite), .raycastTarget = false},
                               UiNode{.id = id + "Value",
                                      .kind = UiKind::Text,
                                      .rect = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {h / 2, 0}, {-h - 16, 0}},
                                      .text = "0",
                                      .style = "value"}}};
}

} // namespace Keldo::Engine::UiPieces
