#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {

// Base of the world-space drawables: registers with the Renderer while active and enabled
// (subclasses overriding onEnable/onDisable call these), holds the sorting layer by name,
// the sorting order, and the renderer's own named colour properties (its material instance).
//
// Two properties tint what is drawn: kTintColor multiplies the drawn colour (white: no
// change) and kTintBlack adds its rgb to it (black: no change). Any other name is only stored.
class RenderComponent : public Component, public Renderable {
public:
    static constexpr const char* kTintColor = "_Color";
    static constexpr const char* kTintBlack = "_Black";

    RenderComponent();

    void onEnable() override;
    void onDisable() override;

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    // An unknown name is kept (and read back) but draws in "Default", logged once.
    void setSortingLayerName(std::string name);
    // Final: the renderer is told of each change (sortKeysChanged) instead of asking each frame.
    bool screenSpace() const final { return false; }
    int sortingLayerValue() const final { return sortingLayerValue_; }
    int sortingOrder() const final { return sortingOrder_; }
    void setSortingOrder(int order) {
        if (order == sortingOrder_) return;
        sortingOrder_ = order;
        sortKeysChanged();
    }

    void setColorProperty(std::string_view name, Color c);
    bool hasColorProperty(std::string_view name) const;
    // The stored value; Color::clear() for a name never set.
    Color colorProperty(std::string_view name) const;
    // `base` with the tint properties applied. Inline: a colour returned from a call comes back
    // in two halves that the command's copy reads whole (a store-forward stall per sprite).
    Color tinted(const Color& base) const {
        const Color c = base * tintColor_;
        return {std::min(1.f, c.r + tintBlack_.r), std::min(1.f, c.g + tintBlack_.g), std::min(1.f, c.b + tintBlack_.b),
                c.a};
    }

private:
    std::string sortingLayerName_ = "Default";
    int sortingLayerValue_ = 0;
    int sortingOrder_ = 0;
    // The two tints are read by every draw: kept apart from the other, only stored, properties.
    Color tintColor_ = Color::white();
    Color tintBlack_ = Color::black();
    std::vector<std::pair<std::string, Color>> colorProperties_;
};

} // namespace Keldo::Engine
