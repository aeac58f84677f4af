#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Keldo::Engine {

// What one frame draws, in design-screen coordinates (1080 x 1920, origin bottom-left, y up),
// in draw order. Built by the render phase, replayed by the backend.
struct DrawCommand {
    enum class Kind { FillRect, FrameRect, Sprite, Text, Line };
    Kind kind = Kind::FillRect;
    Rect rect{};
    Color color{};
    std::string text;     // Text: the string; Sprite: the sprite name
    float fontSize = 32;  // Text
    int align = 1;        // Text: 0 left, 1 centre, 2 right
    Vec2 from{}, to{};    // Line
    float thickness = 2;  // Line, FrameRect
    float rotation = 0;   // degrees, Sprite
    float fill = 1;       // Sprite: filled amount 0..1 (horizontal)
    Rect clip{0, 0, 0, 0}; // zero size = no clip
};

class DrawList {
public:
    void clear() { commands_.clear(); }
    void add(DrawCommand c) { commands_.push_back(std::move(c)); }
    void fillRect(Rect r, Color c) { add({.kind = DrawCommand::Kind::FillRect, .rect = r, .color = c}); }
    void text(Rect r, std::string t, Color c, float size = 32, int align = 1) {
        add({.kind = DrawCommand::Kind::Text, .rect = r, .color = c, .text = std::move(t), .fontSize = size, .align = align});
    }
    void line(Vec2 a, Vec2 b, Color c, float thickness = 2) {
        add({.kind = DrawCommand::Kind::Line, .color = c, .from = a, .to = b, .thickness = thickness});
    }
    void sprite(Rect r, std::string name, Color c) {
        add({.kind = DrawCommand::Kind::Sprite, .rect = r, .color = c, .text = std::move(name)});
    }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    bool empty() const { return commands_.empty(); }

private:
    std::vector<DrawCommand> commands_;
};

} // namespace Keldo::Engine
