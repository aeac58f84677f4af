/*
 * Measures where the visible letters of a UI tree land and turns layout faults into readable
 * messages. collectShownTexts walks the tree from parent to child and appends an entry for each
 * text that is drawn; textLayoutFaults then compares each entry with its parent's rectangle and
 * with the entries after it. Rectangles are in world coordinates, so texts from different branches
 * and scales can be compared directly. An empty result means no fault larger than the slack was
 * found.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace Keldo::Testing {

// What a player reads of a screen: the rectangle each shown text's letters take (its lines at
// its box's width, at the size it is drawn, placed by its alignment).
struct ShownText {
    // The path joins the object names from the root down with slashes, so a message can point to
    // the object.
    std::string path, text;
    Engine::Rect ink, parent;
};

// One nearly transparent group on the object or any ancestor is enough to hide it, even while the
// object is active.
inline bool seen(const Engine::GameObject* g) {
    for (const Engine::GameObject* p = g; p; p = p->parent())
        if (const auto* group = p->getComponent<Engine::CanvasGroup>(); group && group->alpha() <= 0.01f) return false;
    return g->activeInHierarchy();
}

inline void collectShownTexts(Engine::GameObject* g, const std::string& path, std::vector<ShownText>& out) {
    if (!g->activeInHierarchy()) return;
    const std::string here = path.empty() ? g->name() : path + "/" + g->name();
    auto* text = g->getComponent<Engine::Text>();
    auto* rect = dynamic_cast<Engine::RectTransform*>(g->transform());
    if (text && rect && !text->plainText().empty() && text->color().a > 0.01f && seen(g)) {
        const Engine::Rect box = rect->worldRect();
        const float fit = text->fitScale();
        float widest = 0, total = 0;
        // Without wrapping, -1 is passed in place of a width, so the box does not limit the lines.
        for (const auto& line : text->layoutLines(text->wrap() ? rect->rect().width : -1.f)) {
            widest = std::max(widest, line.width);
            total += line.height;
        }
        // Drawn at its objects' scale (cards shown smaller, a button grown from nothing).
        const float kx = rect->rect().width > 0 ? box.width / rect->rect().width : 1.f;
        const float ky = rect->rect().height > 0 ? box.height / rect->rect().height : 1.f;
        // Line sizes are local, so both scales apply: a widest line of 100 with a fit of 0.8 in a
        // box drawn at half size takes 40.
        const float w = widest * fit * kx, h = total * fit * ky;
        // Ink under one unit is not recorded, but the children are still visited because they may
        // hold texts of their own.
        if (w < 1.f || h < 1.f) {
            for (int i = 0; i < g->transform()->childCount(); ++i) collectShownTexts(g->transform()->child(i)->gameObject(), here, out);
            return;
        }
        const float hx = Engine::horizontalFraction(text->alignment()), fromTop = Engine::verticalFractionFromTop(text->alignment());
        // Y grows upwards, so the offset is taken down from the top edge: in a box from 0 to 100
        // with ink 20 high, fraction 0 gives y 80 and fraction 1 gives y 0.
        const Engine::Rect ink{box.x + (box.width - w) * hx, box.yMax() - (box.height - h) * fromTop - h, w, h};
        // The text's own box stands in when there is no parent rectangle or the parent has no
        // area.
        Engine::Rect parent = box;
        if (auto* p = g->parent() ? dynamic_cast<Engine::RectTransform*>(g->parent()->transform()) : nullptr)
            if (p->worldRect().width > 0 && p->worldRect().height > 0) parent = p->worldRect();
        out.push_back({here, text->plainText(), ink, parent});
    }
    for (int i = 0; i < g->transform()->childCount(); ++i) collectShownTexts(g->transform()->child(i)->gameObject(), here, out);
}

// Faults of one screen: two texts that cover each other, a text out of its parent's rectangle.
inline std::vector<std::string> textLayoutFaults(Engine::GameObject* root, float slack = 2.f) {
    std::vector<ShownText> texts;
    collectShownTexts(root, "", texts);
    std::vector<std::string> faults;
    // Both rectangles of a pair lose the slack on each side, so at the default of 2 an overlap of
    // up to 4 units is tolerated.
    auto shrunk = [&](Engine::Rect r) { return Engine::Rect{r.x + slack, r.y + slack, r.width - 2 * slack, r.height - 2 * slack}; };
    for (size_t i = 0; i < texts.size(); ++i) {
        const ShownText& a = texts[i];
        const Engine::Rect& p = a.parent;
        if (a.ink.x < p.x - slack || a.ink.xMax() > p.xMax() + slack || a.ink.y < p.y - slack || a.ink.yMax() > p.yMax() + slack)
            faults.push_back("'" + a.text + "' (" + a.path + ") leaves its parent");
        // Starting after i reports each pair once and never compares a text with itself.
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (shrunk(a.ink).overlaps(shrunk(texts[j].ink)))
                faults.push_back("'" + a.text + "' (" + a.path + ") covers '" + texts[j].text + "' (" + texts[j].path + ")");
    }
    return faults;
}

} // namespace Keldo::Testing
