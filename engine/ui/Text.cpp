/*
 * Turns a string with optional colour and size tags into measured lines and emits them as text
 * draw commands. parse splits the string into spans of one style, layoutLines breaks the spans
 * into lines of pieces, and cachedLines keeps the result until an input differs. Preferred sizes,
 * fitScale and draw all read those cached lines, so measuring and drawing agree on the breaks.
 * Layout works in local units; draw applies the screen scale and the shrink to fit.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdlib>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Keldo::Engine {

namespace {

// DejaVu Sans advance widths of ' ' to '~', in units of 1/2048 em.
constexpr unsigned short kAdvance[95] = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,  690,  799,  1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186, 569,  1995, 1298, 1253,
    1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716};

// A run of text in one colour and size. Without ownColor no colour tag is open, and draw uses the
// label's own colour instead of the one stored here.
struct Span {
    std::string text;
    Color color;
    bool ownColor = false;
    float size = 0;
};

// Takes the digits without the '#'. Six digits leave alpha at 255: "FF8000" gives 255, 128, 0,
// 255. `out` is written only on success.
bool parseHexColor(std::string_view hex, Color& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        char buf[3] = {hex[2 * i], hex[2 * i + 1], 0};
        char* end = nullptr;
        v[i] = unsigned(std::strtoul(buf, &end, 16));
        // strtoul stops at the first character that is no hex digit, so "1G" ends one short and
        // the colour is refused.
        if (end != buf + 2) return false;
    }
    out = Color::rgba8(uint8_t(v[0]), uint8_t(v[1]), uint8_t(v[2]), uint8_t(v[3]));
    return true;
}

bool namedColor(std::string_view name, Color& out) {
    struct Named { const char* name; Color color; };
    static const Named kNames[] = {{"white", Color::white()},     {"black", Color::black()}, {"red", Color::red()},
                                   {"green", Color::green()},     {"blue", Color::blue()},   {"yellow", Color::yellow()},
                                   {"orange", {1, 0.65f, 0, 1}}, {"grey", Color::gray()},   {"gray", Color::gray()}};
    for (const Named& n : kNames)
        if (name == n.name) {
            out = n.color;
            return true;
        }
    return false;
}

// The spans of `s`, written over `spans` (its strings' storage reused; `used` of them are the
// result) with `colors` and `sizes` as scratch: a text laid out again allocates nothing once
// its storage has grown to fit.
struct Spans {
    std::vector<Span> spans;
    size_t used = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
};

// Walks the text once with a stack of open colours and a stack of open sizes; the top of each is
// the style in force. The base size sits at the bottom of `sizes` and is never popped, so
// sizes.back() is valid throughout.
void parse(Spans& out, const std::string& s, float baseSize, bool rich) {
    std::vector<Span>& spans = out.spans;
    size_t& used = out.used;
    std::vector<Color>& colors = out.colors;
    std::vector<float>& sizes = out.sizes;
    used = 0;
    colors.clear();
    sizes.assign(1, baseSize);
    auto emit = [&](std::string_view text) {
        if (text.empty()) return;
        bool own = !colors.empty();
        Color c = own ? colors.back() : Color::white();
        float size = sizes.back();
        // Text of the same style joins the span before it, so "a<b>b</b>c" becomes the single span
        // "abc" and its word is not split for line breaking.
        if (used > 0 && spans[used - 1].ownColor == own && spans[used - 1].color == c && spans[used - 1].size == size) {
            spans[used - 1].text += text;
            return;
        }
        if (used == spans.size()) spans.emplace_back();
        Span& span = spans[used++];
        span.text.assign(text);
        span.color = c;
        span.ownColor = own;
        span.size = size;
    };
    size_t i = 0;
    while (i < s.size()) {
        if (rich && s[i] == '<') {
            size_t close = s.find('>', i);
            if (close != std::string::npos) {
                std::string_view tag(s.data() + i + 1, close - i - 1);
                bool known = true;
                if (tag.starts_with("color=")) {
                    std::string_view v = tag.substr(6);
                    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
                    Color c;
                    if ((v.starts_with("#") && parseHexColor(v.substr(1), c)) || namedColor(v, c)) colors.push_back(c);
                    else known = false;
                } else if (tag == "/color") {
                    // A closing tag with nothing open still counts as known and vanishes from the
                    // text.
                    if (!colors.empty()) colors.pop_back();
                } else if (tag.starts_with("size=")) {
                    std::string v(tag.substr(5));
                    // "size=N%" scales the size in force.
                    const bool relative = !v.empty() && v.back() == '%';
                    if (relative) v.pop_back();
                    char* end = nullptr;
                    float size = std::strtof(v.c_str(), &end);
                    // Relative sizes compound: with a base of 40, "50%" gives 20 and another "50%"
                    // inside it gives 10.
                    if (relative) size = size / 100.f * sizes.back();
                    // The whole value must be a number above 0. "12px" leaves characters over, so
                    // the tag is unknown and shows as text.
                    if (end && *end == 0 && size > 0) sizes.push_back(size);
                    else known = false;
                } else if (tag == "/size") {
                    if (sizes.size() > 1) sizes.pop_back();
                } else if (tag != "b" && tag != "/b" && tag != "i" && tag != "/i") {
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // The search starts one past i, so a '<' that opened no known tag is emitted as text and
        // the loop still moves on; the next '<' gets its own try.
        size_t next = rich ? s.find('<', i + 1) : std::string::npos;
        if (next == std::string::npos) next = s.size();
        emit(std::string_view(s.data() + i, next - i));
        i = next;
    }
}

std::vector<Span> parse(const std::string& s, float baseSize, bool rich) {
    Spans out;
    parse(out, s, baseSize, rich);
    // Entries past `used` hold spans of an earlier parse and must not reach the caller.
    out.spans.resize(out.used);
    return std::move(out.spans);
}

// Scratch of the layouts: one at a time, never nested.
Spans& layoutSpans() {
    static Spans spans;
    return spans;
}

// Reads one UTF-8 character and moves i past it, by at least one byte. The first byte tells how
// many follow, and each of those adds six bits: C3 A9 gives 3, then 3 * 64 + 41 = 233. A sequence
// cut off by the end of the string stops there without reading further.
char32_t decode(const std::string& s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra && i < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

float measure(const std::string& s, float size) {
    float w = 0;
    for (size_t i = 0; i < s.size();) w += Text::advance(decode(s, i), size);
    return w;
}

} // namespace

// Widths scale with the em size: a space at size 32 takes 651 / 2048 * 32, about 10.2. Control
// characters take no room, and characters outside the table get a flat 0.62 em.
float Text::advance(char32_t c, float size) {
    if (c >= 32 && c < 127) return kAdvance[c - 32] / 2048.f * size;
    if (c < 32) return 0;
    return 0.62f * size;
}

// The text, like the size, tag, wrap and spacing settings below, affects the preferred sizes, so a
// change marks the layout as well as the drawing. Equal text returns early and costs neither.
void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    markDrawChanged();
    UiSystem::markLayoutDirty(rectTransform());
}

void Text::setFontSize(float size) {
    fontSize_ = size;
    markDrawChanged();
    UiSystem::markLayoutDirty(rectTransform());
}

void Text::setRichText(bool on) {
    richText_ = on;
    markDrawChanged();
    UiSystem::markLayoutDirty(rectTransform());
}

void Text::setWrap(bool on) {
    wrap_ = on;
    markDrawChanged();
    UiSystem::markLayoutDirty(rectTransform());
}

void Text::setLineSpacing(float s) {
    lineSpacing_ = s;
    markDrawChanged();
    UiSystem::markLayoutDirty(rectTransform());
}

std::string Text::plainText() const {
    std::string out;
    for (const Span& s : parse(text_, fontSize_, richText_)) out += s.text;
    return out;
}

std::vector<Text::Line> Text::layoutLines(float maxWidth) const {
    std::vector<Line> lines;
    layoutLines(lines, maxWidth);
    return lines;
}

// Written over `lines`, reusing the storage of the lines and pieces already there.
void Text::layoutLines(std::vector<Line>& lines, float maxWidth) const {
    bool limited = wrap_ && maxWidth >= 0;
    size_t used = 0;
    auto newLine = [&] {
        if (used == lines.size()) {
            lines.emplace_back();
        } else {
            lines[used].pieces.clear();
            lines[used].width = lines[used].height = 0;
        }
        ++used;
    };
    newLine();
    // Follows the span being laid out, so that a line without pieces still gets the height of the
    // size in force.
    float currentSize = fontSize_;
    std::string word;
    // Closes the current line: trailing spaces are cut, so they don't shift centred or
    // right-aligned text, and the height is set. It must run once the line has its last piece and
    // before newLine.
    auto finish = [&] {
        Line& l = lines[used - 1];
        while (!l.pieces.empty()) {
            Piece& p = l.pieces.back();
            size_t end = p.text.find_last_not_of(' ');
            std::string trimmed = end == std::string::npos ? "" : p.text.substr(0, end + 1);
            if (trimmed.size() == p.text.size()) break;
            // The line loses just what the trim took off, since its width is kept as the sum of
            // its pieces.
            l.width -= p.width - measure(trimmed, p.size);
            p.text = trimmed;
            p.width = measure(trimmed, p.size);
            // A piece that was all spaces is dropped and the one before it is trimmed in turn; the
            // loop ends at the first piece with text left.
            if (!p.text.empty()) break;
            l.pieces.pop_back();
        }
        float h = 0;
        for (const Piece& p : l.pieces) h = std::max(h, lineHeight(p.size));
        // The tallest piece sets the line's height: at size 36 with spacing 1 that is about 41.9.
        l.height = (h > 0 ? h : lineHeight(currentSize)) * lineSpacing_;
    };
    // Neighbouring words of one style grow a single piece, so a plain line ends up as one piece,
    // which draw treats apart.
    auto append = [&](const Span& span, const std::string& token, float w) {
        Line& l = lines[used - 1];
        if (!l.pieces.empty()) {
            Piece& last = l.pieces.back();
            if (last.ownColor == span.ownColor && last.color == span.color && last.size == span.size) {
                last.text += token;
                last.width += w;
                l.width += w;
                return;
            }
        }
        l.pieces.push_back({token, span.color, span.ownColor, span.size, w});
        l.width += w;
    };
    Spans& spans = layoutSpans();
    parse(spans, text_, fontSize_, richText_);
    for (size_t k = 0; k < spans.used; ++k) {
        const Span& span = spans.spans[k];
        currentSize = span.size;
        const std::string& s = span.text;
        size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\n') {
                finish();
                newLine();
                ++i;
                continue;
            }
            bool space = s[i] == ' ';
            size_t j = i;
            while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == space) ++j;
            word.assign(s, i, j - i);
            float w = measure(word, span.size);
            i = j;
            Line& l = lines[used - 1];
            if (space) {
                // Spaces at the start of a line are dropped, whether the line began by wrapping or
                // by '\n'.
                if (!l.pieces.empty()) append(span, word, w);
                continue;
            }
            // The 0.01 absorbs rounding, so a text given exactly its preferred width doesn't wrap.
            // The first word of a line is taken whatever its width, otherwise an overlong word
            // would leave an empty line before it. newLine may move the lines in memory, so `l`
            // must not be used after it.
            if (limited && !l.pieces.empty() && l.width + w > maxWidth + 0.01f) {
                finish();
                newLine();
            }
            append(span, word, w);
        }
    }
    finish();
    // Lines left from a longer earlier layout are cut off only here, after their storage had its
    // chance to be reused.
    lines.resize(used);
}

const std::vector<Text::Line>& Text::cachedLines(float maxWidth) const { return cachedLines(linesCache_, maxWidth); }

const std::vector<Text::Line>& Text::cachedLines(LinesCache& c, float maxWidth) const {
    // Every input of the layout is compared, so setters need not reset the cache; a new input to
    // layoutLines has to be added here and below. The label's own colour is not among them, as
    // pieces store only tag colours.
    if (!c.valid || c.maxWidth != maxWidth || c.fontSize != fontSize_ || c.lineSpacing != lineSpacing_ ||
        c.richText != richText_ || c.wrap != wrap_ || c.text != text_) {
        layoutLines(c.lines, maxWidth);
        c.text = text_;
        c.fontSize = fontSize_;
        c.lineSpacing = lineSpacing_;
        c.maxWidth = maxWidth;
        c.richText = richText_;
        c.wrap = wrap_;
        c.valid = true;
    }
    return c.lines;
}

// Has a cache of its own: sharing one with the wrapped lines would make the two widths push each
// other out and lay the text out again on each call.
float Text::preferredWidth() const {
    float w = 0;
    for (const Line& l : cachedLines(unwrappedCache_, -1)) w = std::max(w, l.width); // below 0: never wrapped
    return w;
}

// Depends on the rectangle's present width, so the height is right only once the width has been
// settled.
float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    float h = 0;
    for (const Line& l : cachedLines(rt ? rt->rect().width : -1)) h += l.height;
    return h;
}

LayoutSizes Text::layoutSizes(int axis) const {
    return {0, axis == 0 ? preferredWidth() : preferredHeight(), 0};
}

float Text::fitScale() const {
    RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return 1;
    const Rect local = rt->rect();
    float widest = 0, total = 0;
    for (const Line& l : cachedLines(local.width)) {
        widest = std::max(widest, l.width);
        total += l.height;
    }
    float fit = 1;
    if (local.width > 0 && widest > local.width) fit = std::min(fit, local.width / widest);
    if (local.height > 0 && total > local.height) fit = std::min(fit, local.height / total);
    return std::max(fit, kMinFitScale);
}

void Text::draw(DrawList& out, const UiDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    Rect local = rt->rect();
    Rect r = ctx.screenRect(*rt);
    // Screen units per local unit, taken from the height, or from the width when the height is 0.
    float scale = local.height > 0 ? r.height / local.height : (local.width > 0 ? r.width / local.width : 1);
    if (scale <= 0) return;
    scale *= fitScale();
    const std::vector<Line>& lines = cachedLines(local.width);
    float total = 0;
    for (const Line& l : lines) total += l.height * scale;
    float fromTop = verticalFractionFromTop(alignment_);
    // The y axis points up, so lines are placed from the top down. With a height of 100, a total
    // of 40 and a fraction of 0.5, the block starts 30 below the upper edge.
    float top = r.yMax() - (r.height - total) * fromTop;
    float hx = horizontalFraction(alignment_);
    // Fractions 0, 0.5 and 1 become 0, 1 and 2.
    int align = int(hx * 2);
    Color base = drawnColor(ctx.alpha);
    for (const Line& l : lines) {
        float h = l.height * scale;
        float y = top - h;
        // Moved before the skips below, so a blank or fully transparent line still takes up its
        // height.
        top = y;
        if (l.pieces.empty()) continue;
        auto colorOf = [&](const Piece& p) {
            if (!p.ownColor) return base;
            Color c = p.color * tint();
            c.a *= ctx.alpha;
            return c;
        };
        // A line of one style is sent over the full width with its alignment, so its place doesn't
        // hang on the widths measured here.
        if (l.pieces.size() == 1) {
            const Piece& p = l.pieces.front();
            Color c = colorOf(p);
            if (c.a <= 0) continue;
            DrawCommand& cmd = out.emplace(DrawCommand::Kind::Text, {r.x, y, r.width, h}, c);
            cmd.text.assign(p.text);
            cmd.fontSize = p.size * scale;
            cmd.align = align;
            cmd.wrap = false;
            continue;
        }
        // Pieces of several styles are set side by side from measured widths, so the line is
        // aligned here and each command uses align 0.
        float x = r.x + (r.width - l.width * scale) * hx;
        for (const Piece& p : l.pieces) {
            float w = p.width * scale;
            Color c = colorOf(p);
            if (c.a > 0) {
                // The box is wider than the measured piece, leaving slack for glyphs that come out
                // wider; the next piece still starts at x + w.
                DrawCommand& cmd = out.emplace(DrawCommand::Kind::Text, {x, y, w * 1.2f + p.size * scale, h}, c);
                cmd.text.assign(p.text);
                cmd.fontSize = p.size * scale;
                cmd.align = 0;
                cmd.wrap = false;
            }
            // Runs for transparent pieces too, so they keep their gap in the line.
            x += w;
        }
    }
}

} // namespace Keldo::Engine
