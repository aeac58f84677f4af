#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Keldo::Engine {

// What one frame draws, in design-screen coordinates (1080 x 1920, origin bottom-left, y up),
// in draw order. Built by the render phase, replayed by the backend.
struct DrawCommand {
    // Provided, so that a command made in place (emplace_back()) is not zeroed whole before its
    // fields are set: every field has its default below.
    DrawCommand() {}
    enum class Kind { FillRect, FrameRect, Sprite, Text, Line };
    // Which part of a sprite a fill below 1 keeps: from the left, from the bottom, or a
    // clockwise sweep from the top.
    enum class FillMethod { Horizontal, Vertical, Radial };
    Kind kind = Kind::FillRect;
    Rect rect{};
    Color color{};
    std::string text;     // Text: the string; Sprite: the sprite name
    float fontSize = 32;  // Text
    int align = 1;        // Text: 0 left, 1 centre, 2 right
    Vec2 from{}, to{};    // Line
    float thickness = 2;  // Line, FrameRect
    float rotation = 0;   // Sprite: degrees counter-clockwise about the rect's centre
    float fill = 1;       // Sprite: filled amount 0..1
    Rect clip{0, 0, 0, 0}; // zero size = no clip
    FillMethod fillMethod = FillMethod::Horizontal; // Sprite
    bool flipX = false, flipY = false;              // Sprite: mirrored about the rect's centre
    bool sliced = false;  // Sprite: border and corners keep their size when the rect is stretched
    bool wrap = true;     // Text: break lines at the rect's width (newlines always break)
    // Sprite: the picture scrolled inside its rect by this fraction of its size, wrapping round
    // (x toward the left, y toward the bottom, as a texture offset moves its texture); only an
    // unturned sprite scrolls.
    Vec2 textureOffset{};
    int valign = 1;       // Text: 0 bottom, 1 middle, 2 top

    // Every field counts, so a window that skips a frame made of equal commands never misses
    // a change (a field left out of a hand-written list did: a picture's scroll alone).
    bool operator==(const DrawCommand&) const = default;
};

// The texts of a cleared list are kept and handed to the commands of the next frame (emplace),
// so a frame like the one before it allocates nothing.
class DrawList {
public:
    void clear() {
        for (DrawCommand& c : commands_)
            if (c.text.capacity() > kInlineText) spareTexts_.push_back(std::move(c.text)); // not inline
        commands_.clear();
        clips_.clear();
        clearColor_ = Color::clear();
    }
    // An opaque colour the whole frame starts from, drawn by the backend as its clear (in place
    // of a full-screen fill under everything); fully transparent = none.
    void setClearColor(Color c) { clearColor_ = c; }
    Color clearColor() const { return clearColor_; }
    // Commands added while a clip is pushed are clipped to it (intersected with their own clip).
    void add(DrawCommand c) {
        if (!clips_.empty()) c.clip = hasClip(c.clip) ? intersect(c.clip, clips_.back()) : clips_.back();
        commands_.push_back(std::move(c));
    }
    // The next command, to be filled in where it lies: kind, rect, colour and the current clip
    // set, every other field at its default and `text` empty. Assigning its text (text.assign)
    // reuses the storage of an earlier frame's text.
    // (Taken by reference and copied before the list grows: a rect passed in two halves of
    // registers is put together again through memory, a stall on every command.)
    DrawCommand& emplace(DrawCommand::Kind kind, const Rect& rect, const Color& colour) {
        const Rect r = rect;
        const Color c = colour;
        DrawCommand& d = commands_.emplace_back();
        if ((kind == DrawCommand::Kind::Text || kind == DrawCommand::Kind::Sprite) && !spareTexts_.empty()) {
            d.text = std::move(spareTexts_.back());
            spareTexts_.pop_back();
            d.text.clear();
        }
        d.kind = kind;
        d.rect = r;
        d.color = c;
        if (!clips_.empty()) d.clip = clips_.back();
        return d;
    }
    void fillRect(Rect r, Color c) { emplace(DrawCommand::Kind::FillRect, r, c); }
    void frameRect(Rect r, Color c, float thickness = 2) { emplace(DrawCommand::Kind::FrameRect, r, c).thickness = thickness; }
    void text(Rect r, std::string t, Color c, float size = 32, int align = 1) {
        DrawCommand& d = emplaceBare(DrawCommand::Kind::Text, r, c);
        d.text = std::move(t);
        d.fontSize = size;
        d.align = align;
    }
    void line(Vec2 a, Vec2 b, Color c, float thickness = 2) {
        DrawCommand& d = emplace(DrawCommand::Kind::Line, {}, c);
        d.from = a;
        d.to = b;
        d.thickness = thickness;
    }
    void sprite(Rect r, std::string name, Color c) { emplaceBare(DrawCommand::Kind::Sprite, r, c).text = std::move(name); }
    static DrawCommand make(DrawCommand::Kind kind, Rect r, Color c) {
        DrawCommand d;
        d.kind = kind;
        d.rect = r;
        d.color = c;
        return d;
    }

    // Nested clips narrow each other; every push needs its pop.
    void pushClip(Rect r) { clips_.push_back(clips_.empty() ? r : intersect(r, clips_.back())); }
    void popClip() {
        if (!clips_.empty()) clips_.pop_back();
    }

    // A command kept from an earlier frame, added as it was, its clip included; its text reuses
    // the storage of an earlier frame's.
    void append(const DrawCommand& c) {
        if (c.text.size() <= kInlineText || spareTexts_.empty()) {
            commands_.push_back(c); // copied as it is built: nothing written twice
            return;
        }
        DrawCommand& d = commands_.emplace_back();
        d.text = std::move(spareTexts_.back());
        spareTexts_.pop_back();
        d = c;
    }
    // Commands kept from an earlier frame, each added as append adds it.
    void append(const std::vector<DrawCommand>& kept) {
        const size_t need = commands_.size() + kept.size();
        if (need > commands_.capacity()) commands_.reserve(std::max(need, 2 * commands_.capacity()));
        for (const DrawCommand& c : kept) append(c);
    }
    // The clip a command added now gets (zero size: none).
    Rect currentClip() const { return clips_.empty() ? Rect{0, 0, 0, 0} : clips_.back(); }
    size_t size() const { return commands_.size(); }

    const std::vector<DrawCommand>& commands() const { return commands_; }
    bool empty() const { return commands_.empty(); }

private:
    static constexpr size_t kInlineText = 15; // what a string holds without storage of its own
    // emplace without a spare text, for a text moved in whole.
    DrawCommand& emplaceBare(DrawCommand::Kind kind, const Rect& rect, const Color& colour) {
        const Rect r = rect;
        const Color c = colour;
        DrawCommand& d = commands_.emplace_back();
        d.kind = kind;
        d.rect = r;
        d.color = c;
        if (!clips_.empty()) d.clip = clips_.back();
        return d;
    }
    static bool hasClip(const Rect& r) { return r.width > 0 && r.height > 0; }
    static Rect intersect(const Rect& a, const Rect& b) {
        float x0 = a.x > b.x ? a.x : b.x, y0 = a.y > b.y ? a.y : b.y;
        float x1 = a.xMax() < b.xMax() ? a.xMax() : b.xMax(), y1 = a.yMax() < b.yMax() ? a.yMax() : b.yMax();
        // An empty intersection must still clip everything, so it keeps a tiny size off screen.
        if (x1 <= x0 || y1 <= y0) return {-10, -10, 1e-3f, 1e-3f};
        return {x0, y0, x1 - x0, y1 - y0};
    }

    std::vector<DrawCommand> commands_;
    std::vector<std::string> spareTexts_;
    std::vector<Rect> clips_;
    Color clearColor_ = Color::clear();
};

} // namespace Keldo::Engine
