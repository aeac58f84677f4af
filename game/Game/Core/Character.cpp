/*
 * Runs a fighter's battle life: its per-tick timers, its attack loop, its reactions to status
 * effects, and its push-back and death. `initBattle` wires the skeleton, the range sensor and the
 * effect behaviour; `startBattle` then launches `battleSequence`, which waits for readiness, moves
 * and attacks until the fighter dies or has no opponent. An attack clears `isReady_` and starts an
 * animation; animation events deal the damage, and the animation's completion reaches
 * `stopAttack`, which makes the fighter ready again. Effect changes and game-speed changes both
 * meet in `updateMovementSpeed`, which sets walking speed and animation speed together. Missing
 * models, bars and sensors are skipped, so the logic also runs without them.
 */
#include "Game/Core/Character.h"

#include "AssetData/IdAsset.h"
#include "Game/Accessories/EffectBehaviourPassive.h"
#include "Game/Core/CharacterProjectileModel.h"
#include "Game/Core/CharacterSpineModel.h"
#include "Game/Core/ColliderTrigger2DListener.h"
#include "Game/Core/GcBattle.h"
#include "Game/Core/GcVanto.h"
#include "Game/Core/ProgressBarContainer.h"
#include "Game/Core/ProjectilePooler.h"
#include "Game/Core/VisualEffectSimulator.h"
#include "Helper/BattleSession.h"
#include "ZorvFoundation/Utility/BehaviourExtensions.h"
#include "ZorvFoundation/Utility/SoundManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Keldo {

// Copies only the references and the sound set up on the source. Battle state keeps its member
// defaults, so a clone is not yet initialized, is on no tick list and has no effect behaviour
// until its own `initBattle` creates one.
Character::Character(const Character& other)
    : Engine::Component(other), centerPoint(other.centerPoint), effectBehaviourContainer(other.effectBehaviourContainer),
      spineAnimation(other.spineAnimation), attackRangeCollider(other.attackRangeCollider),
      progressBar(other.progressBar), soundHitNormal(other.soundHitNormal) {}

void Character::playSoundHitNormal() const {
    if (SoundManager* sound = SoundManager::instance()) sound->playClip(soundHitNormal);
}

EffectBehaviourPassive* Character::effectBehaviourPassive() const { return effectBehaviourPassive_.get(); }

// The copied references still name the source's objects; mapping them makes the clone drive its
// own bars, skeleton and sensor. A reference member added to the copy constructor needs a line
// here too.
void Character::remapReferences(const Engine::CloneMap& map) {
    centerPoint = map.map(centerPoint);
    effectBehaviourContainer = map.map(effectBehaviourContainer);
    spineAnimation = map.map(spineAnimation);
    attackRangeCollider = map.map(attackRangeCollider);
    progressBar = map.map(progressBar);
}

void Character::updateUiHpBar(float percent) {
    if (ProgressBarContainer* bars = progressBar.get())
        if (ProgressBarNonCanvasSliced* bar = bars->hpBar.get()) bar->setValue(percent);
}

// Switches the whole container, and with it both bars; `showHpBar` and `showSkillBar` switch a
// single bar inside it.
void Character::showProgressBar(bool show) {
    if (ProgressBarContainer* bars = progressBar.get()) bars->gameObject()->setActive(show);
}

void Character::showHpBar(bool show) {
    if (ProgressBarContainer* bars = progressBar.get())
        if (ProgressBarNonCanvasSliced* bar = bars->hpBar.get()) bar->gameObject()->setActive(show);
}

void Character::showSkillBar(bool show) {
    if (ProgressBarContainer* bars = progressBar.get())
        if (ProgressBarNonCanvasSliced* bar = bars->cdBar.get()) bar->gameObject()->setActive(show);
}

float Character::getBattleTime() const {
    const auto& t = BattleSession::timeGetter();
    return t ? t() : 0.f;
}

// Either source is enough: the last pause event heard, or the clock's own state.
bool Character::isGamePaused() const {
    const RunClock* clock = RunClock::current();
    return heardPause_ || (clock && clock->isPaused());
}

// The run keeps its last tick's length while paused; a step taken from it then would move a
// frozen fighter.
float Character::getDeltaTime() const {
    if (isGamePaused()) return 0.f;
    const auto& d = BattleSession::deltaTimeGetter();
    return d ? d() : 0.f;
}

// `onTickList_` records whether the tick callback was really added, so `onDisable` removes it only
// in that case.
void Character::onEnable() {
    if (GcVanto* gc = GcVanto::instance()) {
        gc->onGameFrame.add(this, [this] { onGameFrame(); });
        onTickList_ = true;
    }
    EventBus::AddListener<OnTimeScaleChangedEvent>(this);
    EventBus::AddListener<OnGameplayPauseEvent>(this);
    // A pause or resume sent while the fighter was disabled was not heard, so the flag is read
    // afresh from the clock.
    const RunClock* clock = RunClock::current();
    heardPause_ = clock && clock->isPaused();
}

void Character::onDisable() {
    if (onTickList_)
        if (GcVanto* gc = GcVanto::instance()) gc->onGameFrame.remove(this);
    onTickList_ = false;
    EventBus::RemoveListener<OnTimeScaleChangedEvent>(this);
    EventBus::RemoveListener<OnGameplayPauseEvent>(this);
}

void Character::OnEvent(OnGameplayPauseEvent e) { heardPause_ = e.isPause; }

void Character::OnEvent(OnTimeScaleChangedEvent) {
    // Before `initBattle` there is no speed to refresh. Afterwards the call goes through the
    // freeze check, so a game-speed change does not set a stunned fighter moving.
    if (isBattleInitialized_) updateMovementSpeed();
}

// Movement speed is not part of this pass; `updateMovementSpeed` sets it from the freezing
// effects.
void Character::updateAllStat() {
    updateAttackPower();
    updateMaxHp();
    updateDefense();
    updateAttackRange();
    updateAttackSpeed();
    updateCritDamage();
    updateCritRate();
    updatePenetration();
    updateDuration();
    updateInterval();
    updateTrueDamage();
    updateDamageBuffSkill();
}

// The charge is not capped at the cooldown: with a cooldown of 10 s and 12 s gathered, the bar is
// given 1.2. While the run is paused the delta is 0, so the charge holds still.
void Character::updateSkillTime() {
    if (!hasSkill()) return;
    skillTime_ += getDeltaTime();
    if (ProgressBarContainer* bars = progressBar.get())
        if (ProgressBarNonCanvasSliced* bar = bars->cdBar.get()) bar->setValue(skillTimePercent());
}

void Character::onGameFrame() {
    updateSkillTime();
    // Measured in battle time: a hit at 12.0 s loses its tint on the first tick after 12.2 s. A
    // further hit moves the start time and so prolongs the tint.
    if (isHitTinted_ && getBattleTime() - hitTintStartTime_ > kHitTintSeconds) {
        isHitTinted_ = false;
        setHitTint(false);
    }
    if (EffectBehaviourPassive* fx = effectBehaviourPassive_.get()) fx->onGameFrame();
}

// Starts only the timer; colouring the art is the job of `setHitTint`, which does nothing in the
// base.
void Character::markHitTint() {
    hitTintStartTime_ = getBattleTime();
    isHitTinted_ = true;
}

void Character::initBattle() {
    // Runs once per object. `resetState` leaves the flag set, so a reused fighter does not wire
    // its callbacks or create its effect behaviour a second time.
    if (isBattleInitialized_) return;
    isBattleInitialized_ = true;
    if (CharacterSpineModel* model = spineAnimation.get())
        if (Engine::SkeletonAnimation* s = model->skeleton()) {
            s->onEvent = [this](Engine::TrackEntry& e, const std::string& name) { onAnimationEvent(e, name); };
            // Ties the animation to the run's play time, so that a paused run holds the skeleton
            // as well.
            s->timeSource = RunClock::playTime;
        }
    if (ColliderTrigger2DListener* sensor = attackRangeCollider.get())
        sensor->setCallback([this](Engine::Collider2D* c) { onEnterAttackRange(c); },
                            [this](Engine::Collider2D* c) { onExitAttackRange(c); });
    showProgressBar(true);
    // Comes before the `onInitBattle` hook, so an override can already use the effect behaviour.
    createEffectBehaviour();
    onInitBattle();
}

// The behaviour lives on a child object of its own, under the effect container or, without one,
// under the fighter itself. Its callback captures `this`, so it must not be called after the
// fighter is gone.
void Character::createEffectBehaviour() {
    Engine::Transform* parent = effectBehaviourContainer ? effectBehaviourContainer.get() : gameObject()->transform();
    Engine::GameObject* holder = Engine::GameObject::create(EffectBehaviourPassive::className, parent);
    EffectBehaviourPassive* fx = holder->addComponent<EffectBehaviourPassive>();
    fx->setCallback([this](StatusEffectType kind, EffectEventType e) { onEffectActivationChanged(kind, e); });
    effectBehaviourPassive_ = Engine::Ref<EffectBehaviourPassive>(fx);
}

// Either timer is enough: a full skill charge makes the fighter ready even if its next normal
// attack is seconds away. Both comparisons are strict, so with cooldown and charge both 0 the
// attack time decides.
bool Character::isAttackReady() const {
    if (skillTime_ > skillCooldown_) return true;
    return getBattleTime() > nextAttackTime_;
}

void Character::startBattle() {
    if (ColliderTrigger2DListener* sensor = attackRangeCollider.get())
        sensor->gameObject()->transform()->setLocalScale({attackRange_, attackRange_, attackRange_});
    BehaviourExtensions::invokeDelayedOneFrame(this, [this] { startSequence(battleSequence()); });
}

void Character::resetState() {
    skillTime_ = 0;
    nextAttackTime_ = 0;
    isTargetInRange_ = false;
    isBeingRepelled_ = false;
    invincible_ = false;
    isReady_ = true;
    // A fighter killed by a hit died tinted; back from its pool it starts untinted.
    isHitTinted_ = false;
    setHitTint(false);
    setIsAlive(true);
    if (EffectBehaviourPassive* fx = effectBehaviourPassive_.get()) fx->resetAllSkillEffects();
    // Brings the skill bar in line with the emptied charge at once instead of on the next tick.
    updateSkillTime();
}

void Character::setIsAlive(bool alive) {
    isAlive_ = alive;
    if (alive) return;
    if (EffectBehaviourPassive* fx = effectBehaviourPassive_.get()) fx->resetAllSkillEffects();
    // A fighter killed while frozen has an animation speed of 0; restoring the game speed after
    // the effects are cleared lets its death animation run.
    if (CharacterSpineModel* model = spineAnimation.get()) model->setTimeScale(BattleSession::timeScale());
}

// Frozen, stunned and paralyzed count alike, and the state is worked out from all three flags: if
// a stun ends while the fighter is still frozen, it stays at speed 0.
void Character::updateMovementSpeed() {
    CharacterSpineModel* model = spineAnimation.get();
    if (isFreezing()) {
        speed_ = 0;
        if (model) model->setTimeScale(0);
        // An animation halted at speed 0 would not reach the completion that makes the fighter
        // ready, so the attack is ended here.
        stopAttack();
        return;
    }
    speed_ = kWalkSpeed;
    if (model) model->setTimeScale(BattleSession::timeScale());
}

void Character::applyEffectPassive(StatusEffectType effectSource, const EffectStat& effectStat) {
    if (EffectBehaviourPassive* fx = effectBehaviourPassive_.get()) fx->applyEffect(effectSource, effectStat);
    float s = 1.f;
    // Only fighters without a skill get enlarged effects, by asset id: 1001 gives 3, 1000 and 101
    // give 1.8, and 100 gives 1. The scale is applied to the whole container, so it covers the
    // effects already in it.
    if (characterAsset_ && !hasSkill()) s = characterAsset_->id > 1000 ? 3.f : characterAsset_->id > 100 ? 1.8f : 1.f;
    if (Engine::Transform* c = effectBehaviourContainer.get()) c->setLocalScale({s, s, s});
}

// The event type is ignored: the behaviour is asked whether the effect is active now, so starts
// and ends take the same path. The two buffs keep no flag and only have their stat recomputed.
void Character::onEffectActivationChanged(StatusEffectType kind, EffectEventType) {
    EffectBehaviourPassive* fx = effectBehaviourPassive_.get();
    const bool b = fx && fx->isEffectActivating(kind);
    switch (kind) {
    case StatusEffectType::Stun: isStunning_ = b; updateMovementSpeed(); break;
    case StatusEffectType::Poison: isPoison_ = b; break;
    case StatusEffectType::Burn: isBurning_ = b; break;
    case StatusEffectType::Frozen: isFrozen_ = b; updateMovementSpeed(); break;
    // `setInvincible` and `resetState` write the same flag, and the last write wins.
    case StatusEffectType::Shield: invincible_ = b; break;
    case StatusEffectType::Paralyze: isParalyze_ = b; updateMovementSpeed(); break;
    case StatusEffectType::AtkBuff: updateAttackPower(); break;
    case StatusEffectType::Bleed: isBleeding_ = b; break;
    case StatusEffectType::AtkSpeedBuff: updateAttackSpeed(); break;
    default: break;
    }
}

DamageCalc& Character::getDamageData(double dmg, bool critHit) const {
    DamageCalc& d = DamageCalc::make(dmg, elemental_);
    d.setIsCritical(critHit);
    d.updateDamageBuffCrit(critDamage_);
    d.updateDamageBuffSkill(damageBuffSkill_);
    d.updateDamageBuffElemental(damageBuffElemental_);
    return d;
}

namespace {
// Lets a null from the pooler through, so both callers can return the result unchecked.
CharacterProjectileModel* launched(CharacterProjectileModel* projectile, float lifeTime) {
    if (!projectile) return nullptr;
    projectile->setLifetime(lifeTime);
    if (auto* simulator = projectile->getComponent<VisualEffectSimulator>()) simulator->play();
    return projectile;
}
} // namespace

CharacterProjectileModel* Character::getExplosion(int skillIndex, float lifeTime, Engine::Vec3 targetPos) {
    ProjectilePooler* pooler = ProjectilePooler::instance();
    if (!hasOpponent() || !pooler) return nullptr;
    return launched(pooler->pullExplosion(this, skillIndex, targetPos), lifeTime);
}

CharacterProjectileModel* Character::getProjectileExplosion(int skillIndex, float lifeTime, Engine::Vec3 initPos,
                                                            Engine::Vec3 targetPos) {
    ProjectilePooler* pooler = ProjectilePooler::instance();
    if (!hasOpponent() || !pooler) return nullptr;
    return launched(pooler->pullBulletSkill(this, skillIndex, initPos, targetPos), lifeTime);
}

void Character::onTriggerSpineEventSkill() {
    // `currentSkillIndex_` starts at -1, so the explosion index is 0 until a derived class changes
    // it.
    getExplosion(currentSkillIndex_ + 1, getSkillDuration(currentSkillIndex_), getSkillTargetPosition());
}

Engine::Vec3 Character::getCenterPoint() const {
    return centerPoint ? centerPoint->position() : gameObject()->transform()->position();
}

Engine::Vec3 Character::getSkillTargetPosition() const {
    return centerPoint ? centerPoint->position() : gameObject()->transform()->position();
}

void Character::stopAttack() {
    // A dead fighter is left alone, since idling would replace its death animation.
    if (!isAlive_) return;
    isTargetInRange_ = false;
    isReady_ = true;
    if (CharacterSpineModel* model = spineAnimation.get()) model->playAnimIdle();
}

Engine::Sequence Character::battleSequence() {
    auto ready = [this] { return isAttackReady(); };
    auto repelledNow = [this] { return isRepelled(); };
    while (hasOpponent() && isAlive_) {
        // Walking and attacking can both finish without waiting, for instance when `canAttack` is
        // false. The frame check then forces a pause of one frame; without it the loop would spin
        // forever inside a single frame.
        const int64_t startFrame = Engine::Time::frameIndex();
        if (!ready()) co_await Engine::waitUntil(ready);
        if (repelledNow()) co_await Engine::waitWhile(repelledNow);
        co_await moveToTargetSequence();
        co_await attackSequence();
        if (Engine::Time::frameIndex() == startFrame) co_await Engine::nextFrame();
    }
}

Engine::Sequence Character::attackSequence() {
    // Checked again here because the walk may have taken many frames, in which the fighter can
    // have been stunned or lost its target.
    if (!canAttack() || isFreezing()) co_return;
    // Cleared before the attack starts, because without a model the completion runs inside the
    // call and sets the flag again. A full charge goes first; if neither attack is due, the flag
    // is put back.
    isReady_ = false;
    if (hasSkill() && skillTimePercent() >= 1.f) useSkill({});
    else if (getBattleTime() > nextAttackTime_) attackNormal({});
    else isReady_ = true;
    co_await Engine::nextFrame();
}

// The charge is emptied when the animation completes, not when it starts, so time gathered during
// the skill is dropped as well. The caller's `onComplete` runs last, when the fighter is ready
// again.
void Character::useSkill(std::function<void()> onComplete) {
    std::function<void()> done = [this] {
        skillTime_ = 0;
        stopAttack();
    };
    if (onComplete) done = [this, onComplete = std::move(onComplete)] {
        skillTime_ = 0;
        stopAttack();
        onComplete();
    };
    if (CharacterSpineModel* model = spineAnimation.get()) model->playAnimSkill(comingSkillIndex_, done);
    else done();
    // Follows the request to play, not the end of the animation; without a model the completion
    // has already run by now.
    onSkillUsed();
}

// This does not move `nextAttackTime_` on. The base only compares it and zeroes it in
// `resetState`, so the next swing's time has to be set by the derived class.
void Character::attackNormal(std::function<void()> onComplete) {
    // Without a caller's completion the callback holds only `this`: no allocation per swing.
    std::function<void()> done = [this] { stopAttack(); };
    if (onComplete) done = [this, onComplete = std::move(onComplete)] {
        stopAttack();
        onComplete();
    };
    if (CharacterSpineModel* model = spineAnimation.get()) model->playAnimAttack(done);
    else done();
}

// Damage falls on the animation's hit event, not at its end, so an attack cut short before that
// event deals none. An animation carrying both skill events triggers the skill twice.
void Character::onAnimationEvent(Engine::TrackEntry&, const std::string& eventName) {
    if (eventName == CharacterSpineModel::kEventAttackHit) attackTarget();
    else if (eventName == CharacterSpineModel::kEventSkill || eventName == CharacterSpineModel::kEventSkillHit)
        onTriggerSpineEventSkill();
}

void Character::repelled(OztCallback<bool> condition, float moveSpeed, std::function<void()> onComplete) {
    // A new push replaces the running one, whose `onComplete` is then not called.
    if (repelRoutine_) stopSequence(repelRoutine_);
    repelRoutine_ = startSequence(repelSequence(std::move(condition), moveSpeed, std::move(onComplete)));
}

Engine::Sequence Character::repelSequence(OztCallback<bool> condition, float moveSpeed,
                                          std::function<void()> onComplete) {
    isBeingRepelled_ = true;
    const CharacterSpineModel* model = spineAnimation.get();
    // Pushes against the facing side: a fighter facing left moves towards positive x. The
    // direction is fixed at the start, so turning midway does not bend the push.
    const float direction = model && model->currentFaceDirection() == FacingSide::Left ? 1.f : -1.f;
    float elapsed = 0;
    // The condition says when to stop, not when to go on. An empty one skips the push and goes
    // straight to the completion.
    while (condition && !condition()) {
        const float dt = getDeltaTime();
        Engine::Transform* t = gameObject()->transform();
        const Engine::Vec3 from = t->position();
        Engine::Vec3 p = from;
        p.x += direction * moveSpeed * dt;
        if (mayBePushedTo(from, p)) t->setPosition(p);
        // Counts refused steps too, so a fighter held by `mayBePushedTo` still reaches the limit.
        // A paused run adds 0.
        elapsed += dt;
        if (elapsed >= kMaxRepelSeconds) {
            Engine::Log::info("Character: push-back of " + gameObject()->name() + " stopped at its 3 s limit");
            break;
        }
        co_await RunClock::waitWhileBusy();
    }
    isBeingRepelled_ = false;
    repelRoutine_ = 0;
    if (onComplete) onComplete();
}

void Character::knockback() {
    CharacterSpineModel* model = spineAnimation.get();
    // A skill animation is not interrupted, so its completion still empties the charge.
    if (!isAlive_ || !model || model->isAnimatingSkill()) return;
    model->playAnimKnockBack({});
    auto knocking = [this] {
        const CharacterSpineModel* m = spineAnimation.get();
        return !m || !m->isCurrent(m->animKnockback);
    };
    // The knock-back replaces a running attack animation, whose completion would have made the
    // fighter ready: its end does it instead.
    repelled(knocking, 0.5f * speed_, [this] { stopAttack(); });
}

void Character::die(std::function<void()> callback) {
    // Stopping the sequences keeps a running push-back from reaching its own clean-up, so its two
    // fields are reset by hand.
    stopAllSequences();
    repelRoutine_ = 0;
    isBeingRepelled_ = false;
    setIsAlive(false);
    showProgressBar(false);
    // The caller's callback runs before the win check, so whatever it changes is already in place
    // when the battle is judged.
    auto done = [callback] {
        if (callback) callback();
        if (GcBattle* battle = GcBattle::instance()) battle->checkWinBattle();
    };
    if (CharacterSpineModel* model = spineAnimation.get()) model->playAnimDie(done);
    else done();
}

} // namespace Keldo
