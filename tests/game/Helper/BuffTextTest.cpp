/*
 * Checks how a buff, made of an entity, a stat and a value, turns into a lookup key, a display
 * text and a running total. Keys come first, because the holder stores its sums under them and the
 * descriptions are put together from the display keys. The later tests take buffs with a fixed
 * value or one that grows by level through the text builder and into a holder. The talent tests
 * put a small registry and an in-memory store in place, unlock talents by id and read the sums and
 * icons back.
 */
#include <gtest/gtest.h>

#include "AssetData/PersistenceAsset.h"
#include "Game/Core/Buff/BuffHolder.h"
#include "Game/Core/Buff/MagicCardBuff.h"
#include "Game/Lobby/LobbyResourceHolder.h"
#include "Helper/BuffText.h"
#include "Helper/TalentTree.h"
#include "Helper/TextFormat.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/TestWorld.h"

#include <string>

using namespace Keldo;
using Engine::PreferenceStore;

namespace {

// The braces fill BuffTarget in the order entity, stat, grade. Grade stays None unless a test is
// about grades being ignored.
BuffTarget target(BuffEntity entity, StatType stat, Grade grade = Grade::None) { return {entity, stat, grade}; }

// Searching backwards from position 0 can only match at index 0, so this compares the start and
// never scans the rest of the text.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

} // namespace

// The holder finds its entries by these strings, so a change in spelling or order would separate
// stored sums from their lookups.
TEST(HelperBuffKeys, TargetKeysAreMemberNamesConcatenated) {
    EXPECT_EQ(BuffText::buildTargetKey(BuffEntity::Enemy, StatType::Atk), "EnemyAtk");
    EXPECT_EQ(BuffText::buildTargetKey(BuffEntity::Hero, StatType::CritRate), "HeroCritRate");
    // A plain number in the second place goes into the key as digits, with no stat name.
    EXPECT_EQ(BuffText::buildTargetKey(BuffEntity::Hero, 7), "Hero7");
    EXPECT_EQ(BuffText::buildTargetKey(BuffEntity::Daimond, StatType::ResourceGain), "DaimondResourceGain");
    // The optional number and element follow the stat, in that order.
    EXPECT_EQ(BuffText::buildTargetKey(BuffEntity::MagicCard, StatType::Atk, 12, ElementType::Fire), "MagicCardAtk12Fire");
    // A stat value without a name falls back to its number, so it still gets a key of its own
    // instead of an empty one.
    EXPECT_EQ(BuffText::buildTargetKey(BuffEntity::Hero, StatType(99)), "Hero99");
}

// Writes through the target and reads through the spelled-out string, so both routes must arrive
// at the same key.
TEST(HelperBuffKeys, EveryEntityKeysItsOwnEntry) {
    const std::pair<BuffEntity, const char*> entities[] = {
        {BuffEntity::None, "None"},           {BuffEntity::Hero, "Hero"},           {BuffEntity::Enemy, "Enemy"},
        {BuffEntity::Pet, "Pet"},             {BuffEntity::Coin, "Coin"},           {BuffEntity::MagicCard, "MagicCard"},
        {BuffEntity::BonusCard, "BonusCard"}, {BuffEntity::Daimond, "Daimond"},
    };
    BuffHolder holder;
    int value = 0;
    for (const auto& [entity, name] : entities) {
        // The increment also moves the stored value on: None, with enum value 0, stores 1 and
        // Daimond, with 7, stores 8. Every entity thus has a different value that is not zero, and
        // a lookup that hit the wrong entry would show.
        EXPECT_EQ(int(entity), value++);
        holder.update(target(entity, StatType::Hp), float(value), false);
        EXPECT_EQ(holder.getBuffValue(std::string(name) + "Hp").value, float(value)) << name;
    }
    // Eight entries for eight entities means that no two of them shared a key.
    EXPECT_EQ(holder.map.size(), std::size(entities));
}

// Display keys are the words shown to a player, unlike the lookup keys above. Some stats have no
// word of their own and give an empty string.
TEST(HelperBuffKeys, DisplayKeys) {
    EXPECT_EQ(BuffText::getStatKey(StatType::None), "");
    EXPECT_EQ(BuffText::getStatKey(StatType::TrueDmg), "");
    EXPECT_EQ(BuffText::getStatKey(StatType::TreasureChestChance), "");
    for (int stat : {1, 5, 19, 21, 22}) EXPECT_NE(BuffText::getStatKey(StatType(stat)), "") << stat;

    // The separator between entity and stat is worked out from one composed key, so the test does
    // not depend on which separator is in use. If the stat word had 10 characters and the whole
    // key 15, the separator would be the single character at index 4.
    const std::string trigger = BuffText::getStatKey(StatType::TriggerRate);
    const std::string heroTrigger = BuffText::getBuffTargetPrimaryKey(target(BuffEntity::Hero, StatType::TriggerRate));
    // This has to hold before the cut below, which skips the four letters of "hero" and would
    // throw on a shorter text.
    ASSERT_TRUE(startsWith(heroTrigger, "hero")) << heroTrigger;
    const std::string separator = heroTrigger.substr(4, heroTrigger.size() - 4 - trigger.size());
    EXPECT_EQ(heroTrigger, "hero" + separator + trigger);
    EXPECT_EQ(BuffText::getBuffTargetPrimaryKey(target(BuffEntity::Coin, StatType::Atk)),
              "coin" + separator + BuffText::getStatKey(StatType::Atk));
    EXPECT_EQ(BuffText::getBuffTargetPrimaryKey(target(BuffEntity::Daimond, StatType::Atk)),
              "daimond" + separator + BuffText::getStatKey(StatType::Atk));
    // Coin with TriggerRate is a special case: it has a text of its own and not the usual entity,
    // separator and stat.
    const std::string coinTrigger = BuffText::getBuffTargetPrimaryKey(target(BuffEntity::Coin, StatType::TriggerRate));
    EXPECT_NE(coinTrigger, "coin" + separator + trigger);
    EXPECT_NE(coinTrigger, "");
    // A stat without a display word still leaves the entity and the separator, so the primary key
    // is not empty.
    EXPECT_EQ(BuffText::getBuffTargetPrimaryKey(target(BuffEntity::Hero, StatType::TrueDmg)), "hero" + separator);

    // A secondary key exists just for certain stats: DmgTaken has one, Atk gives an empty string.
    EXPECT_NE(BuffText::getBuffTargetSecondaryKey(target(BuffEntity::Hero, StatType::DmgTaken)), "");
    EXPECT_EQ(BuffText::getBuffTargetSecondaryKey(target(BuffEntity::Hero, StatType::Atk)), "");

    // The pair holds the entity with its stat first and the bare stat word second; the description
    // tests below rely on that order.
    Pair<std::string> keys = BuffText::getBuffDescKeyPair(target(BuffEntity::Hero, StatType::Def));
    EXPECT_EQ(keys.value1, BuffText::getBuffTargetPrimaryKey(target(BuffEntity::Hero, StatType::Def)));
    EXPECT_EQ(keys.value2, BuffText::getStatKey(StatType::Def));
}

// The long form states the direction with a verb and the short form with a sign, so the number
// must lose its minus in one and keep it in the other.
TEST(HelperBuffTexts, LongAndShortFormsOfANegativeValue) {
    BuffFormation buff(target(BuffEntity::Enemy, StatType::Atk), -5.f, false);
    const Pair<std::string> keys = BuffText::getBuffDescKeyPair(buff.target);
    // The expected highlight comes from the same helper as the real text, which leaves this test
    // independent of the markup itself.
    const Pair<std::string> tags = TextFormat::getHighlightedPrefixSuffix("#ff0000", 1.f);

    const std::string longText = BuffText::getStringBuffEffect(buff, "#ff0000");
    EXPECT_TRUE(startsWith(longText, "Decrease " + keys.value1)) << longText;
    EXPECT_NE(longText.find(tags.value1 + "5" + tags.value2 + " " + keys.value2), std::string::npos) << longText;
    // The search covers the whole text: "Decrease ... -5" would state the direction twice.
    EXPECT_EQ(longText.find('-'), std::string::npos) << longText;

    // The same buff object is reused, so the flag alone accounts for the change of form.
    buff.isShortDesc = true;
    const std::string shortText = BuffText::getStringBuffEffect(buff, "#ff0000");
    EXPECT_TRUE(startsWith(shortText, "Enemy")) << shortText;
    EXPECT_NE(shortText.find(tags.value1 + "-5" + tags.value2 + " " + keys.value2), std::string::npos) << shortText;

    buff.isShortDesc = false;
    // A percentage is stored as a fraction, so 0.1 reads as 10%. Being positive, it also switches
    // the verb to "Increase".
    buff.buffValue = ValueFormation(0.1f, true);
    EXPECT_TRUE(startsWith(BuffText::getStringBuffEffect(buff), "Increase "));
    EXPECT_NE(BuffText::getStringBuffEffect(buff).find("10%"), std::string::npos);
}

// The value shown is the base plus level times increment: at level 3, 10 + 3 x 2 = 16.
TEST(HelperBuffTexts, IncrementFormsShowTheLevelValueAndOptionalGrowth) {
    BuffIncrement increment;
    increment.target = target(BuffEntity::Hero, StatType::Hp);
    increment.buffValue.value = 10.f;
    increment.buffValue.incrementValue = 2.f;
    increment.isShortDesc = true;
    const Pair<std::string> tags = TextFormat::getHighlightedPrefixSuffix("", 1.f);

    const std::string plain = BuffText::getStringBuffEffect(increment, 3, false, "");
    EXPECT_EQ(plain, "Hero " + BuffText::getStatKey(StatType::Hp) + " +16 " + BuffText::getStatKey(StatType::Hp));
    // With growth switched on, the gain per level is added as a highlighted "+2", next to the
    // level value of 16.
    const std::string grown = BuffText::getStringBuffEffect(increment, 3, true, "");
    EXPECT_NE(grown.find("+16"), std::string::npos) << grown;
    EXPECT_NE(grown.find(tags.value1 + "+2" + tags.value2), std::string::npos) << grown;

    // A list gives one line per increment, and the last line ends with a newline too. At level 0
    // nothing is added to the base value of 10.
    const std::string lines = BuffText::getStringBuffEffect(std::vector<BuffIncrement>{increment, increment}, 0, false, "");
    EXPECT_EQ(lines, BuffText::getStringBuffEffect(increment, 0, false, "") + "\n" +
                         BuffText::getStringBuffEffect(increment, 0, false, "") + "\n");
}

// Flat and percentage parts are summed apart and combined at the end. Flat: 10 + 5 = 15.
// Percentage: 0.2 + (0.1 + 2 x 0.1) = 0.5. Final: 15 x (1 + 0.5) = 22.5.
TEST(HelperBuffHolder, SumsPerTargetIgnoringGradeAndZero) {
    MagicCardBuff holder;
    // Epic here, Common in the list and None further down land in the same entry, since grade is
    // no part of the key.
    BuffText::addBuffTo(holder, BuffFormation(target(BuffEntity::Hero, StatType::Atk, Grade::Epic), 10.f, false));
    BuffText::addBuffTo(holder, std::vector<BuffFormation>{
                                    BuffFormation(target(BuffEntity::Hero, StatType::Atk, Grade::Common), 0.2f, true),
                                    BuffFormation(target(BuffEntity::Hero, StatType::Def), 0.f, true)});
    BuffText::addBuffTo(holder, target(BuffEntity::Hero, StatType::Atk), 5.f, false);
    BuffIncrement increment;
    increment.target = target(BuffEntity::Hero, StatType::Atk);
    increment.buffValue.isPercentage = true;
    increment.buffValue.value = 0.1f;
    increment.buffValue.incrementValue = 0.1f;
    // At level 2 this adds 0.1 + 2 x 0.1 = 0.3 to the percentage part.
    BuffText::addBuffTo(holder, increment, 2);

    const BuffValue atk = holder.getBuffValue(BuffEntity::Hero, StatType::Atk);
    EXPECT_FLOAT_EQ(atk.value, 15.f);
    EXPECT_FLOAT_EQ(atk.percent, 0.5f);
    EXPECT_FLOAT_EQ(atk.finalValue(), 22.5f);
    // The Def buff of zero was dropped on the way in and left no empty entry behind.
    EXPECT_EQ(holder.map.count("HeroDef"), 0u);
    // Reading a target that was never added gives the default value and not an error.
    EXPECT_EQ(holder.getBuffValue(BuffEntity::Enemy, StatType::Atk), BuffValue());

    // Stacking adds entry by entry to what the receiver already holds, so 1 + 15 = 16, while the
    // percentage comes over as 0.5.
    BuffHolder total;
    total.update("HeroAtk", 1.f, false);
    total.stack(holder);
    // A null holder is accepted and changes nothing, as the sums below confirm.
    total.stack(nullptr);
    EXPECT_FLOAT_EQ(total.getBuffValue(target(BuffEntity::Hero, StatType::Atk)).value, 16.f);
    EXPECT_FLOAT_EQ(total.getBuffValue(target(BuffEntity::Hero, StatType::Atk)).percent, 0.5f);
}

// Node 1 holds talents 1 and 2 with 3 on its right. Node 2 holds talent 4 and has its right side
// switched off, though talent 5 is filled in there.
class HelperTalentTree : public ::testing::Test {
protected:
    void SetUp() override {
        // The in-memory store keeps the unlocks made by a test off the disk.
        PreferenceStore::openInMemory();
        auto registry = std::make_unique<PersistenceAsset>();
        registry->listTalentAsset = {node(1, {1, 2}, true, 3), node(2, {4}, false, 5)};
        // Two things are built into this list: the Hp icon is filed under a grade, and hero Atk
        // appears twice, so lookups have to ignore the grade and settle on the first match.
        registry->mapTalentIcon = {{target(BuffEntity::Hero, StatType::Hp, Grade::Rare), "talent/Hp"},
                                   {target(BuffEntity::Hero, StatType::Atk), "talent/Atk"},
                                   {target(BuffEntity::Hero, StatType::Atk), "talent/Atk2"}};
        PersistenceAsset::install(std::move(registry));
    }
    // The registry is shared by the whole process, so it is removed again for the tests that
    // follow.
    void TearDown() override { PersistenceAsset::install(nullptr); }

    // Every talent adds 0.01 x its id to hero Atk, except talent 2 which adds to hero Hp.
    static TalentAsset node(int id, std::vector<int> singles, bool hasRight, int rightId) {
        auto single = [](int talentId) {
            TalentSingleAsset talent;
            talent.id = talentId;
            talent.buff = BuffFormation(target(BuffEntity::Hero, talentId == 2 ? StatType::Hp : StatType::Atk),
                                        0.01f * float(talentId), true);
            return talent;
        };
        TalentAsset asset;
        asset.id = id;
        for (int s : singles) asset.listTalentSingle.push_back(single(s));
        asset.hasRight = hasRight;
        // The right talent is filled in even when hasRight is false. A sum that overlooked the
        // flag would then pick it up and be noticed.
        asset.talentRight = single(rightId);
        return asset;
    }
};

TEST_F(HelperTalentTree, BuffSumsUnlockedTalentsOnly) {
    EXPECT_TRUE(TalentTree::buildTalentBuff().map.empty());
    EXPECT_FALSE(TalentTree::isTalentUnlocked(1));

    TalentTree::setTalentUnlocked(1);
    TalentTree::setTalentUnlocked(3);
    TalentTree::setTalentUnlocked(4);
    TalentTree::setTalentUnlocked(5); // right talent of a node without hasRight
    EXPECT_TRUE(TalentTree::isTalentUnlocked(5));

    BuffHolder holder = TalentTree::buildTalentBuff();
    EXPECT_FLOAT_EQ(holder.getBuffValue(BuffEntity::Hero, StatType::Atk).percent, 0.01f + 0.03f + 0.04f);
    // Talent 2 is the one that gives Hp and it stays locked, so Atk is the single entry.
    EXPECT_EQ(holder.map.size(), 1u);

    // getTalentBuff adds to a holder that is already in use and does not replace its content: 0.5
    // + 0.08 = 0.58.
    BuffHolder outer;
    outer.update("HeroAtk", 0.5f, true);
    TalentTree::getTalentBuff(outer);
    EXPECT_FLOAT_EQ(outer.getBuffValue(BuffEntity::Hero, StatType::Atk).percent, 0.58f);
}

TEST_F(HelperTalentTree, IconsComeFromTheLiveLobbyHolder) {
    // The registry is installed here, but without a lobby holder in a running world the lookup
    // still finds no icon.
    EXPECT_EQ(TalentTree::getIconTalent(target(BuffEntity::Hero, StatType::Atk)), "");

    Engine::Testing::TestWorld world;
    world.create("lobby")->addComponent<LobbyResourceHolder>();
    world.step();
    // Asked with Legendary, filed with None: the match goes by entity and stat, and the earlier of
    // the two Atk icons wins.
    EXPECT_EQ(TalentTree::getIconTalent(target(BuffEntity::Hero, StatType::Atk, Grade::Legendary)), "talent/Atk");
    EXPECT_EQ(TalentTree::getIconTalent(target(BuffEntity::Hero, StatType::Hp)), "talent/Hp");
    EXPECT_EQ(TalentTree::getIconTalent(target(BuffEntity::Enemy, StatType::Hp)), "");
}

TEST(HelperTalentTreeTexts, OneTextPerTalentKindButNone) {
    EXPECT_EQ(TalentTree::getTalentString(TalentBuffType::None), "");
    // Casting from the number covers the whole range, and a failure prints the kind that lacks a
    // text.
    for (int kind = 1; kind <= 16; ++kind) EXPECT_NE(TalentTree::getTalentString(TalentBuffType(kind)), "") << kind;
}

namespace {

// An effect a player reads: the value stands apart from the word after it, in long and short
// forms.
TEST(HelperBuffText, TheValueStandsApartFromTheWordAfterIt) {
    struct Case {
        StatType stat;
        bool shortForm, growth;
        const char* text;
    };
    // The full sentences are spelled out here, unlike in the tests above, so a lost space or a
    // changed word shows up at once.
    const std::vector<Case> cases{
        {StatType::Def, false, false, "Increase hero defense by 8.4% defense"},
        {StatType::Atk, true, false, "Hero attack +8.4% attack"},
    };
    for (const Case& c : cases) {
        BuffIncrement increment;
        increment.target = target(BuffEntity::Hero, c.stat);
        increment.buffValue.isPercentage = true;
        // At level 0 the increment of 0.012 plays no part: 0.084 is shown as 8.4%, with its
        // decimal kept. Level 1 would make it 0.096.
        increment.buffValue.value = 0.084f;
        increment.buffValue.incrementValue = 0.012f;
        increment.isShortDesc = c.shortForm;
        EXPECT_EQ(BuffText::getStringBuffEffect(increment, 0, c.growth, ""), c.text);
    }
}

} // namespace
