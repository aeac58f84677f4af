/*
 * Opens the information popups of a run, for tiles, magic cards and heroes, and the choice of
 * talents, and compares what they show with the asset registry and the player's state. Each test
 * follows one path: show the popup or tap its opener, wait for it, read its child objects by name,
 * then usually tap close with time to go before the next one opens. Several popups take a raw
 * pointer to a hero or card that the test itself owns, so that object has to live until the popup
 * has closed. Some helpers return null or an empty list when nothing matches.
 */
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
#include "Popup/PopupEvolution.h"
#include "Popup/HeroPanels.h"
#include "Popup/ILvHeroPreview.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SkeletonGraphic.h"
#include "tests/game/Popup/TextLayoutCheck.h"
#include <map>
#include "Game/Core/Heroes/HeroBattleStat.h"
#include "Popup/PopupMagicCardInfo.h"
#include "Popup/PopupTileInfo.h"
#include "Popup/PopupUpgradeSkill.h"
#include "tests/game/Popup/RunPopupFixture.h"

using namespace Keldo;
using Keldo::Testing::RunPopupFixture;

namespace {

// Adds lookups to the run fixture: two read the scene, two pick the first matching asset from the
// registry.
class InRunInfo : public RunPopupFixture {
protected:
    // The run's inventory cells of the party's heroes.
    std::vector<Engine::GameObject*> canvasRunCells() const {
        std::vector<Engine::GameObject*> cells;
        Engine::GameObject* canvas = Engine::SceneManager::getSceneByName(SceneSwitcher::kSceneBoard)->findRoot("CanvasRun");
        // Without the run's canvas the list is empty, and the caller's own assertion reports the
        // absent cell.
        if (!canvas) return cells;
        // Walks the tree with a stack of its own instead of recursion. Hidden objects are walked
        // through too, but just the cells active in the hierarchy are kept. The last child is
        // visited first, so callers should match cells by hero and not by position.
        std::vector<Engine::GameObject*> stack{canvas};
        while (!stack.empty()) {
            Engine::GameObject* g = stack.back();
            stack.pop_back();
            if (g->getComponent<ILvHeroPreview>() && g->activeInHierarchy()) cells.push_back(g);
            for (int i = 0; i < g->transform()->childCount(); ++i) stack.push_back(g->transform()->child(i)->gameObject());
        }
        return cells;
    }
    // Each shown attribute row: its name and value.
    std::map<std::string, std::string> attributeRows(Engine::GameObject* ui) const {
        std::map<std::string, std::string> rows;
        auto* panel = find(ui, "panelAttribute")->getComponent<PanelAttributeDetails>();
        // Rows are reused between heroes, so a hidden one may still hold the text of an earlier
        // hero and has to be skipped.
        for (const auto& row : panel->rows)
            if (row && row->gameObject()->activeSelf()) rows[row->textDescription->text()] = row->textValue->text();
        return rows;
    }
    // Returns the first card of this element, or null. The pointer leads into the registry, so it
    // stays good after the call.
    const MagicCardAsset* card(ElementType element) const {
        for (const MagicCardAsset& c : PersistenceAsset::instance().listMagicCardAsset)
            if (c.elemental == element) return &c;
        return nullptr;
    }
    // Returns the first hero of this grade, or null, which callers pass on to setData without a
    // check: the data must hold a hero of each grade asked for.
    const HeroAsset* hero(Grade grade) const {
        for (const HeroAsset& h : PersistenceAsset::instance().listHero)
            if (h.grade == grade) return &h;
        return nullptr;
    }
};

TEST_F(InRunInfo, TileInfoShowsTheTilesPictureNameAndDescription) {
    Tile* tile = map->round()->tileAt(1);
    // The event is set before the popup opens, since its name, description and picture all depend
    // on the tile's type.
    tile->setAndLoadEvent(TileEventType::Village);
    ASSERT_NE(RunPopups::showTileInfo(tile), nullptr);
    Engine::GameObject* ui = waitFor<PopupTileInfo>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(text(ui, "textName"), TileTexts::getNameTile(TileEventType::Village));
    EXPECT_EQ(text(ui, "textDesc"), TileTexts::getDescriptionTile(TileEventType::Village));
    // One child means one picture, with nothing left over beside it.
    EXPECT_EQ(find(ui, "container")->transform()->childCount(), 1);
    world.pressBack();
    world.advance(0.5, kDt);
    EXPECT_NE(shown<PopupTileInfo>(), nullptr) << "the back key is ignored";
}

// A card without an element works on the whole party, a fire card on the fire heroes alone. The
// test counts the targets itself and expects the same number in the popup and in its layout.
TEST_F(InRunInfo, MagicCardInfoListsTheHeroesTheCardWorksOn) {
    struct Case {
        ElementType element;
        bool condition;
    };
    for (const Case c : {Case{ElementType::None, false}, Case{ElementType::Fire, true}}) {
        SCOPED_TRACE(int(c.element));
        const MagicCardAsset* asset = card(c.element);
        ASSERT_NE(asset, nullptr);
        // The popup gets the address of this local card, so the card has to last until the close
        // tap at the end of the pass.
        RMagicCard held(asset, 2);
        int expected = 0;
        // Adds 1 or 0 per hero: without a condition the first half is true for everyone, with one
        // the hero's element decides.
        for (const auto& h : player->listHero) expected += !c.condition || h->heroAsset->elemental == c.element;
        showPopupMagicCardInfo(*CanvasGlobal::instance(), &held);
        Engine::GameObject* ui = waitFor<PopupMagicCardInfo>();
        ASSERT_NE(ui, nullptr);
        auto* p = ui->getComponent<PopupMagicCardInfo>();
        EXPECT_EQ(p->targetCount(), expected);
        EXPECT_EQ(find(ui, "layoutTarget")->transform()->childCount(), expected);
        // The note for an empty list and the targets exclude each other, so this holds even when
        // the party has no fire hero.
        EXPECT_EQ(find(ui, "textNoTarget")->activeSelf(), expected == 0);
        EXPECT_EQ(find(ui, "condition")->activeSelf(), c.condition);
        EXPECT_EQ(find(ui, "textNoCondition")->activeSelf(), !c.condition);
        // The 0.6 s let the popup go, so the next pass waits for a new one and does not find this
        // one.
        ASSERT_TRUE(tap(ui, "close", 0.6));
    }
}

// Evolution needs both three stars and a grade below legendary. The second case fails on the grade
// and the third on the stars, so each condition is tested by itself.
TEST_F(InRunInfo, HeroInfoOffersEvolutionBelowLegendaryAtThreeStars) {
    struct Case {
        Grade grade;
        int star;
        bool evolve;
    };
    for (const Case c : {Case{Grade::Epic, 3, true}, Case{Grade::Legendary, 3, false}, Case{Grade::Epic, 2, false}}) {
        // Puts grade and star into one number for the failure message; the last digit is the star.
        SCOPED_TRACE(int(c.grade) * 10 + c.star);
        auto h = std::make_shared<RHero>();
        h->setData(player, hero(c.grade), c.star);
        showPopupHeroInfoInGame(*CanvasGlobal::instance(), h.get());
        Engine::GameObject* ui = waitFor<PopupHeroInfoInGame>();
        ASSERT_NE(ui, nullptr);
        auto* p = ui->getComponent<PopupHeroInfoInGame>();
        EXPECT_EQ(find(ui, "buttonBlue")->activeSelf(), c.evolve);
        // Stars are lit from the left: at star 2, star0 and star1 are on and star2 is off.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(find(ui, "star" + std::to_string(i))->activeSelf(), i < c.star);
        EXPECT_EQ(text(ui, "textName"), h->heroAsset->displayName);
        // Equipment belongs to a hero owned in the lobby, so the level is fixed at 0 just for one
        // that is not owned.
        if (!p->isOwnedInLobby) {
            EXPECT_EQ(text(ui, "textAtkLevel"), "Lv.0") << "a hero not owned has no equipment";
        }
        EXPECT_GT(p->attack(), 0);
        EXPECT_EQ(text(ui, "textAtk"), std::to_string(p->attack()));
        // The talents tab is the one open at first; the tap on tab1 must swap the two panels, not
        // show both.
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
    // A copy, so that the changed crit rate does not reach the registry other tests read. The hero
    // keeps being shown from this copy, so it has to stay alive until the popup is closed.
    HeroAsset asset = PersistenceAsset::instance().listHero[1]; // attack speed 1.1, crit damage 0.5
    for (auto& [stat, value] : asset.mapBaseStat.entries)
        if (stat == StatType::CritRate) value.value = 0.12f;
    auto h = std::make_shared<RHero>();
    h->setData(player, &asset, 1);
    showPopupHeroInfoInGame(*CanvasGlobal::instance(), h.get());
    Engine::GameObject* ui = waitFor<PopupHeroInfoInGame>();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(tap(ui, "tab1"));
    const std::map<std::string, std::string> shownRows = attributeRows(ui);
    // A selection, not the full list: rows beyond these six do not fail the test. The rates 0.12
    // and 0.5 appear as 12% and 50%, while attack speed 1.1 keeps its decimal and gets no percent
    // sign.
    const std::map<std::string, std::string> expected{{"Attack Speed", "1.1"}, {"Crit Rate", "12%"}, {"Crit Damage", "50%"},
                                                      {"Attack Range", "2.2"}, {"Defense", "12.5"}, {"HP", "392.7"}};
    for (const auto& [name, value] : expected) {
        ASSERT_TRUE(shownRows.count(name)) << name;
        EXPECT_EQ(shownRows.at(name), value) << name;
    }
    EXPECT_EQ(h->battleStat()->getStringValueBuffStat(StatType::Duration), "-") << "a stat heroes do not have";
    ASSERT_TRUE(tap(ui, "close", 0.6));
}

// A tap on a hero of the party opens its information: the figure playing on the popup, the
// grade stone and element background, the skill and talents on one tab and a row per base stat
// on alternating backgrounds on the other. Opened again for a hero of fewer stats, the rows are
// reused, never stacked, and one figure stands in the holder.
TEST_F(InRunInfo, ATappedPartyHeroShowsItsFigureTalentsAndAttributeRows) {
    ASSERT_FALSE(player->listHero.empty());
    // A shared pointer of the test's own keeps the hero alive through both openings of the popup.
    const std::shared_ptr<RHero> partyHero = player->listHero.front();
    const HeroAsset& asset = *partyHero->heroAsset;
    Engine::GameObject* cell = nullptr;
    // Finds the cell by the hero it shows, because the order of the walk says nothing about the
    // order of the party.
    for (Engine::GameObject* g : canvasRunCells())
        if (auto* c = g->getComponent<ILvHeroPreview>(); c && c->hero() == partyHero.get()) cell = g;
    ASSERT_NE(cell, nullptr) << "the party's cell in the run's inventory";
    // Taps the middle of the cell on screen instead of calling the popup, so the way from the
    // inventory to the popup is tested too.
    world.tap(dynamic_cast<Engine::RectTransform*>(cell->transform())->worldRect().center());
    Engine::GameObject* ui = waitFor<PopupHeroInfoInGame>();
    ASSERT_NE(ui, nullptr) << "the tap opens the hero's information";
    auto* p = ui->getComponent<PopupHeroInfoInGame>();
    EXPECT_EQ(p->hero, partyHero.get());

    const PersistenceAsset& registry = PersistenceAsset::instance();
    EXPECT_EQ(find(ui, "iconStoneGrade")->getComponent<Engine::Image>()->sprite(), *registry.mapStoneHeroInfoGrade.find(asset.grade));
    EXPECT_EQ(find(ui, "UITop")->getComponent<Engine::Image>()->sprite(), *registry.mapBgHeroInfo.find(asset.elemental));
    ASSERT_NE(p->preview(), nullptr);
    auto* figure = find(ui, "previewHolder")->getComponent<Engine::SkeletonGraphic>();
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(figure->skeleton(), nullptr);
    EXPECT_TRUE(figure->skeleton()->drawnOnCanvas) << "drawn on the popup, not by the board's camera";
    ASSERT_NE(figure->skeleton()->current(0), nullptr);
    EXPECT_EQ(figure->skeleton()->current(0)->animationName, "idle");
    // The time on the track is read before and after 0.3 s; a figure that merely stands in its
    // pose would keep the same value.
    const float played = figure->skeleton()->current(0)->trackTime;
    world.advance(0.3, kDt);
    EXPECT_GT(figure->skeleton()->current(0)->trackTime, played) << "the figure moves";

    // Talents: the skill box and one row per talent, locked above the hero's lobby level.
    EXPECT_EQ(text(ui, "textSkillName"), asset.listSkill.front().skillNameDisplay);
    EXPECT_NE(text(ui, "textSkillCooldown").find("Cooldown"), std::string::npos);
    EXPECT_EQ(text(ui, "talent0Level"), "Lv.5");
    // The first talent row shows entry 1 of the upgrades, not entry 0.
    EXPECT_EQ(text(ui, "talent0Text"), asset.skillUpgrade[1].getFormattedContent());
    // A row is locked while the lobby level is below its own: talent0 opens at level 5 and talent3
    // at 20. The expectation is worked out from the level, so the test holds for any saved
    // progress.
    EXPECT_EQ(find(ui, "talent0Locked")->activeSelf(), p->lobbyLevel < 5);
    EXPECT_EQ(find(ui, "talent3Locked")->activeSelf(), p->lobbyLevel < 20);

    ASSERT_TRUE(tap(ui, "tab1"));
    auto* panel = find(ui, "panelAttribute")->getComponent<PanelAttributeDetails>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->shownRows(), int(asset.mapBaseStat.entries.size()));
    // Rows at even places, counted from 0, have the light background.
    for (int i = 0; i < panel->shownRows(); ++i) EXPECT_EQ(panel->rows[size_t(i)]->itemNodeFrame->isPositive(), i % 2 == 0) << i;
    ASSERT_TRUE(tap(ui, "close", 0.6));
    EXPECT_EQ(shown<PopupHeroInfoInGame>(), nullptr);

    // Five stats: five rows, the first, third and fifth on the light background; then the first
    // hero again on the same popup: its rows come back, none stacked, and one figure stands.
    HeroAsset fewer = asset;
    // Cuts the copy to five stats and leaves the registry's hero whole. The copy must outlive the
    // hero made from it below.
    fewer.mapBaseStat.entries.resize(5);
    auto other = std::make_shared<RHero>();
    other->setData(player, &fewer, 1);
    showPopupHeroInfoInGame(*CanvasGlobal::instance(), other.get());
    ui = waitFor<PopupHeroInfoInGame>();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(tap(ui, "tab1"));
    panel = find(ui, "panelAttribute")->getComponent<PanelAttributeDetails>();
    EXPECT_EQ(panel->shownRows(), 5);
    std::vector<bool> light;
    for (int i = 0; i < panel->shownRows(); ++i) light.push_back(panel->rows[size_t(i)]->itemNodeFrame->isPositive());
    EXPECT_EQ(light, (std::vector<bool>{true, false, true, false, true}));
    // Counts all row objects, hidden ones included, before the popup is filled again.
    const int made = find(ui, "layoutAttribute")->transform()->childCount();
    // Shown again without closing, so ui and panel still point at the same popup and its rows.
    showPopupHeroInfoInGame(*CanvasGlobal::instance(), partyHero.get());
    world.advance(0.2, kDt);
    EXPECT_EQ(panel->shownRows(), int(asset.mapBaseStat.entries.size()));
    // Rows are added just when too few exist. Take a hero of eight stats: with five rows made the
    // count grows to eight, with eight made it stays there, whereas stacking five and eight would
    // give thirteen.
    EXPECT_EQ(find(ui, "layoutAttribute")->transform()->childCount(), std::max(made, int(asset.mapBaseStat.entries.size())))
        << "rows reused";
    int figures = 0;
    // Counts active children, so an old figure that is merely hidden is allowed, but two visible
    // ones are not.
    for (int i = 0; i < find(ui, "previewHolder")->transform()->childCount(); ++i)
        figures += find(ui, "previewHolder")->transform()->child(i)->gameObject()->activeSelf();
    EXPECT_EQ(figures, 1) << "one figure";
    ASSERT_TRUE(tap(ui, "close", 0.6));
}

// The in-run hero information as a player sees it, on both tabs, for a three-star hero that may
// evolve: nothing covers anything.
TEST_F(InRunInfo, ScreenshotOfTheHeroInformation) {
    // Held by the test to the end, because the evolution popup is compared with this very pointer
    // after the information has closed.
    auto threeStars = std::make_shared<RHero>();
    threeStars->setData(player, hero(Grade::Epic), 3);
    showPopupHeroInfoInGame(*CanvasGlobal::instance(), threeStars.get());
    Engine::GameObject* ui = waitFor<PopupHeroInfoInGame>();
    ASSERT_NE(ui, nullptr);
    world.advance(0.5, kDt);
    for (const char* tab : {"tab0", "tab1"}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(tap(ui, tab, 0.3));
        // Looks at the layout of the open tab; the faults found are printed in the message, so a
        // failure says which texts are concerned.
        const auto faults = Keldo::Testing::textLayoutFaults(ui);
        EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
        // The last character of the tab's name picks the file name, "tab0" giving talents. A blank
        // or nearly blank picture fails, as at least 13 colours are needed.
        EXPECT_GT(colours(shoot(std::string("run_hero_info_") + (tab[3] == '0' ? "talents" : "attributes"))), 12u);
    }
    // Evolve leads to the evolution of this hero and closes the information.
    ASSERT_TRUE(tap(ui, "buttonBlue", 0.6));
    EXPECT_EQ(shown<PopupHeroInfoInGame>(), nullptr);
    ASSERT_NE(waitFor<PopupEvolution>(), nullptr);
    // The same pointer, not merely an equal hero, shows that the evolution works on the hero whose
    // information was open.
    EXPECT_EQ(shownPopup<PopupEvolution>()->hero, threeStars.get());
}

// The popup draws three different talents from the weighted list it is given. A choice marks the
// cell as claimed but costs nothing here, and one redraw deals new cells.
TEST_F(InRunInfo, TalentChoiceDrawsFromTheOpenersListAndAChoiceChargesNothing) {
    const auto& talents = PersistenceAsset::instance().listHeroTalentAsset;
    ASSERT_GE(talents.size(), 3u);
    WeightedRandomizer<const HeroTalentAsset*> rated;
    // Up to four talents with weights 1 to 4. One more than the three cells leaves the draw a
    // choice; the smallest registry allowed above gives exactly three.
    for (size_t i = 0; i < 4 && i < talents.size(); ++i) rated.Add(&talents[i], float(i + 1));
    showPopupUpgradeSkill(*CanvasGlobal::instance(), rated, false, false);
    Engine::GameObject* ui = waitFor<PopupUpgradeSkill>();
    ASSERT_NE(ui, nullptr) << "a filled pool keeps the popup open";
    auto* p = ui->getComponent<PopupUpgradeSkill>();
    world.advance(1.5, kDt); // the cards slide in
    // A set drops repeats, so three cells with a talent shown twice would leave a size of 2.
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

    // One free ticket lets the redraw go ahead without an advert, which is why none is scripted
    // here.
    ResourceFreeAdTicket::setValue(1);
    ASSERT_TRUE(tap(ui, "buttonRefreshAd", 1.5));
    EXPECT_TRUE(p->refreshUsed);
    EXPECT_FALSE(find(ui, "buttonRefreshAd")->activeSelf()) << "one redraw";
    EXPECT_NE(shown<PopupUpgradeSkill>(), nullptr) << "the redraw refills the pool";
    // The tap above had claimed this cell, so a cleared flag shows that the redraw reset it.
    EXPECT_FALSE(p->listItem[0]->isClaimed);
    ASSERT_TRUE(tap(ui, "close", 0.6));
}

} // namespace
