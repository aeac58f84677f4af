#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace Keldo {

// One row of an aspect table: at screen aspect `ratio` (w / h) the object has this uniform
// scale, local position and (optionally) sprite.
struct RatioToImage {
    float ratio = 0.f;
    float lScale = 1.f;
    Engine::Vec3 lPosition{};
    std::optional<std::string> sprite; // or none

    RatioToImage() = default;
    RatioToImage(float ratio_, float lScale_, Engine::Vec3 lPosition_, std::optional<std::string> sprite_)
        : ratio(ratio_), lScale(lScale_), lPosition(lPosition_), sprite(std::move(sprite_)) {}
    RatioToImage(float ratio_, std::optional<std::string> sprite_)
        : ratio(ratio_), lScale(1.f), lPosition{1, 1, 1}, sprite(std::move(sprite_)) {}

    // Same sprite, exactly the same ratio and scale, positions within 1e-5 of each other.
    bool IsEqual(const RatioToImage* other) const;
};

// Places, scales and re-skins its object by the screen's aspect, interpolating between the rows
// of its table (and extrapolating beyond its ends); re-applied whenever the table, the sprite
// switch or the screen size changes.
class AspectRatioBehavior : public Engine::Component {
public:
    KELDO_CLONEABLE(AspectRatioBehavior)
    AspectRatioBehavior() = default;

    std::vector<RatioToImage> ratios;
    bool updateSprites = false;
    float currRatio = 0.f;

    void onEnable() override;
    void update(float dt) override;
    void SetByRatio();
    bool isDirty() const { return dirty_; }
    // The interpolated row last applied.
    const RatioToImage& lastApplied() const { return lastInterpolated_; }

    static RatioToImage interpolateRatio(float a, const RatioToImage* p, const RatioToImage* q);

protected:
    AspectRatioBehavior(const AspectRatioBehavior& other)
        : Engine::Component(other), ratios(other.ratios), updateSprites(other.updateSprites) {}

private:
    void checkChanges();
    void applySprite(const std::optional<std::string>& sprite);

    int32_t lastWidth_ = 0;
    int32_t lastHeight_ = 0;
    Engine::Ref<Engine::Image> image_;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer_;
    std::vector<RatioToImage> ratiosOld_;
    bool updateSpritesOld_ = false;
    bool dirty_ = false;
    RatioToImage lastLower_, lastUpper_, lastInterpolated_;
};

} // namespace Keldo
