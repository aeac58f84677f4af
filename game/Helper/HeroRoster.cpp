/*
 * Keeps the player's hero progress in preference-backed stores and computes costs and power from
 * it. init publishes the level and spare-card stores, then lateInit sorts the registry, collects
 * the owned heroes and publishes the formation; the static methods reach these stores through the
 * accessors that check for publication. Skins use a separate level store, while picked skins,
 * talents and unused cards go straight to PreferenceStore under keys built here. The cost and
 * power formulas are plain arithmetic, and only those given a hero or its id look up a level.
 */
#include "Helper/HeroRoster.h"

#include "AssetData/PersistenceAsset.h"
#include "ZorvFoundation/Utility/ListExtensions.h"
#include "engine/core/Assert.h"
#include "engine/core/Random.h"
#include "engine/store/PreferenceStore.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Keldo {

using Engine::PreferenceStore;

namespace {

// These prefixes name entries already saved on players' devices; with a changed prefix the old
// entries are no longer found and the defaults come back.
std::string pickedSkinKey(int heroId) { return "HeroPickedSkin#" + std::to_string(heroId); }
std::string heroTalentKey(int unlockLevel) { return "HeroTalentReached#" + std::to_string(unlockLevel); }
std::string unusedCardKey(int heroId) { return "HeroUnusedCard#" + std::to_string(heroId); }

std::vector<HeroAsset>& registryHeroes() { return PersistenceAsset::instance().listHero; }

} // namespace

HeroRoster::HeroRoster() : mPrefKey(PrefKeyFamily::HeroHelper) {}

void HeroRoster::init() {
    level_ = &mLevel;
    mLevel.init(defaultHeroIds(), kMaxHeroLevel, {mPrefKey});
    reserveCard_ = &mReserveCard;
    // The spare-card store is given the address of mLevel, so both must live in the same
    // long-lived object.
    mReserveCard.init(&mLevel, {});
}

// Needs init first, because getHeroLevel reads the published level store.
void HeroRoster::lateInit() {
    std::vector<HeroAsset>& heroes = registryHeroes();
    // Sorting comes before any pointer is taken: it moves the heroes within the vector, so a
    // pointer kept from earlier would then show a different hero. The stable sort keeps the
    // registry order within a grade.
    std::stable_sort(heroes.begin(), heroes.end(),
                     [](const HeroAsset& a, const HeroAsset& b) { return int(a.grade) < int(b.grade); });
    listHeroAssetOwned.clear();
    for (HeroAsset& hero : heroes)
        if (getHeroLevel(hero) > 0) listHeroAssetOwned.push_back(&hero);
    formation_ = &mFormation;
    mFormation.init(&HeroRoster::getHeroAsset, kFormationSlots, kFormationCount, {mPrefKey});
    // Runs after mFormation.init, which sets the getter and the keys it uses. Each formation gets
    // all twenty default ids, of which listSlottedAsset returns the first six.
    mFormation.setupDefault(defaultHeroIds());
}

LevelStore& HeroRoster::heroLevelStore() {
    KELDO_ASSERT(level_ != nullptr, "HeroRoster used before init");
    return *level_;
}

ReservedCards<HeroRoster>& HeroRoster::reservedCards() {
    KELDO_ASSERT(reserveCard_ != nullptr, "HeroRoster used before init");
    return *reserveCard_;
}

FormationSlots<HeroRoster, HeroAsset>& HeroRoster::heroFormation() {
    KELDO_ASSERT(formation_ != nullptr, "HeroRoster formation used before lateInit");
    return *formation_;
}

LevelStore& HeroRoster::skinStore() {
    // Allocated once and never freed, so the reference stays valid until the process ends.
    static LevelStore* const store = new LevelStore();
    return *store;
}

const std::vector<int>& HeroRoster::defaultHeroIds() {
    static const std::vector<int> ids = ListExtensions::range(1, 21, 1);
    return ids;
}

// The pointer leads into the registry's vector, so it holds only while that vector is neither
// reordered nor resized.
HeroAsset* HeroRoster::getHeroAsset(int id) {
    for (HeroAsset& hero : registryHeroes())
        if (hero.id == id) return &hero;
    return nullptr;
}

int HeroRoster::getHeroLevel(const HeroAsset& hero) { return heroLevelStore().getLevel(hero.id, 0); }

int HeroRoster::getRandomPlayerId() {
    const std::vector<HeroAsset>& heroes = registryHeroes();
    if (heroes.empty()) return 0;
    return heroes[std::size_t(Engine::Random::range(0, int(heroes.size())))].id;
}

int HeroRoster::getRandomHeroIdFromGrade(Grade grade) {
    std::vector<int> ids;
    for (const HeroAsset& hero : registryHeroes())
        if (hero.grade == grade) ids.push_back(hero.id);
    return ListExtensions::sampleOne(ids);
}

// The upper bound is exclusive: the result is 1 to 5, the same range getHeroPower accepts.
int HeroRoster::getRandomHeroProfession() { return Engine::Random::range(1, 6); }

float HeroRoster::getValueHeroSkill(const HeroAsset& hero, int skillIndex, int valueIndex) {
    const auto fail = [&] {
        throw std::out_of_range("hero " + std::to_string(hero.id) + " has no skill value " + std::to_string(valueIndex) +
                                " of skill " + std::to_string(skillIndex));
    };
    // fail always throws, so the skill index is proven before it is used to reach the value list.
    if (skillIndex < 0 || std::size_t(skillIndex) >= hero.listSkill.size()) fail();
    const std::vector<ValueFormation>& values = hero.listSkill[std::size_t(skillIndex)].valueFormation.listValue;
    if (valueIndex < 0 || std::size_t(valueIndex) >= values.size()) fail();
    return values[std::size_t(valueIndex)].value;
}

std::string HeroRoster::getStringProfession(Profession profession) {
    return profession == Profession::None ? std::string() : std::string(enumName(profession));
}

std::string HeroRoster::getQualityGradeName(Grade grade) { return std::string(enumName(grade)); }

// An effect that is not listed here, including one added to the enum later, counts as no debuff.
bool HeroRoster::isHeroDebuffEffect(StatusEffectType effect) {
    switch (effect) {
    case StatusEffectType::Stun:
    case StatusEffectType::Poison:
    case StatusEffectType::Burn:
    case StatusEffectType::Frozen:
    case StatusEffectType::Knockback:
    case StatusEffectType::Paralyze:
    case StatusEffectType::Bleed: return true;
    default: return false;
    }
}

// Only flips the setting; listHeroAssetOwned keeps its order.
void HeroRoster::switchSorting() {
    sorting = sorting == HeroSorting::Grade ? HeroSorting::Level : HeroSorting::Grade;
}

int64_t HeroRoster::getLevelUpgradeGoldPrice(int heroLevel) {
    if (heroLevel <= 0) return 0;
    // 500 < 2^9, so every shift below 54 fits in 63 bits.
    if (heroLevel - 1 >= 54) return std::numeric_limits<int64_t>::max();
    // Level 1 costs 500 and level 3 costs 500 << 2 = 2000. Level 54 is the last one computed by
    // shifting.
    return int64_t(500) << (heroLevel - 1);
}

bool HeroRoster::isLevelUpgradeGoldAffordable(int heroLevel, int64_t coins) {
    return getLevelUpgradeGoldPrice(heroLevel) <= coins;
}

// Level 3 costs 12 cards; a hero not owned is at level 0 and costs 1 instead of 0.
int HeroRoster::getUpgradeCardCost(int heroId) { return std::max(4 * heroLevelStore().getLevel(heroId, 0), 1); }

int HeroRoster::getUpgradeCardCost(const HeroAsset& hero) { return getUpgradeCardCost(hero.id); }

int HeroRoster::getUpgradeCardCost(Grade grade, int level) { return (2 - int(grade)) * level; }

int HeroRoster::getUpgradeCardCostByLevel(int level) { return level; }

// Rare, Epic and Legendary multiply the base by the grade's numeric value, and other grades pay
// the plain 500. With level + 1 as the factor, a Common hero costs 500 at level 0 and 2000 at
// level 3.
int HeroRoster::getUpgradeGoldCost(Grade grade, int level) {
    const bool graded = grade == Grade::Rare || grade == Grade::Epic || grade == Grade::Legendary;
    return (graded ? 500 * int(grade) : 500) * (level + 1);
}

int HeroRoster::getUpgradeGoldCostByLevel(int level) {
    // This base stays in use above level 8. The total does not rise steadily: level 0 costs 15000,
    // level 2 costs 3000, level 8 costs 27000 and level 9 costs 50000.
    int base = 5000;
    if (level <= 0)
        base = 15000;
    else if (level <= 2)
        base = 1000;
    else if (level <= 5)
        base = 1500;
    else if (level <= 8)
        base = 3000;
    return base * (level + 1);
}

// Indexes 0, 1, 2 and 3 give levels 1, 4, 8 and 12.
int HeroRoster::getLevelForLevelUpgrade(int upgradeIndex) { return upgradeIndex == 0 ? 1 : 4 * upgradeIndex; }

int HeroRoster::getPriceDiamond(Grade grade) {
    switch (grade) {
    case Grade::Common: return 10;
    case Grade::Rare: return 20;
    case Grade::Epic: return 40;
    case Grade::Legendary: return 80;
    default: return 500;
    }
}

// Index 0 gives level 5 and index 1 gives 10; a negative index also gives 5.
int HeroRoster::getUnlockLevelForTalent(int talentIndex) { return std::max(5 * talentIndex + 5, 5); }

BuffValue HeroRoster::getBuffValueByLevel(const HeroAsset& hero) { return {0.f, 0.1f * float(getHeroLevel(hero))}; }

// Each level above 1 adds 30% of the base attack, not compounded, and the fraction is dropped: 100
// attack gives 130 at level 2.
int HeroRoster::getAttackPowerByLevel(float attack, int level) {
    return int(double(attack) * (1.0 + 0.3 * double(level - 1)));
}

// A tenth of the hp plus attack and defense, truncated: 50 attack, 30 defense and 200 hp give 100.
// A profession outside 1 to 5 gives 0.
int HeroRoster::getHeroPower(Profession profession, float attack, float defense, float hp) {
    if (int(profession) < 1 || int(profession) > 5) return 0;
    const float attackDefense = attack + defense;
    return int(double(hp) * 0.1 + double(attackDefense));
}

// Counts the base attack alone, unlike getHeroPower; a missing asset or attack stat gives 0.
int HeroRoster::calculateHeroPower(const RHero& hero) {
    if (hero.heroAsset == nullptr) return 0;
    const BuffValue* attack = hero.heroAsset->mapBaseStat.find(StatType::Atk);
    return attack == nullptr ? 0 : int(attack->value);
}

// Hero 12 with skin 3 becomes 123, which extractSkinInfo splits back into 12 and 3. The skin
// number must stay within 0 to 9, as a larger one would carry into the hero id.
int HeroRoster::buildSkinLevelId(int heroId, int skinNumber) { return heroId * 10 + skinNumber; }

Pair<int> HeroRoster::extractSkinInfo(int skinId) { return {skinId / 10, skinId % 10}; }

bool HeroRoster::isSkinUnlocked(int heroId, int skinNumber) {
    return skinStore().getLevel(buildSkinLevelId(heroId, skinNumber), 0) > 0;
}

// Level 1 serves as the unlocked mark, since isSkinUnlocked tests for a level above 0.
void HeroRoster::setSkinUnlocked(int heroId, int skinNumber) { skinStore().setLevel(buildSkinLevelId(heroId, skinNumber), 1); }

void HeroRoster::setSkinUnlocked(int skinId) {
    Pair<int> info = extractSkinInfo(skinId);
    setSkinUnlocked(info.value1, info.value2);
}

int HeroRoster::getPickedUpSkin(int heroId) { return PreferenceStore::getInt(pickedSkinKey(heroId), 1); }

// Stores the number as given; whether that skin is unlocked is a separate question for
// isSkinUnlocked.
void HeroRoster::setPickedUpSkin(int heroId, int skinNumber) {
    PreferenceStore::setInt(pickedSkinKey(heroId), skinNumber);
    PreferenceStore::save();
}

bool HeroRoster::isSkinPickedUp(int heroId, int skinNumber) { return getPickedUpSkin(heroId) == skinNumber; }

void HeroRoster::setHeroTalentUnlock(int unlockLevel) {
    PreferenceStore::setBool(heroTalentKey(unlockLevel), true);
    PreferenceStore::save();
}

bool HeroRoster::isHeroTalentUnlocked(int unlockLevel) { return PreferenceStore::getBool(heroTalentKey(unlockLevel), false); }

BuffHolder HeroRoster::buildHeroTalentBuff() { return BuffHolder(); }

void HeroRoster::getHeroTalentBuff(BuffHolder&) {}

BuffHolder HeroRoster::getPlayerBuff() { return BuffHolder(); }

int HeroRoster::getUnusedCardCount(int heroId) { return PreferenceStore::getInt(unusedCardKey(heroId), 0); }

// The amount is added to the stored count, so a negative one takes cards away.
void HeroRoster::updateUnusedCard(int heroId, int amount) {
    PreferenceStore::setInt(unusedCardKey(heroId), getUnusedCardCount(heroId) + amount);
    PreferenceStore::save();
}

} // namespace Keldo
