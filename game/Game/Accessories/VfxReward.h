#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenSequence.h"

namespace Keldo::Engine {
class Image;
class Text;
class GameObject;
}

namespace Keldo {

struct BonusCardAsset;
struct HeroAsset;
struct MagicCardAsset;

// One reward popping up and flying to where it goes, switched on by MetaShowVfxReward for each
// reward: setData(id), then showVfx(from, to, callback).
//
// The card flight (hero, magic and bonus cards): the effect scales in over 0.5 s, rests 0.5 s,
// then flies 0.6 s to toPos in an arc, shrinking; 1.6 s in all. The callback runs once at its
// very end, just before the object is switched off; if the object is switched off earlier, the
// callback runs then, so the card it carries is never lost.
class VfxReward : public Engine::Component {
public:
    static constexpr float kFlightTime = 0.6f;

    Engine::Ref<Engine::Transform> move; // the travelling part
    Engine::Ref<Engine::Transform> jump; // a child of move: its height makes the arc

    virtual void setData(int id) = 0;
    virtual void showVfx(Engine::Vec3 fromPos, Engine::Vec3 toPos, std::function<void()> callback);

    // True from showVfx until the effect has delivered and switched itself off.
    bool isShowing() const { return showing_; }

    void onDisable() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    VfxReward() = default;
    VfxReward(const VfxReward& other) : Engine::Component(other), move(other.move), jump(other.jump) {}
    // Runs the held callback, once.
    void deliver();
    void finish();

    std::function<void()> pending_;
    bool showing_ = false;
    Engine::TweenSequence flight_;
};

// Coins: the whole amount is credited to the run player when the effect starts; the coin
// counter flies its icons from fromPos and shows the new total when they land, then the
// callback runs. toPos is not used. The amount text rises and the effect switches itself off.
class VfxCoin : public VfxReward {
public:
    KELDO_CLONEABLE(VfxCoin)
    VfxCoin() = default;

    static constexpr const char* kAmountPrefix = "+";
    static constexpr const char* kAmountSuffix = "";

    Engine::Ref<Engine::Text> textCoinValue;
    int amount = 0;

    void setData(int id) override;
    void showVfx(Engine::Vec3 fromPos, Engine::Vec3 toPos, std::function<void()> callback) override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    VfxCoin(const VfxCoin&) = default;
};

// Diamonds, as coins (no gain bonus), into the diamond counter.
class VfxDiamond : public VfxReward {
public:
    KELDO_CLONEABLE(VfxDiamond)
    VfxDiamond() = default;

    static constexpr float kTextRiseTime = 1.f;

    Engine::Ref<Engine::Text> textCoinValue;
    int amount = 0;

    void setData(int id) override;
    void showVfx(Engine::Vec3 fromPos, Engine::Vec3 toPos, std::function<void()> callback) override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    VfxDiamond(const VfxDiamond&) = default;
};

// A hero card with the star count the run holds it at (1 when not held).
class VfxHeroCard : public VfxReward {
public:
    KELDO_CLONEABLE(VfxHeroCard)
    VfxHeroCard() = default;

    Engine::Ref<Engine::Image> imageFrame, ribbon, icon, elemental, profession;
    Engine::Ref<Engine::Text> textName, textPower;
    std::vector<Engine::Ref<Engine::GameObject>> listStar;
    const HeroAsset* heroAsset = nullptr;

    void setData(int id) override;
    int shownStars() const;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    VfxHeroCard(const VfxHeroCard&) = default;
};

// A magic card with its effect text at the level the run holds it at (1 when not held).
class VfxMagicCard : public VfxReward {
public:
    KELDO_CLONEABLE(VfxMagicCard)
    VfxMagicCard() = default;

    Engine::Ref<Engine::Image> imageFrame, ribbon, icon;
    Engine::Ref<Engine::Text> textName, textContent;
    std::vector<Engine::Ref<Engine::GameObject>> listStar;
    const MagicCardAsset* magicCardAsset = nullptr;

    void setData(int id) override;
    int shownStars() const;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    VfxMagicCard(const VfxMagicCard&) = default;
};

class VfxBonusCard : public VfxReward {
public:
    KELDO_CLONEABLE(VfxBonusCard)
    VfxBonusCard() = default;

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> textName, textDescription;
    const BonusCardAsset* bonusCardAsset = nullptr;

    void setData(int id) override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    VfxBonusCard(const VfxBonusCard&) = default;
};

// The discount card lifting and growing, then back (2 s); then the action runs and the effect
// object is destroyed.
class VfxBonusDiscountCard : public Engine::Component {
public:
    KELDO_CLONEABLE(VfxBonusDiscountCard)
    VfxBonusDiscountCard() = default;

    Engine::Ref<Engine::GameObject> cardDiscount;

    void startAnim(std::function<void()> action);
    void remapReferences(const Engine::CloneMap& map) override { cardDiscount = map.map(cardDiscount); }

protected:
    VfxBonusDiscountCard(const VfxBonusDiscountCard&) = default;
};

} // namespace Keldo
