#pragma once
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenTargets.h"

namespace Keldo::Engine {

class RectTransform;

// Where a graphic is drawn: the canvas-root space is the design screen (origin bottom-left).
struct UiDrawContext {
    RectTransform* canvasRoot = nullptr;
    float alpha = 1; // product of the canvas groups above
    // The trees were synced by the layout phase this frame, so no parent chain is brought up
    // to date again (what makes a draw cost the same at any depth).
    bool synced = false;
    // The screen rect of `placed`, as the drawing pass just worked it out for that element.
    const RectTransform* placed = nullptr;
    Rect placedRect{};
    Rect screenRect(const RectTransform& rt) const;
};

// Base of the drawn UI elements (Image, Text). Two colours multiply into what is drawn:
// `color` (the element's own, what colour and alpha tweens drive) and the renderer tint, whose
// alpha is the fade factor. Drawn colour = color x tint, alpha x the canvas groups' alpha.
// crossFadeColor / crossFadeAlpha move the tint over a duration in scaled or unscaled time; a new
// fade replaces a running one; a zero duration, or a graphic that is not active, sets it at once.
class Graphic : public Component, public IAlphaTarget, public IColorTarget {
public:
    Color color() const override { return color_; }
    void setColor(Color c) override {
        if (c == color_) return;
        color_ = c;
        markDrawChanged();
    }
    float alpha() const override { return color_.a; }
    void setAlpha(float a) override {
        if (a == color_.a) return;
        color_.a = a;
        markDrawChanged();
    }

    // Whether the pointer can hit it.
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    Color tint() const { return tint_; }
    // Sets the tint at once, ending a running fade.
    void setTint(Color c);
    float fadeFactor() const { return tint_.a; }
    void setFadeFactor(float f);
    void crossFadeAlpha(float alpha, float duration, TimeMode mode);
    void crossFadeColor(Color target, float duration, TimeMode mode, bool useAlpha, bool useRgb = true);
    bool fading() const { return fade_.running; }

    Color drawnColor(float groupAlpha) const;
    RectTransform* rectTransform() const;

    virtual void draw(DrawList& out, const UiDrawContext& ctx) = 0;
    // Whether a point of the canvas-root space hits it (its rectangle, by default).
    virtual bool hits(Vec2 point, const UiDrawContext& ctx) const;

    void update(float dt) override;

protected:
    Graphic() { addTraits(kTraitGraphic); }
    Graphic(const Graphic&) = default;

private:
    struct Fade {
        bool running = false;
        Color from, to;
        float elapsed = 0, duration = 0;
        bool unscaled = true, rgb = true, alpha = true;
    };
    void applyFade(float t);

    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
    Fade fade_;
};

} // namespace Keldo::Engine
