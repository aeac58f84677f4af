#include "Game/Core/CharacterSpineModel.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <set>

namespace Keldo {

Engine::SkeletonAnimation* CharacterSpineModel::skeleton() const {
    return gameObject() ? gameObject()->getComponentInChildren<Engine::SkeletonAnimation>(true) : nullptr;
}

void CharacterSpineModel::play(const std::string& name, bool loop, std::function<void()> done) {
    Engine::SkeletonAnimation* s = skeleton();
    if (!s || !s->hasAnimation(name)) {
        static std::set<std::string> reported;
        const std::string key = (gameObject() ? gameObject()->name() : std::string()) + "/" + name;
        if (reported.insert(key).second) Engine::Log::warning("CharacterSpineModel: no clip " + key);
        if (done) done();
        return;
    }
    Engine::TrackEntry* entry = s->setAnimation(0, name, loop);
    if (done) entry->onComplete = [done](Engine::TrackEntry&) { done(); };
}

void CharacterSpineModel::playAnimIdle() { play(animIdle, true, {}); }
void CharacterSpineModel::playAnimMove() {
    if (!isCurrent(animMove)) play(animMove, true, {});
}
void CharacterSpineModel::playAnimHit() { play(animHit, false, {}); }
void CharacterSpineModel::playAnimAttack(std::function<void()> done) { play(animAttack, false, std::move(done)); }

void CharacterSpineModel::playAnimSkill(int index, std::function<void()> done) {
    if (index < 0 || index >= int(listAnimSkill.size())) {
        Engine::Log::warning("CharacterSpineModel: no skill animation " + std::to_string(index));
        if (done) done();
        return;
    }
    play(listAnimSkill[size_t(index)], false, std::move(done));
}

void CharacterSpineModel::playAnimKnockBack(std::function<void()> done) {
    play(animKnockBack, false, std::move(done));
    Engine::SkeletonAnimation* s = skeleton();
    if (s && s->hasAnimation(animIdle) && isCurrent(animKnockBack)) s->queueAnimation(0, animIdle, true);
}

void CharacterSpineModel::playAnimDie(std::function<void()> done) { play(animDie, false, std::move(done)); }

bool CharacterSpineModel::isAnimatingSkill() const {
    const std::string now = currentAnimation();
    return !now.empty() && std::find(listAnimSkill.begin(), listAnimSkill.end(), now) != listAnimSkill.end();
}

bool CharacterSpineModel::isCurrent(const std::string& name) const { return currentAnimation() == name; }

std::string CharacterSpineModel::currentAnimation() const {
    Engine::SkeletonAnimation* s = skeleton();
    Engine::TrackEntry* e = s ? s->current(0) : nullptr;
    return e ? e->animationName : std::string();
}

void CharacterSpineModel::setTimeScale(float scale) {
    if (Engine::SkeletonAnimation* s = skeleton()) s->timeScale = scale;
}

float CharacterSpineModel::timeScale() const {
    Engine::SkeletonAnimation* s = skeleton();
    return s ? s->timeScale : 0.f;
}

void CharacterSpineModel::setHitting(bool isHitting) {
    if (Engine::SkeletonAnimation* s = skeleton())
        s->setColorProperty(Engine::RenderComponent::kTintColor, isHitting ? colorHit : colorNormal);
}

void CharacterSpineModel::setHittingHero(bool isHitting) {
    if (Engine::SkeletonAnimation* s = skeleton())
        s->setColorProperty(Engine::RenderComponent::kTintBlack, isHitting ? colorHeroHit : colorHeroNormal);
}

void CharacterSpineModel::face(float targetX) {
    const Engine::Transform* t = gameObject()->transform();
    const FaceDirection d = targetX < t->position().x ? FaceDirection::Left : FaceDirection::Right;
    if (d == currentFaceDirection) return;
    currentFaceDirection = d;
    Engine::Vec3 s = t->localScale();
    s.x = (d == FaceDirection::Right ? 1.f : -1.f) * std::abs(s.x);
    gameObject()->transform()->setLocalScale(s);
}

} // namespace Keldo
