#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "AssetData/HeroAsset.h"
#include "AssetData/MagicCardAsset.h"
#include "Game/Core/RHero.h"
#include "Game/Core/RMagicCard.h"
#include "Game/Core/RunPopups.h"
#include "Helper/ResourceFreeAdTicket.h"
#include "Helper/TileTexts.h"
#include "Popup/ILvUpgradeSkill.h"
#include "Popup/PopupHeroInfoInGame.h"
#include "Game/Core/Heroes/HeroBattleStat.h"
#include "Popup/PopupMagicCardInfo.h"
#include "Popup/PopupTileInfo.h"
#include "Popup/PopupUpgradeSkill.h"
#include "tests/game/Popup/RunPopupFixture.h"

using namespace Keldo;
using Keldo::Testing::RunPopupFixture;

namespace {

class InRunInfo : public RunPopupFixture {
protected:
    const MagicCardAsset* card(ElementType element) const {
        for (const MagicCardAsset& c : PersistenceAsset::instance().listMagicCardAsset)
            if (c.elemental == element) return &c;
        return nullptr;
    }
    const HeroAsset* hero(Grade grade) const {
        for (const HeroAsset& h : PersistenceAsset::instance().listHero)
            if (h.grade == grade) return &h;
        return nullptr;
    }
};

TEST_F(InRunInfo, TileInfoShowsTheTilesPictureNameAndDescription) {
    Tile* tile = map->round()->tileAt(1);
    tile->setAndLoadEvent(TileEventType::Village);
    ASSERT_NE(RunPopups::showTileInfo(tile), nullptr);
    Engine::GameObject* ui = waitFor<PopupTileInfo>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(text(ui, "textName"), TileTexts::getNameTile(TileEventType::Village));
    EXPECT_EQ(text(ui, "textDesc"), TileTexts::getDescriptionTile(TileEventType::Village));
    EXPECT_EQ(find(ui, "container")->transform()->childCount(), 1);
    world.pressBack();
    world.advance(0.5, kDt);
    EXPECT_NE(shown<PopupTileInfo>(), nullptr) << "the back key is ignored";
}

TEST_F(InRunInfo, MagicCardInfoListsTheHeroesTheCardWorksOn) {
    struct Case {
        ElementType element;
        bool condition;
    };
    for (const Case c : {Case{ElementType::None, false}, Case{ElementType::Fire, true}}) {
        SCOPED_TRACE(int(c.element));
        const MagicCardAsset* asset = card(c.element);
        ASSERT_NE(asset, nullptr);
        RMagicCard held(asset, 2);
        int expected = 0;
        for (const auto& h : player->listHero) expected += !c.condition || h->heroAsset->elemental == c.element;
        showPopupMagicCardInfo(*CanvasGlobal::instance(), &held);
        Engine::GameObject* ui = waitFor<PopupMagicCardInfo>();
        ASSERT_NE(ui, nullptr);
        auto* p = ui->getComponent<PopupMagicCardInfo>();
        EXPECT_EQ(p->targetCount(), expected);
        EXPECT_EQ(find(ui, "layoutTarget")->transform()->childCount(), expected);
        EXPECT_EQ(find(ui, "textNoTarget")->activeSelf(), expected == 0);
        EXPECT_EQ(find(ui, "condition")->activeSelf(), c.condition);
        EXPECT_EQ(find(ui, "textNoCondition")->activeSelf(), !c.condition);
        ASSERT_TRUE(tap(ui, "close", 0.6));
    }
}

TEST_F(InRunInfo, HeroInfoOffersEvolutionBelowLegendaryAtThreeStars) {
    struct Case {
        Grade grade;
        int star;
        bool evolve;
    };
    for (const Case c : {Case{Grade::Epic, 3, true}, Case{Grade::Legendary, 3, false}, Case{Grade::Epic, 2, false}}) {
        SCOPED_TRACE(int(c.grade) * 10 + c.star);
        auto h = std::make_shared<RHero>();
        h->setData(player, hero(c.grade), c.star);
        showPopupHeroInfoInGame(*CanvasGlobal::instance(), h.get());
        Engine::GameObject* ui = waitFor<PopupHeroInfoInGame>();
        ASSERT_NE(ui, nullptr);
        auto* p = ui->getComponent<PopupHeroInfoInGame>();
        EXPECT_EQ(find(ui, "buttonBlue")->activeSelf(), c.evolve);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(find(ui, "star" + std::to_string(i))->activeSelf(), i < c.star);
        EXPECT_EQ(text(ui, "textName"), h->heroAsset->displayName);
        if (!p->isOwnedInLobby) {
            EXPECT_EQ(text(ui, "textAtkLevel"), "Lv.0") << "a hero not owned has no equipment";
        }
        EXPECT_GT(p->attack(), 0);
        EXPECT_EQ(text(ui, "textAtk"), std::to_string(p->attack()));
        EXPECT_TRUE(find(ui, "panelTalents")->activeSelf());
        ASSERT_TRUE(tap(ui, "tab1"));
        EXPECT_FALSE(find(ui, "panelTalents")->activeSelf());
        EXPECT_TRUE(find(ui, "panelAttribute")->activeSelf());
        ASSERT_TRUE(tap(ui, "close", 0.6));
        EXPECT_EQ(shown<PopupHeroInfoInGame>(), nullptr);
    }
}

// The attribute tab shows each stat as a number of its kind: fractions as they are, rates as
// percents, never cut to a whole number.
TEST_F(InRunInfo, HeroAttributesShowDecimalsAndPercents) {
    HeroAsset asset = PersistenceAsset::instance().listHero[1]; // attack speed 1.1, crit damage 0.5
    for (auto& [stat, value] : asset.mapBaseStat.entries)
        if (stat == StatType::CritRate) value.value = 0.12f;
    auto h = std::make_shared<RHero>();
    h->setData(player, &asset, 1);
    showPopupHeroInfoInGame(*CanvasGlobal::instance(), h.get());
    Engine::GameObject* ui = waitFor<PopupHeroInfoInGame>();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(tap(ui, "tab1"));
    const std::string shown = text(ui, "textAttributes");
    for (const char* line :
         {"AtkSpeed: 1.1\n", "CritRate: 12%\n", "CritDamage: 50%\n", "AtkRange: 2.2\n", "Def: 12.5\n", "Hp: 392.7\n"})
        EXPECT_NE(shown.find(line), std::string::npos) << line << " in\n" << shown;
    EXPECT_EQ(h->battleStat()->getStringValueBuffStat(StatType::Duration), "-") << "a stat heroes do not have";
    ASSERT_TRUE(tap(ui, "close", 0.6));
}

TEST_F(InRunInfo, TalentChoiceDrawsFromTheOpenersListAndAChoiceChargesNothing) {
    const auto& talents = PersistenceAsset::instance().listHeroTalentAsset;
    ASSERT_GE(talents.size(), 3u);
    WeightedRandomizer<const HeroTalentAsset*> rated;
    for (size_t i = 0; i < 4 && i < talents.size(); ++i) rated.Add(&talents[i], float(i + 1));
    showPopupUpgradeSkill(*CanvasGlobal::instance(), rated, false, false);
    Engine::GameObject* ui = waitFor<PopupUpgradeSkill>();
    ASSERT_NE(ui, nullptr) << "a filled pool keeps the popup open";
    auto* p = ui->getComponent<PopupUpgradeSkill>();
    world.advance(1.5, kDt); // the cards slide in
    std::set<const HeroTalentAsset*> shownTalents;
    for (const auto& cell : p->listItem) {
        ASSERT_NE(cell->heroTalentAsset, nullptr);
        shownTalents.insert(cell->heroTalentAsset);
        bool inList = false;
        for (const auto& e : rated) inList = inList || e.GetObject() == cell->heroTalentAsset;
        EXPECT_TRUE(inList);
    }
    EXPECT_EQ(shownTalents.size(), 3u) << "no talent twice";
    const float coins = player->currencyCoin();
    ASSERT_TRUE(tap(ui, "talent0"));
    EXPECT_TRUE(p->listItem[0]->isClaimed);
    EXPECT_FLOAT_EQ(player->currencyCoin(), coins) << "with nothing applied, nothing is charged";

    ResourceFreeAdTicket::setValue(1);
    ASSERT_TRUE(tap(ui, "buttonRefreshAd", 1.5));
    EXPECT_TRUE(p->refreshUsed);
    EXPECT_FALSE(find(ui, "buttonRefreshAd")->activeSelf()) << "one redraw";
    EXPECT_NE(shown<PopupUpgradeSkill>(), nullptr) << "the redraw refills the pool";
    EXPECT_FALSE(p->listItem[0]->isClaimed);
    ASSERT_TRUE(tap(ui, "close", 0.6));
}

} // namespace
