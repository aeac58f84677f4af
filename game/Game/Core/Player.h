#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AssetData/BattleEnums.h"
#include "AssetData/MagicCardAsset.h"
#include "Game/Core/Buff/BuffHolder.h"
#include "Game/Core/Buff/MagicCardBuff.h"
#include "Game/Core/RHero.h"
#include "Game/Core/RMagicCard.h"
#include "ZorvFoundation/Utility/WeightedRandomizer.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Keldo {

class UserProfile;

// The state of a player inside one run: at most 6 heroes (one per hero asset), at most 6
// different magic cards with their stars, the buffs on the run's heroes and enemies, the element
// and profession synergies of the held heroes, and the run's own coins and diamonds. Nothing of
// it is stored. Records are shared so that the events and the inventory can point at the very
// record held.
class Player : public Engine::Component {
public:
    KELDO_CLONEABLE(Player)
    Player() = default;

    static constexpr int kMaxHeroes = 6;
    static constexpr int kMaxMagicCards = 6;
    static constexpr int kMaxHeroStar = 3;
    static constexpr int kMaxCardStar = 5;

    void onCreate() override;

    // Currencies. A spend (negative amount) larger than the balance is refused: false and nothing
    // changes. Gains of coins are raised by the coin gain bonus (percent of the (Coin,
    // ResourceGain) buff); spending is not.
    bool updateCoin(float amount, bool willAlsoUpdateUi);
    bool updateGem(float amount, bool willAlsoUpdateUi);
    // Refreshes both in-run counters.
    void refreshCurrencyUi() const;
    float coinGainBonus() const;
    int currencyCoinInt() const { return currencyCoinInt_; }
    int currencyDiamondInt() const { return currencyDiamondInt_; }
    int currencyFateCard() const { return currencyFateCard_; }
    float currencyCoin() const { return currencyCoin_; }

    // Heroes.
    std::vector<std::shared_ptr<RHero>> listHero;
    // Takes a hero on the main player: a held copy's star rises, a new hero joins while fewer
    // than 6 are held, else the release popup is queued. With checkRunVfx the hero card flies
    // to its preview first, from `from` (the tile, popup or cell giving it, in the UI's space).
    // The caps are checked again when it lands.
    void checkToAddToListHero(std::shared_ptr<RHero> hero, bool checkRunVfx, Engine::Vec3 from = {});
    void onPurchasedHero(std::shared_ptr<RHero> newHero);
    void onRemoveHero(const RHero& hero);
    void updateListHero(std::vector<std::shared_ptr<RHero>> newListHero);
    RHero* findHero(int heroAssetId) const;

    // Magic cards.
    std::vector<std::shared_ptr<RMagicCard>> listCardStarHolder;
    void checkToAddMagicCard(std::shared_ptr<RMagicCard> card, bool checkRunVfx, Engine::Vec3 from = {});
    void addMagicCard(std::shared_ptr<RMagicCard> card);
    void removeMagicCard(const RMagicCard& card);
    // The star count of the held card of that asset; 0 when it is not held.
    int getCardStar(const MagicCardAsset& card) const;
    RMagicCard* findCard(const MagicCardAsset* asset) const;

    // Buffs.
    BuffHolder outterBuff;
    BuffHolder innerBuff;
    MagicCardBuff magicCardBuff;
    void updateInnerBuff(const BuffHolder& buff) { innerBuff.stack(buff); }
    BuffValue getBuffValue(BuffEntity entity, StatType stat) const;
    BuffValue getBuffValue(const BuffTarget& target) const { return getBuffValue(target.entity, target.stat); }
    BuffValue getBuffValueMagicCard(BuffEntity entity, StatType stat, MagicCardId cardId, ElementType elemental) const;
    BuffValue getBuffValueMagicCard(const MagicCardAsset& card) const;
    BuffValue getCombineBuffValueElemental(BuffEntity entity, StatType stat, ElementType elemental) const;
    BuffValue getCombineBuffValueProfession(BuffEntity entity, StatType stat, Profession profession) const;
    void updateCardBuff();

    BuffValue getHeroAttackBuff(ElementType e, Profession p) const { return heroBuff(StatType::Atk, e, p, true); }
    BuffValue getHeroDefenseBuff(ElementType e, Profession p) const { return heroBuff(StatType::Def, e, p, true); }
    BuffValue getHeroMaxHpBuff(ElementType e, Profession p) const { return heroBuff(StatType::Hp, e, p, true); }
    BuffValue getHeroAttackSpeedBuff(ElementType e, Profession p) const { return heroBuff(StatType::AtkSpeed, e, p, false); }
    BuffValue getHeroAttackRangeBuff(ElementType e, Profession p) const { return heroBuff(StatType::AtkRange, e, p, false); }
    BuffValue getHeroCritRateBuff(ElementType e, Profession p) const { return heroBuff(StatType::CritRate, e, p, false); }
    BuffValue getHeroCritDamageBuff(ElementType e, Profession p) const { return heroBuff(StatType::CritDamage, e, p, false); }
    BuffValue getHeroDurationBuff(ElementType e, Profession p) const { return heroBuff(StatType::Duration, e, p, false); }
    BuffValue getHeroIntervalBuff(ElementType e, Profession p) const { return heroBuff(StatType::Interval, e, p, false); }
    BuffValue getHeroMoveSpeedBuff(ElementType e, Profession p) const { return heroBuff(StatType::MovSpeed, e, p, false); }
    BuffValue getHeroPenetrationBuff(ElementType e, Profession p) const { return heroBuff(StatType::Penetration, e, p, false); }
    BuffValue getHeroRecoveryBuff(ElementType e, Profession p) const { return heroBuff(StatType::Recovery, e, p, false); }
    BuffValue getHeroLifeStealBuff(ElementType e, Profession p) const { return heroBuff(StatType::LifeSteal, e, p, false); }
    BuffValue getHeroTrueDamageBuff(ElementType e, Profession p) const { return heroBuff(StatType::TrueDmg, e, p, false); }

    // Synergies: hero counts per element and profession (in the order first joined) and totals.
    const std::vector<std::pair<ElementType, int>>& mapHeroCountElemental() const { return mapHeroCountElemental_; }
    const std::vector<std::pair<Profession, int>>& mapHeroCountProfession() const { return mapHeroCountProfession_; }
    const std::map<std::string, BuffValue>& mapBuffValueCombine() const { return mapBuffValueCombine_; }
    void buildMapBuffValueCombine();

    // Offers: up to `amount` new records, a grade drawn by weight, then an asset of it not drawn
    // yet, at star 1 or one above the held copy (none at the star cap).
    std::vector<std::shared_ptr<RHero>> getListHeroStatusAvailable(int amount,
                                                                   const WeightedRandomizer<Grade>* summonRate = nullptr);
    std::vector<std::shared_ptr<RMagicCard>> getListMagicCardAvailable(int amount);

    bool isMain() const;
    void setData(UserProfile* user);
    virtual void buildOuterBuff();

protected:
    Player(const Player& other);

private:
    BuffValue heroBuff(StatType stat, ElementType e, Profession p, bool withAtkDefHp) const;
    void updateMapHeroCountElemental(ElementType e, int delta);
    void updateMapHeroCountProfession(Profession p, int delta);
    void addCombineBuffValue(const std::string& key, float value, bool isPercentage);
    void applyCurrency(float& exact, int& shown, float amount);

    int currencyCoinInt_ = 0;
    int currencyDiamondInt_ = 0;
    int currencyFateCard_ = 0;
    UserProfile* user_ = nullptr;
    float currencyCoin_ = 0.f;
    float currencyDiamond_ = 0.f;
    std::vector<std::pair<ElementType, int>> mapHeroCountElemental_;
    std::vector<std::pair<Profession, int>> mapHeroCountProfession_;
    std::map<std::string, BuffValue> mapBuffValueCombine_;
};

} // namespace Keldo
