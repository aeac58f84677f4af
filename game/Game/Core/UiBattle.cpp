/*
 * Drives two hit-point bars and a countdown from two sequences started together and from damage
 * events. The recording sequence waits on the run's clock, stores both sides' totals as the
 * divisors of later fractions, and then lets damage events redraw the bars. The countdown sequence
 * shares only that clock with it and never touches the bars. Without a run controller both
 * sequences end at once, so the bars are left as they were and no time limit applies.
 */
#include "Game/Core/UiBattle.h"

#include <cmath>
#include <string>

#include "Game/Core/Enemys/Enemy.h"
#include "Game/Core/GcBattle.h"
#include "Game/Core/GcVanto.h"
#include "Game/Core/RHero.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Keldo {

namespace {
// The cast drops the fraction, so 99.9 reads "99".
std::string wholeText(float value) { return std::to_string(int64_t(value)); }
} // namespace

// A clone must draw on its own widgets, so a new reference member needs a line here too.
void UiBattle::remapReferences(const Engine::CloneMap& map) {
    barHero = map.map(barHero);
    barEnemy = map.map(barEnemy);
    textHpHero = map.map(textHpHero);
    textHpEnemy = map.map(textHpEnemy);
    textDuration = map.map(textDuration);
}

// `value` is a fraction of the recorded total, not hit points: with a total of 400, 0.25 shows
// "100".
void UiBattle::setValueBarHero(float value) {
    if (Engine::Slider* s = barHero.get()) s->setValue(value);
    if (Engine::Text* t = textHpHero.get()) t->setText(wholeText(maxHpHero_ * value));
}

void UiBattle::setValueBarEnemy(float value) {
    if (Engine::Slider* s = barEnemy.get()) s->setValue(value);
    if (Engine::Text* t = textHpEnemy.get()) t->setText(wholeText(maxHpEnemy_ * value));
}

float UiBattle::sumHeroHp() {
    const GcBattle* battle = GcBattle::instance();
    float sum = 0;
    if (battle)
        for (const auto& hero : battle->listHero)
            if (hero) sum += hero->hp();
    return sum;
}

float UiBattle::sumEnemyHp() {
    const GcBattle* battle = GcBattle::instance();
    if (!battle) return 0;
    if (const Enemy* main = battle->mainEnemy()) return main->hp();
    float sum = 0;
    for (const auto& enemy : battle->listEnemy)
        if (const Enemy* e = enemy.get()) sum += e->hp();
    return sum;
}

void UiBattle::onStart() {
    // Reset before the sequence starts, because its loop condition reads this field.
    durationLeft_ = kDuration;
    if (Engine::Text* t = textDuration.get()) t->setText(wholeText(kDuration));
    startSequence(checkDurationBattle());
    startSequence(recordTotals());
}

void UiBattle::onEnable() {
    EventListenerExtensions::StartEventListener<OnHeroTakeDamageEvent>(this);
    EventListenerExtensions::StartEventListener<OnEnemyTakeDamageEvent>(this);
}

void UiBattle::onDisable() {
    EventListenerExtensions::StopEventListener<OnHeroTakeDamageEvent>(this);
    EventListenerExtensions::StopEventListener<OnEnemyTakeDamageEvent>(this);
}

Engine::Sequence UiBattle::recordTotals() {
    GcVanto* gc = GcVanto::instance();
    if (!gc) co_return;
    co_await gc->wait(1.f);
    maxHpHero_ = sumHeroHp();
    maxHpEnemy_ = sumEnemyHp();
    // Both totals must be stored before this point: damage events divide by them once the flag is
    // set, and the two calls below multiply by them for the texts.
    totalsKnown_ = true;
    setValueBarHero(1);
    setValueBarEnemy(1);
}

// A total of 0 (the first second, or a side that had nobody at 1 s) would divide by zero: the
// bar is left as it is.
void UiBattle::OnEvent(OnHeroTakeDamageEvent) {
    // With 400 recorded and 100 left the bar goes to 0.25.
    if (totalsKnown_ && maxHpHero_ > 0) setValueBarHero(sumHeroHp() / maxHpHero_);
}

void UiBattle::OnEvent(OnEnemyTakeDamageEvent) {
    if (totalsKnown_ && maxHpEnemy_ > 0) setValueBarEnemy(sumEnemyHp() / maxHpEnemy_);
}

Engine::Sequence UiBattle::checkDurationBattle() {
    GcVanto* gc = GcVanto::instance();
    if (!gc) {
        Engine::Log::warning("UiBattle: no run controller; the fight has no time limit");
        co_return;
    }
    // The controller can go while the sequence is suspended, so the reference is tested after each
    // wait before the clock is read.
    Engine::Ref<GcVanto> run(gc);
    auto fightEnded = [] {
        const GcBattle* battle = GcBattle::instance();
        return battle && battle->isEnd();
    };
    float last = gc->time();
    while (durationLeft_ > 0 && !fightEnded()) {
        co_await gc->waitWhilePausing();
        if (!run) co_return;
        // What the clock advanced since the last check: its ticks, at the game speed.
        const float now = run->time();
        // Only the clock's advance is taken off: from 10.0 to 10.5 the countdown drops from 120 to
        // 119.5. The label rounds up, so that still reads "120", and "0" appears only when no time
        // is left.
        durationLeft_ -= now - last;
        last = now;
        if (Engine::Text* t = textDuration.get()) t->setText(wholeText(std::max(0.f, std::ceil(durationLeft_))));
    }
    if (Engine::Text* t = textDuration.get()) t->setText(kClosingText);
    // The fight is asked again because it may have been decided in the same step that used up the
    // time; such a fight is not turned into a loss.
    if (durationLeft_ <= 0 && !fightEnded()) run->endGame(GameResult::Lose);
}

} // namespace Keldo
