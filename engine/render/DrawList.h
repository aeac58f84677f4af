#pragma once
#include <algorithm>
#include <cstddef>
#include <span>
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

// A cleared list keeps its commands, texts and all, and the next frame's commands are written
// over them where they lie: clearing costs nothing, and a frame like the one before it
// allocates nothing and writes each command once.
class DrawList {
public:
    void clear() {
        count_ = 0;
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
        if (count_ < commands_.size()) commands_[count_] = std::move(c);
        else commands_.push_back(std::move(c));
        ++count_;
    }
    // The next command, to be filled in where it lies: kind, rect, colour and the current clip
    // set, every other field at its default and `text` empty. Assigning its text (text.assign)
    // reuses the storage of an earlier frame's text.
    // (Taken by reference and copied before the list grows: a rect passed in two halves of
    // registers is put together again through memory, a stall on every command.)
    DrawCommand& emplace(DrawCommand::Kind kind, const Rect& rect, const Color& colour) {
        const Rect r = rect;
        const Color c = colour;
        DrawCommand& d = next();
        d.kind = kind;
        d.rect = r;
        d.color = c;
        d.clip = clips_.empty() ? Rect{0, 0, 0, 0} : clips_.back();
        return d;
    }
    void fillRect(Rect r, Color c) { emplace(DrawCommand::Kind::FillRect, r, c); }
    void frameRect(Rect r, Color c, float thickness = 2) { emplace(DrawCommand::Kind::FrameRect, r, c).thickness = thickness; }
    void text(Rect r, std::string t, Color c, float size = 32, int align = 1) {
        DrawCommand& d = emplace(DrawCommand::Kind::Text, r, c);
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
    void sprite(Rect r, std::string name, Color c) { emplace(DrawCommand::Kind::Sprite, r, c).text = std::move(name); }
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
        if (count_ < commands_.size()) commands_[count_] = c;
        else commands_.push_back(c);
        ++count_;
    }
    // Commands kept from an earlier frame, added as they were.
    void append(std::span<const DrawCommand> kept) {
        const size_t over = std::min(kept.size(), commands_.size() - count_);
        std::copy(kept.begin(), kept.begin() + std::ptrdiff_t(over), commands_.begin() + std::ptrdiff_t(count_));
        commands_.insert(commands_.end(), kept.begin() + std::ptrdiff_t(over), kept.end());
        count_ += kept.size();
    }
    // The clip a command added now gets (zero size: none).
    Rect currentClip() const { return clips_.empty() ? Rect{0, 0, 0, 0} : clips_.back(); }
    size_t size() const { return count_; }

    // The frame's commands, valid until the list changes.
    std::span<const DrawCommand> commands() const { return {commands_.data(), count_}; }
    bool empty() const { return count_ == 0; }

private:
    // The next slot: one left by an earlier frame, set back to a new command's defaults but for
    // its text's storage, or a new one.
    DrawCommand& next() {
        if (count_ == commands_.size()) {
            ++count_;
            return commands_.emplace_back();
        }
        DrawCommand& d = commands_[count_++];
        d.text.clear();
        d.fontSize = 32;
        d.align = 1;
        d.from = {};
        d.to = {};
        d.thickness = 2;
        d.rotation = 0;
        d.fill = 1;
        d.fillMethod = DrawCommand::FillMethod::Horizontal;
        d.flipX = d.flipY = false;
        d.sliced = false;
        d.wrap = true;
        d.textureOffset = {};
        d.valign = 1;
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

    // The first count_ are the frame's; the rest are an earlier frame's, kept for their storage.
    std::vector<DrawCommand> commands_;
    size_t count_ = 0;
    std::vector<Rect> clips_;
    Color clearColor_ = Color::clear();
};

} // namespace Keldo::Engine
