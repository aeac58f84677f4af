/*
 * Watches the sprite switch, the ratio table and the screen size, and lays the object out again
 * when one of them differs from its remembered value. Both onEnable and update run checkChanges,
 * which sets dirty_, and then SetByRatio, which picks two rows of the table, blends them and
 * applies the result to the transform and, if switched on, the sprite.
 */
#include "ZorvFoundation/Ui/AspectRatioBehavior.h"

#include <algorithm>

#include "ZorvFoundation/Utility/Device.h"
#include "engine/render/SpriteSizes.h"
#include "engine/ui/RectTransform.h"

namespace Keldo {

bool RatioToImage::IsEqual(const RatioToImage* other) const {
    if (!other) return false;
    const Engine::Vec3 d = lPosition - other->lPosition;
    return sprite == other->sprite && ratio == other->ratio && lScale == other->lScale &&
           d.x * d.x + d.y * d.y + d.z * d.z < 9.9999994e-11f;
}

void AspectRatioBehavior::onEnable() {
    if (!image_.assigned()) image_ = getComponent<Engine::Image>();
    if (!spriteRenderer_.assigned()) spriteRenderer_ = getComponent<Engine::SpriteRenderer>();
    checkChanges();
    if (dirty_) SetByRatio();
}

void AspectRatioBehavior::update(float) {
    checkChanges();
    if (dirty_) SetByRatio();
}

void AspectRatioBehavior::checkChanges() {
    dirty_ = false;
    if (updateSprites != updateSpritesOld_) {
        updateSpritesOld_ = updateSprites;
        dirty_ = true;
        return;
    }
    // The copy follows the table's length, so rows added or removed count as changes too.
    if (ratiosOld_.size() != ratios.size()) {
        // Matching lengths first keeps the index valid for both tables in the loop below. The flag
        // is set here because an added row holding default values would compare equal to its new
        // copy.
        ratiosOld_.resize(ratios.size());
        dirty_ = true;
    }
    for (size_t i = 0; i < ratios.size(); ++i)
        if (!ratios[i].IsEqual(&ratiosOld_[i])) {
            ratiosOld_[i] = ratios[i];
            dirty_ = true;
        }
    if (dirty_) return;
    // A size not yet known (zero or less) falls back to the design size, which also keeps the
    // division below away from zero.
    const int32_t w = Device::screenWidth > 0 ? Device::screenWidth : int32_t(Device::DESIGN_WIDTH);
    const int32_t h = Device::screenHeight > 0 ? Device::screenHeight : int32_t(Device::DESIGN_HEIGHT);
    if (w != lastWidth_ || h != lastHeight_) {
        lastWidth_ = w;
        lastHeight_ = h;
        // Both sides are cast because integer division would turn 1080 / 1920 into 0 instead of
        // 0.5625.
        currRatio = float(w) / float(h);
        dirty_ = true;
    }
}

// Blends two rows for aspect a; their order does not matter, and either may be null, in which case
// the other is returned as it is. Equal ratios return p, which avoids a division by zero.
RatioToImage AspectRatioBehavior::interpolateRatio(float a, const RatioToImage* p, const RatioToImage* q) {
    if (!p && !q) return RatioToImage(0.f, 1.f, {}, std::nullopt);
    if (!p) return *q;
    if (!q) return *p;
    if (p->ratio == q->ratio) return *p;
    const RatioToImage& lo = p->ratio < q->ratio ? *p : *q;
    const RatioToImage& hi = p->ratio < q->ratio ? *q : *p;
    // Not clamped, so an aspect outside the two rows extrapolates. With scale 1 at ratio 0.5 and
    // scale 2 at 0.75, aspect 0.625 gives t = 0.5 and scale 1.5, while aspect 1.0 gives t = 2 and
    // scale 3.
    const float t = (a - lo.ratio) / (hi.ratio - lo.ratio);
    RatioToImage out;
    out.ratio = a;
    out.lScale = lo.lScale + (hi.lScale - lo.lScale) * t;
    out.lPosition = lo.lPosition + (hi.lPosition - lo.lPosition) * t;
    // A sprite cannot be blended, so it switches at the midpoint between the rows.
    out.sprite = t >= 0.5f ? hi.sprite : lo.sprite;
    return out;
}

void AspectRatioBehavior::SetByRatio() {
    if (ratios.empty()) return;
    // Sorting a copy lets the table be written in any order and keeps its rows in step with
    // ratiosOld_. The lower and upper pointers point into this copy and are valid only within this
    // call.
    std::vector<RatioToImage> sorted = ratios;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& x, const auto& y) { return x.ratio < y.ratio; });
    const RatioToImage* lower = nullptr;
    const RatioToImage* upper = nullptr;
    if (sorted.size() == 1) {
        lower = &sorted[0];
    } else if (currRatio <= sorted.front().ratio) {
        // At or below the smallest ratio the first two rows set the slope; the branch for the
        // largest ratio does the same with the last two.
        lower = &sorted[0];
        upper = &sorted[1];
    } else if (currRatio >= sorted.back().ratio) {
        lower = &sorted[sorted.size() - 2];
        upper = &sorted.back();
    } else {
        // The interval is half open, so an aspect equal to an inner row's ratio takes that row as
        // its lower end, with t = 0. Rows with duplicate ratios form an empty interval and are
        // passed over.
        for (size_t i = 0; i + 1 < sorted.size(); ++i)
            if (sorted[i].ratio <= currRatio && currRatio < sorted[i + 1].ratio) {
                lower = &sorted[i];
                upper = &sorted[i + 1];
                break;
            }
    }
    const RatioToImage result = interpolateRatio(currRatio, lower, upper);
    lastLower_ = lower ? *lower : RatioToImage();
    lastUpper_ = upper ? *upper : RatioToImage();
    lastInterpolated_ = result;
    if (updateSprites) applySprite(result.sprite);
    transform()->setLocalPosition(result.lPosition);
    transform()->setLocalScale({result.lScale, result.lScale, result.lScale});
    dirty_ = false;
}

void AspectRatioBehavior::applySprite(const std::optional<std::string>& sprite) {
    const std::string name = sprite.value_or(std::string());
    // Looked up again while missing: the picture may be added after this component.
    if (!image_) image_ = getComponent<Engine::Image>();
    if (!spriteRenderer_) spriteRenderer_ = getComponent<Engine::SpriteRenderer>();
    if (image_) {
        image_->setSprite(name);
        // The rect takes the size listed for the new sprite, so pictures of different sizes keep
        // their own proportions. A SpriteRenderer is used only when there is no Image.
        if (Engine::RectTransform* rect = image_->rectTransform()) {
            const Engine::Vec2 size = Engine::SpriteSizes::get(name);
            rect->setSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, size.x);
            rect->setSizeWithCurrentAnchors(Engine::RectAxis::Vertical, size.y);
        }
    } else if (spriteRenderer_) {
        spriteRenderer_->setSprite(name);
    }
}

} // namespace Keldo
