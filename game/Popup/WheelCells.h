/*
 * Declares the cells that the run's wheel, spin, tower and fate popups are made of. They are
 * components holding references to their child images and texts, plus the state a popup reads back
 * through getters, such as the reward, stage or fate. A popup fills a cell with setData and then
 * reads the result; the cells pay nothing out themselves. Spin slots share a base class, so a
 * wheel can treat them alike while each kind adds its own pictures.
 */
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AssetData/BattleEnums.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class Image;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

class RHero;
class RMagicCard;
struct FateAsset;

// A tile of the power wheel: gold, gems, a hero or a magic card.
class ILvWheel : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvWheel)
    ILvWheel() = default;

    // The kind that setData compares with; any other string is taken as gems.
    static constexpr const char* kGoldKey = "gold";

    // These references may be unset: the setters test each one before using it.
    Engine::Ref<Engine::Transform> markerEnergy, markerClaimed;
    Engine::Ref<Engine::Image> markerHighlight, iconProfession, iconElemental, icon, frameGrade, gold, gem;
    Engine::Ref<Engine::GameObject> professionContainer;

    void setData(const std::string& kind, int amount);
    void setData(std::shared_ptr<RMagicCard> card);
    void setData(std::shared_ptr<RHero> hero);
    void setHasEnergy(bool on);
    void setActiveMarkerClaim();
    // Sets the flag alone; the claimed marker is shown separately through setActiveMarkerClaim.
    void setTileClaimed(bool claimed) { hasBeenClaim_ = claimed; }
    void fadeInMarkerHighlight();
    void fadeOutMarkerHighlight();
    // None of the setData overloads changes this flag, so a tile reports itself empty until it is
    // told otherwise here.
    void setEmptyTile(bool empty) { emptyTile_ = empty; }
    bool getEmptyTile() const { return emptyTile_; }

    bool hasBeenClaim() const { return hasBeenClaim_; }
    int goldAmount() const { return goldAmount_; }
    int gemAmount() const { return gemAmount_; }
    bool hasEnergy() const { return hasEnergy_; }
    const std::shared_ptr<RHero>& heroReward() const { return heroReward_; }
    const std::shared_ptr<RMagicCard>& magicCardReward() const { return magicCardReward_; }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvWheel(const ILvWheel&) = default;

private:
    bool hasBeenClaim_ = false, hasEnergy_ = false, emptyTile_ = true;
    // Both start at 0 and are written one at a time, by the amount overload of setData.
    int goldAmount_ = 0, gemAmount_ = 0;
    // Shared with whoever supplied the reward, so a change made to the hero or card elsewhere is
    // seen here too.
    std::shared_ptr<RHero> heroReward_;
    std::shared_ptr<RMagicCard> magicCardReward_;
};

// A slot of the gold-spin wheel: a value of a run reward.
class ILvItemGoldSpin : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvItemGoldSpin)
    ILvItemGoldSpin() = default;

    // The overrides call this first, so value and reward are stored even when they find no offer
    // to show.
    virtual void setData(int value, RewardTypeInGame reward) {
        value_ = value;
        reward_ = reward;
    }
    int value() const { return value_; }
    RewardTypeInGame reward() const { return reward_; }

protected:
    ILvItemGoldSpin(const ILvItemGoldSpin&) = default;

private:
    int value_ = 0;
    // Value-initialised, so it reads as the enum's zero value until setData runs.
    RewardTypeInGame reward_{};
};

// A slot that shows its value as a plain number; the reward kind is stored but does not change the
// text.
class ItemCoinDiamonSpin : public ILvItemGoldSpin {
public:
    KELDO_CLONEABLE(ItemCoinDiamonSpin)
    ItemCoinDiamonSpin() = default;
    Engine::Ref<Engine::Text> textValue;
    void setData(int value, RewardTypeInGame reward) override;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ItemCoinDiamonSpin(const ItemCoinDiamonSpin&) = default;
};

// A hero offer (one weighted draw); its stars up to the offered star, the newest blinking.
class ItemHero : public ILvItemGoldSpin {
public:
    KELDO_CLONEABLE(ItemHero)
    ItemHero() = default;
    // Frame sprite by grade; a grade missing from the map leaves the frame's sprite unchanged.
    std::map<Grade, std::string> mapFrame;
    Engine::Ref<Engine::Image> frame, preview, profession, elemental;
    // Ordered from the first star up, since the stars are lit by index.
    std::vector<Engine::Ref<Engine::Image>> listStar;
    // The offer drawn by setData, or null when there was none; a reader has to check it.
    std::shared_ptr<RHero> hero;
    void setData(int value, RewardTypeInGame reward) override;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ItemHero(const ItemHero&) = default;
};

// A magic-card offer, drawn like ItemHero's but without element and profession; the lit stars
// follow the card's starCount.
class ItemMagic : public ILvItemGoldSpin {
public:
    KELDO_CLONEABLE(ItemMagic)
    ItemMagic() = default;
    std::map<Grade, std::string> mapFrame;
    Engine::Ref<Engine::Image> frame, preview;
    std::vector<Engine::Ref<Engine::Image>> listStar;
    // The drawn card itself, null when none was available.
    std::shared_ptr<RMagicCard> starHolder;
    void setData(int value, RewardTypeInGame reward) override;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ItemMagic(const ItemMagic&) = default;
};

// One list of names and values feeds the enum macro. TrampolineData::getDescription has a case for
// each entry, so a new one needs a text there too.
#define KELDO_TRAMPOLINE_TYPE_LIST(X) X(NormalJump, 0) X(JumpToCamp, 1) X(Sacrifice, 2) X(JumpNBonus, 3)
KELDO_DATA_ENUM(TrampolineType, KELDO_TRAMPOLINE_TYPE_LIST)

// The action of one trampoline of the tower climb.
struct TrampolineData {
    TrampolineType type = TrampolineType::NormalJump;
    // The description uses it for NormalJump alone, but ILvTrampoline::setData adds it to the
    // stage whatever the type is.
    int jumpingRange = 0;
    float successRate = 0.f;

    std::string getDescription() const;
};

// A trampoline of the tower climb: three per stage.
class ILvTrampoline : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvTrampoline)
    ILvTrampoline() = default;

    TrampolineData actionData;
    Engine::Ref<Engine::GameObject> markerGlow;

    // Takes the trampoline's zero-based position over all stages, three to a stage, and copies
    // from actionData, so later changes to actionData need another call.
    void setData(int index);
    void setActiveMarkerGlow(bool on);
    int getStage() const { return stage_; }
    int getStagesCanJump() const { return stagesCanJump_; }
    float getRateSuccess() const { return rateSuccess_; }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvTrampoline(const ILvTrampoline&) = default;

private:
    // Both are 0 until setData runs; after that stages count from 1.
    int stagesCanJump_ = 0, stage_ = 0;
    float rateSuccess_ = 0.f;
};

// Keeps the stage a climber stands on and does no moving itself; it starts at 0, one below the
// first trampoline stage.
class CharacterClimbing : public Engine::Component {
public:
    KELDO_CLONEABLE(CharacterClimbing)
    CharacterClimbing() = default;
    int currentStage() const { return currentStage_; }
    void setStage(int stage) { currentStage_ = stage; }

protected:
    CharacterClimbing(const CharacterClimbing&) = default;

private:
    int currentStage_ = 0;
};

// Shows one fate's icon and remembers which fate it stands for.
class ILvFate : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvFate)
    ILvFate() = default;
    Engine::Ref<Engine::Image> icon;
    void setData(const FateAsset* fate);
    const FateAsset* fateAsset() const { return fate_; }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvFate(const ILvFate&) = default;

private:
    // Borrowed, not owned: the asset has to outlive the cell's use of it.
    const FateAsset* fate_ = nullptr;
};

} // namespace Keldo
