/*
 * Composes common interface parts from the Ui builders and returns them as plain nodes, to be
 * placed in a larger tree before buildUi runs.
 */
#include "engine/ui/UiPieces.h"

namespace Keldo::Engine::UiPieces {

UiNode closeButton(std::string id, float size, float inset) {
    // Anchor and pivot are both the top-right corner, so with the defaults the button spans 24 to
    // 134 units from the right and top edges.
    return Ui::button({.id = std::move(id), .rect = UiRect::at({1, 1}, {-inset, -inset}, {size, size}), .label = "X", .skin = "close"});
}

UiNode button(std::string id, std::string label, UiRect rect, std::string skin) {
    return Ui::button({.id = std::move(id), .rect = rect, .label = std::move(label), .skin = std::move(skin)});
}

UiNode title(std::string id, std::string text, float height, float inset) {
    return Ui::text({.id = std::move(id), .rect = UiRect::top(height, inset), .text = std::move(text), .style = "title"});
}

UiNode counter(std::string id, std::string iconSprite, UiRect rect) {
    // This is the real height only when the rect's top and bottom anchors meet; otherwise it is a
    // size delta.
    float h = rect.size.y;
    return Ui::image({.id = id,
                      .rect = rect,
                      .color = Color::rgba8(20, 24, 32, 200),
                      .children = {Ui::image({.id = id + "Icon",
                                              .rect = UiRect::at({0, 0.5f}, {8, 0}, {h - 16, h - 16}),
                                              .sprite = std::move(iconSprite),
                                              .raycastTarget = false}),
                                   Ui::text({.id = id + "Value",
                                             .rect = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {h / 2, 0}, {-h - 16, 0}},
                                             .text = "0",
                                             .style = "value"})}});
}

} // namespace Keldo::Engine::UiPieces
