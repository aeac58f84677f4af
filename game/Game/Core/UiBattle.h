#pragma once
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"

namespace Keldo {

namespace Engine {
class Slider;
class Text;
}

// The fight's two total-HP bars and its time limit, on the battle canvas of one fight.
//
// When it starts, the countdown begins at 120 game seconds, and 1 game second later the totals
// of both sides are recorded once and the bars set full. Each hit on a side sets that side's bar
// to its current total over the recorded one (heals show at the next hit); until the totals are
// known the bars stay full. The countdown runs on the game clock: it stands still while the run
// is paused and runs faster at a higher game speed. A fight decided before the limit stops it;
// a fight still undecided when it reaches 0 ends the run as lost.
class UiBattle : public Engine::Component,
                 public IEventListener<OnHeroTakeDamageEvent>,
                 public IEventListener<OnEnemyTakeDamageEvent> {
public:
    KELDO_CLONEABLE(UiBattle)
    UiBattle() = default;

    static constexpr float kDuration = 120.f;
    static constexpr const char* kClosingText = "--";

    Engine::Ref<Engine::Slider> barHero;
    Engine::Ref<Engine::Slider> barEnemy;
    Engine::Ref<Engine::Text> textHpHero;
    Engine::Ref<Engine::Text> textHpEnemy;
    Engine::Ref<Engine::Text> textDuration;

    void setValueBarHero(float value);
    void setValueBarEnemy(float value);
    // The hit points of the fight's heroes, and of its main enemy alone when it has one (else of
    // every enemy of the fight).
    static float sumHeroHp();
    static float sumEnemyHp();

    float maxHpHero() const { return maxHpHero_; }
    float maxHpEnemy() const { return maxHpEnemy_; }
    float durationLeft() const { return durationLeft_; }
    bool totalsKnown() const { return totalsKnown_; }

    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnHeroTakeDamageEvent e) override;
    void OnEvent(OnEnemyTakeDamageEvent e) override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiBattle(const UiBattle&) = default;

private:
    Engine::Sequence checkDurationBattle();
    Engine::Sequence recordTotals();

    float maxHpHero_ = 0;
    float maxHpEnemy_ = 0;
    float durationLeft_ = kDuration;
    bool totalsKnown_ = false;
};

} // namespace Keldo
