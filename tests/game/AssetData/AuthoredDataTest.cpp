/*
 * Loads the game data once for the suite and holds it against rules written out as literals,
 * tables and small predicates. The fixture owns the loaded registry and hands it out as const, so
 * no test can change what another reads. Its lookups return a pointer into the registry or null,
 * which the tests check before they read through it. ASSERT is used where later lines depend on
 * the value, EXPECT where the test can go on and report further entries. Several tests gather what
 * they meet in a set or map and compare that with the whole enumeration after the loop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AssetData/DataCheck.h"
#include "AssetData/PersistenceAsset.h"

// Checks the game data of the repository against what the game reads from it: the ids the code
// asks for, the references between tables, the board layouts the run relies on and the skill
// values each hero class reads.

using namespace Keldo;

namespace {

// Tiles of the board templates: every round asset names an event for each of its tiles.
constexpr std::size_t kNormalRoundTiles = 20;
// The roundBoss flag of a round picks between the two counts, so a boss round with 20 events fails
// just as a normal round with 16 does.
constexpr std::size_t kBossRoundTiles = 16;
// Bounds two checks in different ways: a skill's Count must stay below it, so 5 is the highest
// that passes, while a synergy tier may ask for all 6 heroes.
constexpr int kPartySize = 6;

// gtest builds a new fixture object for each test but runs the suite-level set-up once, so the
// registry is a static member and the load is paid for once. The lookups scan from the front and
// return the first match, so a second entry with the same id stays hidden from them.
class AuthoredData : public ::testing::Test {
protected:
    // release() gives up the ownership that load() returned. From here registry_ is the only
    // owner, and TearDownTestSuite has to delete it.
    static void SetUpTestSuite() { registry_ = PersistenceAsset::load(PersistenceAsset::defaultFolder()).release(); }
    static void TearDownTestSuite() {
        // Every pointer a lookup returned points into this object and dies with it, so none may be
        // kept beyond the suite.
        delete registry_;
        registry_ = nullptr;
    }
    // Dereferences registry_ unchecked, so it may be called only between suite set-up and
    // tear-down, not from a static initializer.
    static const PersistenceAsset& data() { return *registry_; }

    // Null means that no hero has the id. The pointer refers to the element inside listHero, not
    // to a copy.
    static const HeroAsset* hero(int id) {
        for (const auto& asset : data().listHero)
            if (asset.id == id) return &asset;
        return nullptr;
    }
    static const EnemyAsset* enemy(int id) {
        for (const auto& asset : data().listEnemy)
            if (asset.id == id) return &asset;
        return nullptr;
    }
    static const RelicAsset* relic(int id) {
        for (const auto& asset : data().listRelic)
            if (asset.id == id) return &asset;
        return nullptr;
    }
    // This list holds its entries by pointer, hence the get(). Ownership stays with the list, so
    // callers must not delete the result.
    static const ProductPackageAsset* product(PackageType type) {
        for (const auto& asset : data().listProductPackage)
            if (asset->packageType == type) return asset.get();
        return nullptr;
    }

private:
    // Static, so that all fixture objects share one registry; inline, so that the definition can
    // stand in the class. Being private, it can be reached from the test bodies only through
    // data() and the lookups.
    static inline PersistenceAsset* registry_ = nullptr;
};

std::string name(TileEventType type) { return std::string(enumName(type)); }

// What a skill value means to the class that reads it.
enum class Kind { Factor, Fraction, Seconds, Count };

// The position in values is the index into the skill's value list, so order matters: {Factor,
// Seconds} wants value 0 above 0 and value 1 above 0 and at most 10. Data may hold more values
// than the row lists; the extra ones are not looked at.
struct HeroClassCase {
    int heroId;
    // Used only as a label in failure messages; nothing compares it with the data.
    const char* heroClass; // the class on the hero's template
    std::vector<Kind> values; // skill 0's values by index, as the class (or its explosion kind) reads them
};

// The fourteen skill classes, the two heroes whose explosions are the Kaizen and Mirko kinds, and
// the plain fighters, whose base skill reads value 0 only.
const HeroClassCase kHeroClasses[] = {
    {1, "HeroKingmane", {Kind::Fraction, Kind::Seconds}},
    {2, "HeroShiori", {Kind::Factor, Kind::Seconds}},
    {3, "HeroRobin", {Kind::Factor}},
    {4, "HeroLucia", {Kind::Factor, Kind::Seconds}},
    {5, "HeroHelevan", {Kind::Factor, Kind::Seconds}},
    {6, "HeroJorvik", {Kind::Factor, Kind::Fraction}},
    {7, "HeroChocota", {Kind::Factor, Kind::Seconds}},
    {8, "HeroFreka", {Kind::Factor}},
    {9, "HeroZappy", {Kind::Factor, Kind::Seconds, Kind::Fraction}},
    {10, "HeroMeowpid", {Kind::Factor, Kind::Seconds}},
    {11, "HeroFaye", {Kind::Fraction, Kind::Seconds, Kind::Count}},
    {12, "HeroValen", {Kind::Fraction}},
    {13, "HeroAmira", {Kind::Factor, Kind::Count, Kind::Seconds}},
    {14, "HeroGrillbear", {Kind::Factor, Kind::Count, Kind::Fraction, Kind::Seconds}},
    {15, "HeroBattleToon (SkillKaizen)", {Kind::Factor, Kind::Seconds, Kind::Fraction, Kind::Count}},
    {16, "HeroRanged (SkillMirko)", {Kind::Factor, Kind::Fraction, Kind::Count, Kind::Seconds}},
    {17, "HeroBattleToon", {Kind::Factor}},
    {18, "HeroRanged", {Kind::Factor}},
    {19, "HeroRanged", {Kind::Factor}},
    {20, "HeroBattleToon", {Kind::Factor}},
};

// Uses EXPECT throughout, so a bad value is reported and the caller still goes on to the next
// index. A Factor has no upper bound, as 2.5 is as valid as 0.8.
void expectKind(Kind kind, float v, const std::string& where) {
    switch (kind) {
    case Kind::Factor: EXPECT_GT(v, 0.f) << where; break;
    // Above 0 and up to 1 inclusive: 0.3 passes, while 30 entered for thirty percent fails the
    // upper bound.
    case Kind::Fraction:
        EXPECT_GT(v, 0.f) << where;
        EXPECT_LE(v, 1.f) << where;
        break;
    // The upper bound catches a wrong unit: 1.5 passes, 1500 entered as milliseconds fails.
    case Kind::Seconds:
        EXPECT_GT(v, 0.f) << where;
        EXPECT_LE(v, 10.f) << where;
        break;
    // A whole number from 1 to 5. For example 3 passes, 6 fails the party bound, and 2.5 fails the
    // comparison with trunc, because the reader would quietly use 2.
    case Kind::Count:
        EXPECT_GE(v, 1.f) << where;
        EXPECT_EQ(v, std::trunc(v)) << where << ": a count is read truncated";
        EXPECT_LT(v, float(kPartySize)) << where;
        break;
    }
}

// The tile events after which the die comes back in a boss round: no None or Boss (nothing
// re-enables the die) and no Knock (a knock out of the ring ends the tile without it).
bool handsBackInBossRound(TileEventType type) {
    // Works by exclusion: a new event type counts as handing the die back until it is listed here,
    // so adding one to the enumeration calls for a decision at this line.
    return type != TileEventType::None && type != TileEventType::Boss && type != TileEventType::Knock;
}

// Tile events that report completion, so the last tile of a normal round opens the next round.
bool endsNormalRound(TileEventType type) {
    // Builds on the boss-round rule, so None, Boss and Knock are ruled out here too. The two coin
    // events are ruled out only as the last tile of a normal round; elsewhere on a board they are
    // fine.
    return handsBackInBossRound(type) && type != TileEventType::Coin && type != TileEventType::Coin2;
}

} // namespace

// Runs the checker on the folder itself, not on the shared registry. Both the result 0 and the
// exact text are demanded, so any extra line printed beside a result of 0 also fails.
TEST_F(AuthoredData, CheckGameDataFindsNoFault) {
    std::ostringstream out;
    EXPECT_EQ(checkGameData(PersistenceAsset::defaultFolder(), out), 0);
    EXPECT_EQ(out.str(), "game data ok: " + PersistenceAsset::defaultFolder() + "\n");
}

// Ids 1 to 20 must exist without a gap. Heroes with other ids are neither checked nor counted in
// grades. A missing hero or stat ends the test at once, because the next lines read through the
// pointer; a wrong value is only recorded.
TEST_F(AuthoredData, HeroesOneToTwentyCarryTheStatsTheFightsRead) {
    // operator[] starts a count at 0, so a grade that no hero carries reads as 0 in the last loop
    // and fails there.
    std::map<Grade, int> grades;
    for (int id = 1; id <= 20; ++id) {
        const HeroAsset* asset = hero(id);
        ASSERT_NE(asset, nullptr) << "hero " << id;
        for (StatType stat : {StatType::Atk, StatType::Def, StatType::Hp, StatType::AtkSpeed, StatType::AtkRange}) {
            const BuffValue* value = asset->mapBaseStat.find(stat);
            ASSERT_NE(value, nullptr) << "hero " << id << " " << enumName(stat);
            EXPECT_GT(value->value, 0.f) << "hero " << id << " " << enumName(stat);
        }
        // Crit rate is read from the percent part only.
        const BuffValue* crit = asset->mapBaseStat.find(StatType::CritRate);
        ASSERT_NE(crit, nullptr) << "hero " << id;
        // The flat part must be exactly 0: a rate entered there would have no effect in a fight,
        // and this makes the misplaced entry visible.
        EXPECT_EQ(crit->value, 0.f) << "hero " << id;
        EXPECT_GT(crit->percent, 0.f) << "hero " << id;
        EXPECT_NE(asset->elemental, ElementType::None) << "hero " << id;
        EXPECT_NE(asset->profession, Profession::None) << "hero " << id << ": power is 0 without a profession";
        EXPECT_GT(asset->skillCD, 0.f) << "hero " << id;
        EXPECT_FALSE(asset->displayName.empty()) << "hero " << id;
        // Entry 0 is unread; talents 0 to 4 unlock at levels 5 to 25.
        EXPECT_EQ(asset->skillUpgrade.size(), 6u) << "hero " << id;
        ++grades[asset->grade];
    }
    // Rewards draw a hero of each of these grades.
    for (Grade grade : {Grade::Common, Grade::Rare, Grade::Epic, Grade::Legendary}) EXPECT_GT(grades[grade], 0) << enumName(grade);
}

// Checks skill 0 of each hero in kHeroClasses against the kinds of its row, index by index. For
// hero 9 the values 2, 3, 0.5 pass as Factor, Seconds, Fraction; with the last two swapped, 2,
// 0.5, 3 fails at index 2, since 3 is above 1.
TEST_F(AuthoredData, EachHeroSkillHoldsTheValuesItsClassReads) {
    for (const auto& c : kHeroClasses) {
        const HeroAsset* asset = hero(c.heroId);
        ASSERT_NE(asset, nullptr) << c.heroClass;
        ASSERT_FALSE(asset->listSkill.empty()) << c.heroClass;
        const HeroSkillAsset& skill = asset->listSkill[0];
        EXPECT_GT(skill.duration, 0.f) << c.heroClass << ": explosions live for the skill's duration";
        const auto& values = skill.valueFormation.listValue;
        // Must come before the loop, which indexes values without a bounds check. Greater or
        // equal, because spare values are allowed.
        ASSERT_GE(values.size(), c.values.size()) << c.heroClass;
        for (std::size_t v = 0; v < c.values.size(); ++v)
            expectKind(c.values[v], values[v].value, std::string(c.heroClass) + " value " + std::to_string(v));
    }
}

// The id carries the rank: 1 to 16 are minions, 101 to 106 elites and 1001 to 1004 bosses.
// StageRoundsFollowTheBoardRules relies on the same bands with its limits 100 and 1000, so a new
// enemy has to take an id from the band of its rank.
TEST_F(AuthoredData, EnemiesOfEveryRankExistWithASkillZero) {
    std::vector<int> ids;
    for (int id = 1; id <= 16; ++id) ids.push_back(id);
    for (int id = 101; id <= 106; ++id) ids.push_back(id);
    for (int id = 1001; id <= 1004; ++id) ids.push_back(id);
    for (int id : ids) {
        const EnemyAsset* asset = enemy(id);
        ASSERT_NE(asset, nullptr) << "enemy " << id;
        for (StatType stat : {StatType::Atk, StatType::Hp, StatType::AtkSpeed, StatType::AtkRange}) {
            const BuffValue* value = asset->mapBaseStat.find(stat);
            ASSERT_NE(value, nullptr) << "enemy " << id << " " << enumName(stat);
            EXPECT_GT(value->value, 0.f) << "enemy " << id << " " << enumName(stat);
        }
        // Skill projectiles of an enemy read value 0 of its skill 0.
        ASSERT_FALSE(asset->listSkill.empty()) << "enemy " << id;
        // The two ASSERTs go from the outside in: first the skill list, then the value list, as
        // the next line indexes both at 0.
        ASSERT_FALSE(asset->listSkill[0].valueFormation.listValue.empty()) << "enemy " << id;
        EXPECT_GT(asset->listSkill[0].valueFormation.listValue[0].value, 0.f) << "enemy " << id;
        // Only the boss band needs a cooldown above 0; a minion or elite with 0 passes.
        if (id > 1000) { EXPECT_GT(asset->skillCD, 0.f) << "boss " << id; }
    }
    // All 26 ids (16 + 6 + 4) were found above, so an equal size proves that there is neither an
    // extra enemy nor a repeated id. Adding an enemy means adding its id to the list here as well.
    EXPECT_EQ(data().listEnemy.size(), ids.size()) << "random enemy draws cover exactly these ids";
    // Collects the skill types that have an entry, so the loop below can name each one that is
    // missing. None is left out because it needs no entry.
    std::set<EnemySkillType> shown;
    for (const auto& skill : data().listEnemySkillAsset) shown.insert(skill.skillType);
    for (const auto& [type, label] : EnumNames<EnemySkillType>::entries)
        if (type != EnemySkillType::None) { EXPECT_TRUE(shown.contains(type)) << label; }
}

// Walks stages 1 to 6 round by round. Rules for one round are checked inside the loops, while used
// gathers the events of all boards for the coverage check at the end.
TEST_F(AuthoredData, StageRoundsFollowTheBoardRules) {
    std::set<TileEventType> used;
    for (int stageId = 1; stageId <= 6; ++stageId) {
        const StageAsset* stage = data().getStageAsset(stageId);
        ASSERT_NE(stage, nullptr) << "stage " << stageId;
        ASSERT_FALSE(stage->listRoundAsset.empty()) << "stage " << stageId;
        EXPECT_FALSE(stage->displayName.empty()) << "stage " << stageId;
        EXPECT_FALSE(stage->listReward.empty()) << "stage " << stageId;
        // back() needs a filled list, which the ASSERT above ensures. Only the last round must be
        // a boss round; earlier ones may be of either sort.
        const RoundAsset& last = stage->listRoundAsset.back();
        EXPECT_TRUE(last.roundBoss) << "stage " << stageId << ": the run ends with the last round's boss";
        for (std::size_t r = 0; r < stage->listRoundAsset.size(); ++r) {
            const RoundAsset& round = stage->listRoundAsset[r];
            const std::string where = "stage " + std::to_string(stageId) + " round " + std::to_string(r);
            // Holds for every round, not just those flagged roundBoss: each must name an id from
            // the boss band.
            EXPECT_GT(round.boss, 1000) << where;
            ASSERT_FALSE(round.listMinion.empty()) << where << ": every fight spawns minions";
            for (int id : round.listMinion) EXPECT_LE(id, 100) << where << ": minion lists hold minions";
            // An empty listElite is accepted as long as no tile of the round is an Elite tile. Any
            // ids in it are range-checked below in either case.
            bool hasElite = false;
            for (TileEventType type : round.listTileEvent) hasElite = hasElite || type == TileEventType::Elite;
            if (hasElite) { EXPECT_FALSE(round.listElite.empty()) << where << ": an Elite tile draws from listElite"; }
            for (int id : round.listElite) {
                EXPECT_GT(id, 100) << where;
                EXPECT_LE(id, 1000) << where;
            }
            EXPECT_EQ(round.listTileEvent.size(), round.roundBoss ? kBossRoundTiles : kNormalRoundTiles) << where;
            for (std::size_t t = 0; t < round.listTileEvent.size(); ++t) {
                const TileEventType type = round.listTileEvent[t];
                used.insert(type);
                EXPECT_NE(type, TileEventType::None) << where << " tile " << t << ": every tile gets an event";
                // In a boss round the rule covers every tile. A Coin tile passes here, although it
                // may not close a normal round.
                if (round.roundBoss) { EXPECT_TRUE(handsBackInBossRound(type)) << where << " tile " << t << ": " << name(type); }
            }
            if (!round.roundBoss) {
                // Only the last tile of a normal round meets the stricter rule: Coin on tile 5
                // passes, Coin on tile 19 fails.
                EXPECT_TRUE(endsNormalRound(round.listTileEvent.back())) << where << ": last tile " << name(round.listTileEvent.back());
            }
        }
    }
    // Looks at all six stages together, so one tile on one board is enough for an event type. None
    // is skipped, as the loops above reject it on any tile.
    for (const auto& [type, label] : EnumNames<TileEventType>::entries)
        if (type != TileEventType::None) { EXPECT_TRUE(used.contains(type)) << label << " is on no board"; }
    // If no board had a Sacrifice tile, the loop above would already have reported it, so the boss
    // is looked up only when the tile is in use.
    if (used.contains(TileEventType::Sacrifice)) { EXPECT_NE(enemy(1002), nullptr) << "the sacrifice tile fights boss 1002"; }
}

// The first-run tutorial forces the rolls 3, 1, 3 and 6 from the first tile and waits for a
// treasure, a rescue and a minion tile at the first, second and fourth stop.
TEST_F(AuthoredData, FirstRoundOfStageOneLeadsTheTutorialRolls) {
    const StageAsset* stage = data().getStageAsset(1);
    ASSERT_NE(stage, nullptr);
    // at(0) throws on an empty round list, which gtest reports as a failure of this test.
    const RoundAsset& round = stage->listRoundAsset.at(0);
    ASSERT_FALSE(round.roundBoss);
    const auto& events = round.listTileEvent;
    std::vector<TileEventType> stops;
    std::size_t tile = 0;
    // Replays the forced rolls from index 0. On a board of 20 tiles the stops are 3, 4, 7 and 13.
    for (int roll : {3, 1, 3, 6}) {
        // events.size() - 1 - tile is the distance left to the last tile. At tile 7 of 20 it is
        // 12, so the roll of 6 is not shortened. The cap keeps tile at or below the last index, so
        // on a filled board the unsigned subtraction cannot wrap.
        tile += std::min<std::size_t>(roll, events.size() - 1 - tile); // a normal round caps the move at its last tile
        stops.push_back(events.at(tile));
    }
    EXPECT_EQ(stops[0], TileEventType::Treasure1);
    EXPECT_EQ(stops[1], TileEventType::Rescue);
    EXPECT_EQ(stops[3], TileEventType::Minion);
    // The third stop must neither hold the tutorial nor start a fight before the minion step.
    for (TileEventType waitsForStep : {TileEventType::Treasure1, TileEventType::Rescue, TileEventType::Minion,
                                       TileEventType::Elite, TileEventType::Knock, TileEventType::Sacrifice})
        EXPECT_NE(stops[2], waitsForStep) << name(stops[2]);
    // Also shows that the cap did not shorten the way onto the last tile: with 20 tiles, 13 is
    // below 19, whereas a capped move would end on 19 and fail.
    EXPECT_LT(tile, events.size() - 1) << "the minion fight is not the round's last tile";
}

// Each stage needs a filled chest table and a level cell found under the same id. The pointers are
// asserted before use, so a missing one ends the test.
TEST_F(AuthoredData, WaveChestsAndTravelCellsBelongToTheirStage) {
    for (int stageId = 1; stageId <= 6; ++stageId) {
        const StageAsset* stage = data().getStageAsset(stageId);
        ASSERT_NE(stage, nullptr);
        ASSERT_NE(stage->stageAchievementAsset, nullptr);
        const auto& chests = stage->stageAchievementAsset->mapReward.entries;
        ASSERT_FALSE(chests.empty()) << "stage " << stageId;
        // Starting at 0 makes the first wave at least 1, and the strict comparison forbids repeats
        // and wrong order. In a stage of 10 rounds the waves 3, 6, 10 pass; 3, 3 fails as a
        // repeat, and 11 fails as past the last round.
        int previous = 0;
        for (const auto& [wave, rewards] : chests) {
            EXPECT_GT(wave, previous) << "stage " << stageId;
            // The best wave is the number of the round reached, so a chest past the last round never opens.
            EXPECT_LE(wave, int(stage->listRoundAsset.size())) << "stage " << stageId;
            EXPECT_FALSE(rewards.listPackage.empty()) << "stage " << stageId << " wave " << wave;
            previous = wave;
        }
        const LevelAsset* level = data().getLevelAsset(stageId);
        ASSERT_NE(level, nullptr);
        // Proves that asking by stage id yields the cell of that stage and not one that merely
        // sits at a matching position.
        EXPECT_EQ(level->id, stageId);
        EXPECT_FALSE(level->imageId.empty());
    }
}

// First counts the heroes per element and per profession, then holds every tier against those
// counts. A change to the hero list can therefore fail this test although no synergy table was
// touched.
TEST_F(AuthoredData, EverySynergyTableCanTriggerWithTheHeroesOfTheGame) {
    std::map<ElementType, int> elements;
    std::map<Profession, int> professions;
    for (const auto& asset : data().listHero) {
        ++elements[asset.elemental];
        ++professions[asset.profession];
    }
    std::set<ElementType> elementTables;
    std::set<Profession> professionTables;
    for (const auto& table : data().listBuffFormationAsset) {
        // isBuffElemental decides which of the two keys counts; the other is ignored. An element
        // that no hero has reads as 0, and every tier of such a table then fails, since a tier
        // count must be above 0.
        const int heroes = table.isBuffElemental ? elements[table.elemental] : professions[table.profession];
        const std::string where = table.isBuffElemental ? std::string(enumName(table.elemental)) : std::string(enumName(table.profession));
        if (table.isBuffElemental) elementTables.insert(table.elemental);
        else professionTables.insert(table.profession);
        const auto& tiers = table.mapBuffFormation.entries;
        ASSERT_FALSE(tiers.empty()) << where;
        // Tier counts must rise strictly: 2, 4, 6 passes. With 4 placed before 2, a lookup for 3
        // heroes would stop at the 4 and miss the tier for 2.
        int previous = 0;
        for (const auto& [count, buffs] : tiers) {
            EXPECT_GT(count, previous) << where << ": the lookup stops at the first key above the count";
            // The smaller limit wins: with 4 heroes of an element the highest tier is 4, with 9 it
            // is the party size of 6.
            EXPECT_LE(count, std::min(heroes, kPartySize)) << where << ": a tier no party can reach";
            ASSERT_FALSE(buffs.list.empty()) << where;
            for (const auto& buff : buffs.list) {
                EXPECT_EQ(buff.target.entity, BuffEntity::Hero) << where << ": only hero keys are read";
                // Only the flat value is tested, and only against 0, so a negative buff passes.
                EXPECT_NE(buff.buffValue.value, 0.f) << where;
            }
            previous = count;
        }
    }
    // Collected from the tables, not from the heroes: each element, and below each profession,
    // must have a table of its own even if heroes with it exist.
    for (const auto& [element, label] : EnumNames<ElementType>::entries)
        if (element != ElementType::None) { EXPECT_TRUE(elementTables.contains(element)) << label; }
    for (const auto& [profession, label] : EnumNames<Profession>::entries)
        if (profession != Profession::None) { EXPECT_TRUE(professionTables.contains(profession)) << label; }
}

TEST_F(AuthoredData, EveryPackageTypeHasOneSoundProduct) {
    // Gathers store ids across all products; insert().second is false when an id is already there,
    // which exposes two products sharing one.
    std::set<std::string> pids;
    for (const auto& [type, label] : EnumNames<PackageType>::entries) {
        if (type == PackageType::None) continue;
        const ProductPackageAsset* asset = product(type);
        ASSERT_NE(asset, nullptr) << label;
        const PackagePricing& pricing = asset->packagePricing;
        EXPECT_FALSE(asset->listPackage.empty()) << label;
        // The two ways of pricing exclude each other. A store product carries an id and a price
        // above 0. Any other carries no id, and needs a price above 0 unless it is paid by Ad or
        // is Free.
        if (pricing.isPricingIap()) {
            EXPECT_FALSE(pricing.pid.empty()) << label << ": a store product without an id cannot be bought";
            EXPECT_TRUE(pids.insert(pricing.pid).second) << label << ": store id " << pricing.pid << " used twice";
            EXPECT_GT(pricing.price, 0) << label;
        } else {
            EXPECT_TRUE(pricing.pid.empty()) << label;
            if (pricing.priceCurrency != CurrencyType::Ad && pricing.priceCurrency != CurrencyType::Free) {
                EXPECT_GT(pricing.price, 0) << label;
            }
        }
    }
    // The enumeration includes None, hence the minus 1. Every other type was found above, so an
    // equal size proves that no type has a second product.
    EXPECT_EQ(data().listProductPackage.size(), std::size(EnumNames<PackageType>::entries) - 1);
}

// Each entry refers to its product by pointer, which is asserted before use. A package type may
// stand in the list only once, because a second slot of the same type would never be found.
TEST_F(AuthoredData, DailyShopSlotsNameProductsTheShopCanFill) {
    std::set<PackageType> seen;
    for (const auto& entry : data().listDailyShopAsset) {
        ASSERT_NE(entry.productPackageAsset, nullptr);
        const PackageType type = entry.productPackageAsset->packageType;
        const std::string label(enumName(type));
        EXPECT_TRUE(seen.insert(type).second) << label << ": a slot finds the first entry of its type";
        // The stored slot value keeps the remaining buys in one decimal digit.
        EXPECT_GE(entry.stepLimit, 1) << label;
        // 10 would need a second digit and spill into the rest of the stored value.
        EXPECT_LE(entry.stepLimit, 9) << label;
        ASSERT_FALSE(entry.productPackageAsset->listPackage.empty()) << label;
        // Only the first item matters here, because the drawn id is written into that one. Its
        // reward type stays as authored, so it has to suit the kind of id the slot draws.
        const PackageItem& first = entry.productPackageAsset->listPackage[0];
        if (type == PackageType::EquipmentEnhancementStone20 || type == PackageType::EquipmentEnhancementStone50) {
            EXPECT_EQ(first.rewardType, RewardType::EquipmentEnhancementStone) << label << ": the slot draws a profession into it";
        }
        if (type == PackageType::HeroFragment1 || type == PackageType::HeroFragment2) {
            EXPECT_EQ(first.rewardType, RewardType::HeroFragment) << label << ": the slot draws a hero into it";
        }
        // Nothing is drawn for this type: it is absent from drawnBySlot in RewardItemsResolve, so
        // its item must resolve as it stands, which for this reward type means item id 0.
        if (type == PackageType::EquipmentAdvancementStoneAdFree) {
            EXPECT_EQ(first.rewardType, RewardType::EquipmentAdvancementStone) << label;
        }
    }
    // Without this an empty shop list would pass, as the loop would check nothing.
    EXPECT_FALSE(seen.empty());
}

// Every reward item of the data names an item that exists and grants something.
TEST_F(AuthoredData, RewardItemsResolve) {
    // item points into the registry and is not a copy, which works because the registry outlives
    // the test.
    struct Entry {
        std::string where;
        const PackageItem* item;
        bool idDrawnBySlot; // the daily shop writes a drawn profession or hero into the first item
    };
    // Rewards from four sources are first flattened into one list, so a single loop can apply the
    // same rules to all of them.
    std::vector<Entry> items;
    // Labels each item with its source and index: "stage 2 wave 5[1]" is the second item of that
    // chest. It stores addresses of list elements, so list must belong to the registry and not be
    // a temporary. firstDrawn marks index 0 only.
    auto add = [&](const std::string& where, const std::vector<PackageItem>& list, bool firstDrawn = false) {
        for (std::size_t i = 0; i < list.size(); ++i)
            items.push_back({where + "[" + std::to_string(i) + "]", &list[i], firstDrawn && i == 0});
    };
    // These must be the same four types whose first item DailyShopSlotsNameProductsTheShopCanFill
    // ties to a draw. A type missing here would have its empty id judged as a final one.
    const std::set<PackageType> drawnBySlot = {PackageType::EquipmentEnhancementStone20, PackageType::EquipmentEnhancementStone50,
                                               PackageType::HeroFragment1, PackageType::HeroFragment2};
    for (const auto& asset : data().listProductPackage)
        add(std::string(enumName(asset->packageType)), asset->listPackage, drawnBySlot.contains(asset->packageType));
    // An achievement has a single reward rather than a list, so it is entered directly and its
    // label has no index.
    for (const auto& asset : data().listAchievementAsset) items.push_back({std::string(enumName(asset.achievementType)), &asset.reward, false});
    for (const auto& asset : data().listEventAttendanceAsset) add(std::string(enumName(asset.attendanceId)), asset.listReward);
    for (const auto& [stageId, stage] : data().stageAssets.entries) {
        add("stage " + std::to_string(stageId), stage.listReward);
        for (const auto& [wave, chest] : stage.stageAchievementAsset->mapReward.entries)
            add("stage " + std::to_string(stageId) + " wave " + std::to_string(wave), chest.listPackage);
    }
    ASSERT_FALSE(items.empty());
    for (const auto& [where, item, idDrawnBySlot] : items) {
        // Only the form of amount in use is checked. A random one needs 1 or more as its minimum
        // and may have equal bounds, so 5 to 5 passes; a fixed one needs 1 or more.
        if (item->randomAmount) {
            EXPECT_GT(item->rangedAmount.min, 0) << where;
            EXPECT_LE(item->rangedAmount.min, item->rangedAmount.max) << where;
        } else {
            EXPECT_GT(item->amount, 0) << where;
        }
        if (idDrawnBySlot) {
            // The id must still be 0 in the data, as the slot fills it in. The continue is needed
            // because the switch below would reject 0 as a profession.
            EXPECT_EQ(item->itemId, 0) << where;
            continue;
        }
        // Four reward types use itemId, each in its own way. For all others it must be 0, so an id
        // left on a plain currency reward is reported.
        switch (item->rewardType) {
        case RewardType::Artifact: EXPECT_NE(relic(item->itemId), nullptr) << where << ": relic " << item->itemId; break;
        case RewardType::HeroFragment: EXPECT_NE(hero(item->itemId), nullptr) << where << ": hero " << item->itemId; break;
        // The integer division drops the last digit to get the hero: skin 123 belongs to hero 12.
        case RewardType::HeroSkin: EXPECT_NE(hero(item->itemId / 10), nullptr) << where << ": skin " << item->itemId; break;
        case RewardType::EquipmentEnhancementStone:
            EXPECT_GE(item->itemId, 1) << where << ": a profession";
            EXPECT_LE(item->itemId, 5) << where << ": a profession";
            break;
        default: EXPECT_EQ(item->itemId, 0) << where; break;
        }
    }
}

// Walks the ids by number from 0 to PatrolReward and sorts them by the prefix of their name: Qd is
// daily, Qw weekly, and anything else must have no quest. Renaming an id can thus change what is
// demanded of it.
TEST_F(AuthoredData, EveryQuestIdHasAQuestOfItsCycle) {
    // Keyed by reward id. If two quests shared an id, the later one would replace the earlier, and
    // only it would be checked.
    std::map<TimedRewardId, const QuestAsset*> quests;
    for (const auto& quest : data().listQuestAsset) quests[quest.timedInfo.rewardId] = &quest;
    int checked = 0;
    for (int value = 0; value <= int(TimedRewardId::PatrolReward); ++value) {
        const auto id = TimedRewardId(value);
        const std::string label(timedRewardIdName(id));
        const bool daily = label.starts_with("Qd");
        if (!daily && !label.starts_with("Qw")) {
            EXPECT_FALSE(quests.contains(id)) << label << " is no quest";
            continue;
        }
        ++checked;
        ASSERT_TRUE(quests.contains(id)) << label;
        // The ASSERT above guarantees the key, so operator[] does not insert a null entry that
        // would then be dereferenced.
        const QuestAsset& quest = *quests[id];
        EXPECT_EQ(quest.timedInfo.timedStyle, TimedStyle::FixedHour) << label;
        EXPECT_EQ(quest.timedInfo.timedCycle, daily ? TimedCycle::Daily : TimedCycle::Weekly) << label;
        EXPECT_GE(quest.timedInfo.stepLimit, 2) << label << ": a quest needs at least one step of progress";
        EXPECT_GT(quest.dailyQuestStarValue, 0) << label;
        EXPECT_FALSE(quest.title.empty()) << label;
    }
    // Pins the number of quest ids. An id that lost its prefix would otherwise just drop out of
    // the checks above without a failure.
    EXPECT_EQ(checked, 31);
}

// Three tables are treated alike: each row is checked by itself, its key goes into a set, and
// every name of the enumeration must then be in that set. Unlike in other tests no member is
// skipped, not even one that stands for nothing.
TEST_F(AuthoredData, AchievementsAttendanceAndInRunLooksCoverTheirEnumerations) {
    std::set<AchievementType> achievements;
    for (const auto& asset : data().listAchievementAsset) {
        achievements.insert(asset.achievementType);
        EXPECT_GE(asset.maxLevel, 1) << asset.title;
        EXPECT_GT(asset.requireValue.getValue(0), 0.f) << asset.title;
        // Levels count from 0, so the last is maxLevel - 1. Only the first and last requirement
        // are compared, not those between; with a maxLevel of 1 both are the same value and the
        // check holds.
        EXPECT_GE(asset.requireValue.getValue(asset.maxLevel - 1), asset.requireValue.getValue(0)) << asset.title;
        EXPECT_NE(asset.description.find("{0}"), std::string::npos) << asset.title << ": the text shows the requirement";
    }
    for (const auto& [type, label] : EnumNames<AchievementType>::entries) EXPECT_TRUE(achievements.contains(type)) << label;

    std::set<AttendanceId> events;
    for (const auto& asset : data().listEventAttendanceAsset) {
        events.insert(asset.attendanceId);
        // With 7 open days the list needs exactly 7 rewards, and by the next check the whole
        // period must be longer than 7 days.
        EXPECT_EQ(int(asset.listReward.size()), asset.periodActivationDay) << enumName(asset.attendanceId) << ": one reward per open day";
        EXPECT_GT(asset.periodDay(), asset.periodActivationDay) << enumName(asset.attendanceId);
    }
    for (const auto& [id, label] : EnumNames<AttendanceId>::entries) EXPECT_TRUE(events.contains(id)) << label;

    std::set<RewardTypeInGame> looks;
    for (const auto& asset : data().listRewardInGame) {
        looks.insert(asset.rewardTypeInGame);
        EXPECT_FALSE(asset.imageReward.empty());
    }
    for (const auto& [type, label] : EnumNames<RewardTypeInGame>::entries) EXPECT_TRUE(looks.contains(type)) << label;
}

TEST_F(AuthoredData, BonusCardsOneToElevenCarryTheirEffectValue) {
    const auto& cards = data().listBonusCardAsset;
    ASSERT_EQ(cards.size(), 11u);
    for (const auto& card : cards) {
        // The same id is kept as a number and as an enumeration value, and the two must agree.
        EXPECT_EQ(card.id, int(card.cardId)) << card.cardName;
        ASSERT_FALSE(card.valueFormation.listValue.empty()) << card.cardName;
        const float v = card.valueFormation.firstValue();
        const int id = int(card.cardId);
        // Cards 1 to 6 are the move cards: card 4 must hold exactly 4. The comparison can be exact
        // because small whole numbers have an exact float form.
        if (id >= 1 && id <= 6) { EXPECT_EQ(v, float(id)) << card.cardName << ": a move card moves its number of tiles"; }
        // Both ends are excluded here, so a value of 1 fails, unlike Kind::Fraction in expectKind,
        // which accepts it.
        if (card.cardId == BonusCardId::Healing || card.cardId == BonusCardId::Revival || card.cardId == BonusCardId::Discount) {
            EXPECT_GT(v, 0.f) << card.cardName;
            EXPECT_LT(v, 1.f) << card.cardName << ": a fraction";
        }
        if (card.cardId == BonusCardId::Gold || card.cardId == BonusCardId::Diamond) { EXPECT_GE(v, 1.f) << card.cardName; }
    }
}

// Checks each card by itself and collects the grades, which are then tested both ways: three must
// be present and Legendary must be absent. Adding a legendary card fails here until that last line
// changes too.
TEST_F(AuthoredData, MagicCardsFeedTheHeroSumsAtEveryOfferedGrade) {
    std::set<Grade> grades;
    for (const auto& card : data().listMagicCardAsset) {
        grades.insert(card.grade);
        // Only cards without a card id are summed into hero stats.
        EXPECT_EQ(card.cardId, MagicCardId::None) << card.cardName;
        EXPECT_EQ(card.buffTarget.entity, BuffEntity::Hero) << card.cardName;
        ASSERT_FALSE(card.valueIncrement.listValue.empty()) << card.cardName;
        EXPECT_GT(card.valueIncrement.listValue[0].getValue(1), 0.f) << card.cardName;
        // Only a card on this combined stat has to name an element; with any other stat None is
        // accepted.
        if (card.buffTarget.stat == StatType::AtkDefHp) { EXPECT_NE(card.elemental, ElementType::None) << card.cardName; }
    }
    for (Grade grade : {Grade::Common, Grade::Rare, Grade::Epic}) EXPECT_TRUE(grades.contains(grade)) << enumName(grade);
    EXPECT_FALSE(grades.contains(Grade::Legendary)) << "no offer table draws a legendary card";
}

TEST_F(AuthoredData, RelicsTalentsAndResearchAreUsable) {
    ASSERT_NE(relic(1), nullptr) << "default relic";
    ASSERT_NE(relic(2), nullptr) << "default relic";
    for (const auto& asset : data().listRelic) EXPECT_FALSE(asset.listBuffFormation.empty()) << asset.displayName;

    const auto& tiers = data().listTalentAsset;
    ASSERT_FALSE(tiers.empty());
    // The loop below demands that the requirement does not fall from tier to tier, so checking the
    // front tier covers the lowest one.
    EXPECT_LE(tiers.front().requireReached, 1) << "the first tier is open to a new player";
    int previous = 0;
    for (const auto& tier : tiers) {
        // Equal requirements of neighbouring tiers are accepted, unlike the wave chests, whose
        // keys must rise strictly.
        EXPECT_GE(tier.requireReached, previous) << "tier " << tier.id;
        previous = tier.requireReached;
        ASSERT_FALSE(tier.listTalentSingle.empty()) << "tier " << tier.id;
        // Puts the listed talents and the right-hand one into one list, so both go through the
        // same checks. talentRight is looked at only when hasRight is set; a tier without it may
        // leave the field unfilled.
        std::vector<const TalentSingleAsset*> bought;
        for (const auto& single : tier.listTalentSingle) bought.push_back(&single);
        if (tier.hasRight) bought.push_back(&tier.talentRight);
        for (const TalentSingleAsset* single : bought) {
            EXPECT_GT(single->pricing.price, 0) << single->title;
            // A talent must be paid for in the game, so a store price is refused even if its
            // amount is above 0.
            EXPECT_FALSE(single->pricing.isPricingIap()) << single->title;
            EXPECT_NE(single->buff.buffValue.value, 0.f) << single->title;
            EXPECT_NE(single->description.find("{0}"), std::string::npos) << single->title;
        }
    }
    EXPECT_FALSE(data().listResearchAsset.empty());
    EXPECT_FALSE(data().mapTalentIcon.empty());
}
