#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "AssetData/EnumNames.h"
#include "Game/Core/TileEventAnimation.h"
#include "ZorvFoundation/Utility/QueuedTask.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "ZorvFoundation/Utility/TaskQueue.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class LineRenderer;
class SkeletonAnimation;
class WorldText;
}

namespace Keldo {

class ObjectPooler;
class RMagicCard;
class VfxHeroCard;
class VfxMagicCard;
struct HeroBattleStat;

// A damage number popping up and shrinking away; it lives 0.8 s divided by the game speed, then
// switches itself off for reuse.
class FloatDamage : public Engine::Component {
public:
    KELDO_CLONEABLE(FloatDamage)
    FloatDamage() = default;

    static constexpr float kLifeSeconds = 0.8f;

    Engine::Ref<Engine::WorldText> textAmount;

    void onCreate() override;
    void show(Engine::Vec3 pos, int64_t amount);
    FloatDamage* setColor(Engine::Color color);
    // The text draws one colour: the gradient's top-left corner.
    FloatDamage* setGradientColor(const std::array<Engine::Color, 4>& corners);
    void remapReferences(const Engine::CloneMap& map) override { textAmount = map.map(textAmount); }

protected:
    FloatDamage(const FloatDamage&) = default;
};

// Shows health pop-ups one after another.
class FloatDamageHp : public Engine::Component {
public:
    KELDO_CLONEABLE(FloatDamageHp)
    FloatDamageHp() = default;

    static FloatDamageHp* instance() { return instance_.get(); }

    Engine::Ref<Engine::Transform> fillPoint;

    void onCreate() override;
    void show(std::shared_ptr<QueuedTask> runner);
    void currrentHpPositionChanged(float percentage, int hpChanged) {}
    void remapReferences(const Engine::CloneMap& map) override { fillPoint = map.map(fillPoint); }

protected:
    FloatDamageHp(const FloatDamageHp& other) : Engine::Component(other), fillPoint(other.fillPoint) {}

private:
    std::unique_ptr<TaskQueue> showQueue_;
    inline static Engine::Ref<FloatDamageHp> instance_;
};

// An effect rising rangeY over 1 s from a point near where it is shown, then switched off.
class FloatVfx : public Engine::Component {
public:
    KELDO_CLONEABLE(FloatVfx)
    FloatVfx() = default;

    float rangeY = 1.f;

    void show(Engine::Vec3 position);
    virtual void onShown() {}

protected:
    FloatVfx(const FloatVfx&) = default;
};

// Pulls a hero card effect at the local canvas; nothing is set on it.
class MetaVfxHeroCard : public SingletonBehaviour<MetaVfxHeroCard> {
public:
    KELDO_CLONEABLE(MetaVfxHeroCard)
    MetaVfxHeroCard() = default;

    Engine::Ref<ObjectPooler> pooler;
    Engine::Ref<VfxHeroCard> heroCard;

    void showHeroCard(const HeroBattleStat* stat, std::function<void()> action);
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    MetaVfxHeroCard(const MetaVfxHeroCard&) = default;
};

class MetaVfxMagicCard : public SingletonBehaviour<MetaVfxMagicCard> {
public:
    KELDO_CLONEABLE(MetaVfxMagicCard)
    MetaVfxMagicCard() = default;

    Engine::Ref<ObjectPooler> pooler;
    Engine::Ref<VfxMagicCard> magicCard;

    void showMagicCard(const RMagicCard* card, std::function<void()> action);
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    MetaVfxMagicCard(const MetaVfxMagicCard&) = default;
};

// When enabled, pulls one effect of the shared pool where it stands; nothing without a pool.
class MarkerEffectMeteorDestroy : public Engine::Component {
public:
    KELDO_CLONEABLE(MarkerEffectMeteorDestroy)
    MarkerEffectMeteorDestroy() = default;

    inline static Engine::Ref<ObjectPooler> effectPool;

    void onEnable() override;

protected:
    MarkerEffectMeteorDestroy(const MarkerEffectMeteorDestroy&) = default;
};

class SingleCooker : public Engine::Component {
public:
    KELDO_CLONEABLE(SingleCooker)
    SingleCooker() = default;

    Engine::Ref<Engine::SkeletonAnimation> skeleton;

    void playCookerAnimation(std::function<void()> onComplete) {}
    void playPose() {}
    void remapReferences(const Engine::CloneMap& map) override { skeleton = map.map(skeleton); }

protected:
    SingleCooker(const SingleCooker&) = default;
};

// Plays its animation once, at its own speed, each time it is enabled.
class SpineAutoPlayer : public Engine::Component {
public:
    KELDO_CLONEABLE(SpineAutoPlayer)
    SpineAutoPlayer() = default;

    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    ScaledSpineAnimation anim;

    void onEnable() override;
    void play();
    void remapReferences(const Engine::CloneMap& map) override { skeleton = map.map(skeleton); }

protected:
    SpineAutoPlayer(const SpineAutoPlayer&) = default;
};

// On the frame after it is enabled, runs its skeleton at baseTimeScale x the game speed.
class SpineTimeScaler : public Engine::Component {
public:
    KELDO_CLONEABLE(SpineTimeScaler)
    SpineTimeScaler() = default;

    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    float baseTimeScale = 1.f;

    void onEnable() override;
    void remapReferences(const Engine::CloneMap& map) override { skeleton = map.map(skeleton); }

protected:
    SpineTimeScaler(const SpineTimeScaler&) = default;
};

class AnimationManager : public Engine::Component {
public:
    KELDO_CLONEABLE(AnimationManager)
    AnimationManager() = default;

    float timeScale = 1.f;
    void setTimeScale(float scale) { timeScale = scale; }

protected:
    AnimationManager(const AnimationManager&) = default;
};

class NewBehaviourScript1 : public Engine::Component {
public:
    KELDO_CLONEABLE(NewBehaviourScript1)
    NewBehaviourScript1() = default;

protected:
    NewBehaviourScript1(const NewBehaviourScript1&) = default;
};

} // namespace Keldo

// A line whose texture scrolls left; shown between two points, stretched `offset` past both.
class MirrorLine : public Keldo::Engine::Component {
public:
    KELDO_CLONEABLE(MirrorLine)
    MirrorLine() = default;

    Keldo::Engine::Ref<Keldo::Engine::LineRenderer> line;
    float textureScrollSpeed = 8.f;
    float textureLengthScale = 3.f;
    float offset = 0.f;

    void update(float dt) override;
    void show(Keldo::Engine::Vec2 start, Keldo::Engine::Vec2 end);
    void remapReferences(const Keldo::Engine::CloneMap& map) override { line = map.map(line); }

protected:
    MirrorLine(const MirrorLine&) = default;

private:
    float scroll_ = 0.f;
};
