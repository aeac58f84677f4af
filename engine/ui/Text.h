#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/TextAnchor.h"

namespace Keldo::Engine {

// A text label in DejaVu Sans. fontSize is the em size in design units. With richText, the
// tags <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> (white, black, red, green, blue, yellow,
// orange, grey/gray), <size=N> and their closing tags change colour and size within the text;
// <b> and <i> are accepted and drawn plain; any other '<' is text. With wrap, lines break between
// words at the rectangle's width (a word longer than the width stays whole); '\n' always breaks.
// Measures are computed here from DejaVu Sans advance widths, so layouts are the same headless.
class Text : public Graphic, public ILayoutSource {
public:
    KELDO_CLONEABLE(Text)
    Text() = default;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) {
        alignment_ = a;
        markDrawChanged();
    }
    bool richText() const { return richText_; }
    void setRichText(bool on);
    bool wrap() const { return wrap_; }
    void setWrap(bool on);
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float s);

    // The text without its tags.
    std::string plainText() const;
    float preferredWidth() const;
    float preferredHeight() const; // at the current width
    // A text too wide or too tall for its rectangle is drawn smaller to fit it, down to
    // kMinFitScale of its size: a price or a name never spills over its button or box.
    static constexpr float kMinFitScale = 0.4f;
    float fitScale() const;
    LayoutSizes layoutSizes(int axis) const override;

    void draw(DrawList& out, const UiDrawContext& ctx) override;

    struct Piece {
        std::string text;
        Color color;
        bool ownColor = false;
        float size = 0;
        float width = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0, height = 0;
    };
    // Lines at `maxWidth` (no limit when below 0 or without wrap), sizes in local units.
    std::vector<Line> layoutLines(float maxWidth) const;
    static float advance(char32_t c, float size);
    static float lineHeight(float size) { return size * 1.1641f; }

protected:
    Text(const Text&) = default;

private:
    // Lines as last laid out, with what they were laid out from: drawing reuses them each frame.
    struct LinesCache {
        std::string text;
        float fontSize = 0, lineSpacing = 0, maxWidth = 0;
        bool richText = false, wrap = false, valid = false;
        std::vector<Line> lines;
    };
    const std::vector<Line>& cachedLines(float maxWidth) const;
    const std::vector<Line>& cachedLines(LinesCache& cache, float maxWidth) const;
    void layoutLines(std::vector<Line>& lines, float maxWidth) const;

    mutable LinesCache linesCache_;
    mutable LinesCache unwrappedCache_; // the preferred width's, never wrapped
    std::string text_;
    float fontSize_ = 36;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool richText_ = true;
    bool wrap_ = true;
    float lineSpacing_ = 1;
};

} // namespace Keldo::Engine
