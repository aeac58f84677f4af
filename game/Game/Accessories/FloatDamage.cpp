/*
 * Runs short-lived battle visuals: damage numbers, rising effects, pooled cards, skeleton
 * animations and a scrolling line. Damage numbers and rising effects are driven by tweens whose
 * last step switches the object off, so the same object can be shown again. The card and meteor
 * components take their objects from a pool instead. Health pop-ups go through a task queue. The
 * damage number and the skeleton scaler read the battle's time scale when they start, while the
 * line scrolls on unscaled time.
 */
#include "Game/Accessories/FloatDamage.h"

#include <cmath>

#include "Game/Accessories/VfxReward.h"
#include "Helper/BattleSession.h"
#include "ZorvFoundation/Ui/CanvasLocal.h"
#include "ZorvFoundation/Utility/ObjectPooler.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace Keldo {

using namespace Engine;

namespace {
void switchOff(const Ref<GameObject>& object) {
    if (GameObject* g = object.get()) g->setActive(false);
}
} // namespace

void FloatDamage::onCreate() {
    if (!textAmount) textAmount = Ref<WorldText>(getComponent<WorldText>());
}

void FloatDamage::show(Vec3 pos, int64_t amount) {
    transform()->setAsLastSibling();
    if (WorldText* text = textAmount.get()) text->setText(std::to_string(amount));
    transform()->setPosition(pos);
    // A speed of 0 or less counts as 1, so the division is always defined. At speed 2, d is 0.4 s:
    // the number grows for 0.08 s, starts to shrink at 0.34 s and is gone at 0.4 s.
    const float scale = BattleSession::timeScale();
    const float d = kLifeSeconds / (scale > 0.f ? scale : 1.f);
    // A reused number may still have tweens from its last showing; left running, they would fight
    // over the scale and switch the new number off early.
    TweenManager::killTarget(transform());
    transform()->setLocalScale({0.5f, 0.5f, 0.5f});
    Tween::scale(transform(), 1.f, 0.2f * d).setEase(Ease::OutBack).setLink(gameObject());
    Ref<GameObject> self(gameObject());
    Tween::scale(transform(), 0.2f, 0.15f * d).setDelay(0.85f * d).setLink(gameObject()).onComplete([self] {
        switchOff(self);
    });
}

FloatDamage* FloatDamage::setColor(Color color) {
    if (WorldText* text = textAmount.get()) text->setColor(color);
    return this;
}

FloatDamage* FloatDamage::setGradientColor(const std::array<Color, 4>& corners) { return setColor(corners[0]); }

void FloatDamageHp::onCreate() {
    instance_ = Ref<FloatDamageHp>(this);
    showQueue_ = std::make_unique<TaskQueue>(0.f);
}

void FloatDamageHp::show(std::shared_ptr<QueuedTask> runner) {
    // Covers a call that comes before onCreate, and a copy, which starts without a queue.
    if (!showQueue_) showQueue_ = std::make_unique<TaskQueue>(0.f);
    showQueue_->enqueue(std::move(runner));
}

void FloatVfx::show(Vec3 position) {
    const float dx = Random::range(-0.2f, 0.2f);
    const float dy = Random::range(-0.1f, 0.1f);
    // Set before the tween starts, because the relative move adds rangeY to this scattered
    // position.
    transform()->setPosition(position + Vec3{dx, dy, 0});
    Ref<GameObject> self(gameObject());
    Tween::moveY(transform(), rangeY, 1.f).setRelative().setEase(Ease::Linear).setLink(gameObject()).onComplete(
        [self] { switchOff(self); });
    onShown();
}

namespace {
template <typename Card> Card* pullCard(ObjectPooler* pool) {
    if (!pool) return nullptr;
    // Without a local canvas the card is placed at the origin; without a pool the result is null.
    const Transform* local = CanvasLocal::instanceTransform();
    return pool->pullCastedObjectNSetPosition<Card>(local ? local->position() : Vec3{}, true);
}
} // namespace

void MetaVfxHeroCard::showHeroCard(const HeroBattleStat*, std::function<void()>) {
    heroCard = Ref<VfxHeroCard>(pullCard<VfxHeroCard>(pooler.get()));
}

void MetaVfxHeroCard::remapReferences(const CloneMap& map) {
    pooler = map.map(pooler);
    heroCard = map.map(heroCard);
}

void MetaVfxMagicCard::showMagicCard(const RMagicCard*, std::function<void()>) {
    magicCard = Ref<VfxMagicCard>(pullCard<VfxMagicCard>(pooler.get()));
}

void MetaVfxMagicCard::remapReferences(const CloneMap& map) {
    pooler = map.map(pooler);
    magicCard = map.map(magicCard);
}

void MarkerEffectMeteorDestroy::onEnable() {
    if (ObjectPooler* pool = effectPool.get()) pool->pullObjectNSetPosition(transform()->position(), true);
}

void SpineAutoPlayer::onEnable() {
    if (!skeleton) skeleton = Ref<SkeletonAnimation>(getComponentInChildren<SkeletonAnimation>(true));
    play();
}

void SpineAutoPlayer::play() {
    SkeletonAnimation* s = skeleton.get();
    if (!s) return;
    // The speed goes on this one track entry and not on the skeleton, whose own timeScale is left
    // alone.
    if (TrackEntry* entry = s->setAnimation(0, anim.animation, false)) entry->timeScale = anim.timeScale;
}

void SpineTimeScaler::onEnable() {
    if (!skeleton) return;
    invoke(
        [this] {
            // The game speed is read once, so a later change takes effect only when the component
            // is enabled again. The skeleton is looked up anew because it may have gone since
            // onEnable.
            if (SkeletonAnimation* s = skeleton.get()) s->timeScale = baseTimeScale * BattleSession::timeScale();
        },
        0.f);
}

} // namespace Keldo

void MirrorLine::update(float dt) {
    using namespace Keldo::Engine;
    LineRenderer* l = line.get();
    if (!l) return;
    // Ignores dt, so the scroll keeps its pace at any game speed; at 8 per second, half a second
    // moves the offset by -4.
    scroll_ -= textureScrollSpeed * Time::unscaledDeltaTime();
    l->setTextureOffset({scroll_, 0});
}

void MirrorLine::show(Keldo::Engine::Vec2 start, Keldo::Engine::Vec2 end) {
    using namespace Keldo::Engine;
    LineRenderer* l = line.get();
    if (!l) return;
    scroll_ = 0.f;
    l->setTextureOffset({0, 0});
    const Vec2 delta{end.x - start.x, end.y - start.y};
    const float distance = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    // Points that coincide give a zero direction instead of a division by zero, and offset then
    // adds nothing.
    const Vec2 dir = distance > 0.00001f ? Vec2{delta.x / distance, delta.y / distance} : Vec2{0, 0};
    const Vec3 a{start.x - dir.x * offset, start.y - dir.y * offset, 0};
    const Vec3 b{end.x + dir.x * offset, end.y + dir.y * offset, 0};
    l->setPositions({a, b});
    const Vec3 span = b - a;
    const float length = std::sqrt(span.x * span.x + span.y * span.y);
    // Tiling follows the stretched length, so the pattern keeps its size on lines of any length.
    // From (0,0) to (3,4) with offset 1 the line is 7 long, and a length scale of 3 repeats the
    // texture about 2.33 times.
    l->setTextureScale({length / textureLengthScale, 1.f});
}
