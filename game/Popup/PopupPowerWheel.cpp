/*
 * Runs a prize wheel on which a hero figure hops around a ring of tiles and wins the tile it lands
 * on. Opening the popup gives the energy and deals the rewards to random tiles; one tap on Spin
 * then keeps spinning until the energy is used up. Each landing adds its reward to the won totals
 * and lists, and half a second after the last one showRewards() displays them. Gold and gems go to
 * the reward effect there, while heroes and cards reach the player when the popup has closed. The
 * flags spinning_ and done_ keep taps and late ad results out of a running or finished game.
 */
#include "Popup/PopupPowerWheel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "Helper/RewardOrigin.h"
#include "Game/Accessories/HeroSpinePreview.h"
#include "Game/Core/ILvHeroCard.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/RHero.h"
#include "Game/Core/RMagicCard.h"
#include "AssetData/HeroAsset.h"
#include "AssetData/MagicCardAsset.h"
#include "Helper/AdHelper.h"
#include "Popup/MetaShowVfxReward.h"
#include "Popup/RunPopupWait.h"
#include "Popup/WheelCells.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

using namespace Engine;

namespace {

// The won cards at their own size, in one row no wider than the popup.
constexpr Keldo::Engine::Vec2 kRewardCard{380, 560};
constexpr float kRewardSpacing = 20.f;
constexpr float kRewardRowScale = 0.6f;
constexpr float kRewardRowWidth = 940.f;

// The list must not be empty. The upper bound of the integer range is exclusive, which is what
// makes the size usable as that bound.
template <typename T> T pickOne(const std::vector<T>& from) { return from[size_t(Random::range(0, int(from.size())))]; }

Vec3 tilePosition(const Ref<ILvWheel>& tile) { return tile ? tile->transform()->localPosition() : Vec3{}; }

// The tile's reward in words, on its "caption" text when the tile has one.
void caption(ILvWheel& tile) {
    // Takes the first kind of reward the tile holds, in the order hero, card, gold, gems. It reads
    // the tile's data, so it has to run after the tile was given its reward; a tile with none
    // keeps its text.
    GameObject* g = tile.gameObject()->findDescendant("caption");
    Text* text = g ? g->getComponent<Text>() : nullptr;
    if (!text) return;
    if (tile.heroReward() && tile.heroReward()->heroAsset) text->setText(tile.heroReward()->heroAsset->displayName);
    else if (tile.magicCardReward() && tile.magicCardReward()->magicCardAsset) text->setText(tile.magicCardReward()->magicCardAsset->cardName);
    else if (tile.goldAmount() > 0) text->setText(std::to_string(tile.goldAmount()) + " gold");
    else if (tile.gemAmount() > 0) text->setText(std::to_string(tile.gemAmount()) + " gems");
}

// Starts fast and slows towards the end: at half the time it returns 1 - 0.125 = 0.875, so a spin
// of 8 steps has already passed 7 tiles.
float outCubic(float t) {
    const float u = 1.f - t;
    return 1.f - u * u * u;
}

} // namespace

// Draws between about half a ring and a full one. With 12 tiles a draw of 0.5 gives 6 steps and
// one of 0.75 gives 9, as the fraction is cut off.
int PopupPowerWheel::drawSteps(int n) { return int(Random::range(0.5f, 1.f) * float(n)); }

// Needs the tiles and references that the binding sets, so it is called after the popup was
// opened. It adds 2 to the energy instead of setting it, so one call belongs to one opening.
void PopupPowerWheel::setData() {
    PlayerMain* player = PlayerMain::instance();
    if (player && !player->listHero.empty() && layoutHeroSpinePreview) {
        const std::shared_ptr<RHero> hero = pickOne(player->listHero);
        const std::string path = AssetLoader::pathHeroSpinePreview(hero->heroAsset ? hero->heroAsset->id : 0);
        // The template is looked up first, so a hero without a preview figure leaves heroFigure
        // null; the spin checks for that before it turns the figure.
        if (Templates::has(path)) {
            GameObject* figure = Templates::instantiate(path, layoutHeroSpinePreview.get());
            heroFigure = Ref<HeroSpinePreview>(figure->getComponent<HeroSpinePreview>());
            if (HeroSpinePreview* f = heroFigure.get()) f->setIsSpineGraphic(true)->showAnimIdle();
        }
        // Named in the ring's middle: over the figure the name would cover the tiles' captions.
        if (GameObject* name = gameObject()->findDescendant("heroName"))
            if (auto* t = name->getComponent<Text>()) t->setText(hero->heroAsset ? hero->heroAsset->displayName : "");
    }
    placeHolder(float(position));
    energy += 2;
    showEnergy();
    setDataListTile();
    // The button covers the whole popup and closes it on a tap, so it stays inactive until the
    // rewards are shown. Left active, it would take the taps meant for Spin.
    if (touchToContinue) {
        touchToContinue->gameObject()->setActive(false);
        if (textTouchToContinue) textTouchToContinue->setAlpha(0.f);
    }
}

// Deals rewards to the empty tiles in the order heroes, cards, gold, gems. When there are fewer
// tiles than rewards the later kinds lose out, because every deal takes its tile out of the same
// pool.
void PopupPowerWheel::setDataListTile() {
    std::vector<ILvWheel*> pool;
    for (auto& t : listTile)
        if (ILvWheel* tile = t.get(); tile && tile->getEmptyTile()) pool.push_back(tile);
    // Removes a random tile from the pool and marks it as used, so no tile is dealt two rewards.
    // An empty pool gives null, which each caller checks.
    auto take = [&pool]() -> ILvWheel* {
        if (pool.empty()) return nullptr;
        const int i = Random::range(0, int(pool.size()));
        ILvWheel* tile = pool[size_t(i)];
        pool.erase(pool.begin() + i);
        tile->setEmptyTile(false);
        return tile;
    };
    PlayerMain* player = PlayerMain::instance();
    for (int i = 0; i < kHeroTiles; ++i) {
        ILvWheel* tile = take();
        if (!tile) break;
        // Owned heroes below 3 stars come first, and the same hero may land on several tiles
        // because each tile draws anew. When there is none, an offer from the player's available
        // heroes is used, and without an offer the tile stays used but has no reward.
        std::vector<std::shared_ptr<RHero>> below;
        if (player)
            for (auto& h : player->listHero)
                if (h->star() < 3) below.push_back(h);
        if (!below.empty()) {
            tile->setData(pickOne(below));
        } else if (player) {
            auto offers = player->getListHeroStatusAvailable(1);
            if (!offers.empty()) tile->setData(offers.front());
        }
    }
    for (int i = 0; i < kCardTiles; ++i) {
        ILvWheel* tile = take();
        if (!tile) break;
        // Follows the same path as the hero tiles, with held cards below 5 stars and then an
        // available card as the fallback.
        std::vector<std::shared_ptr<RMagicCard>> below;
        if (player)
            for (auto& c : player->listCardStarHolder)
                if (c->starCount < 5) below.push_back(c);
        if (!below.empty()) {
            tile->setData(pickOne(below));
        } else if (player) {
            auto offers = player->getListMagicCardAvailable(1);
            if (!offers.empty()) tile->setData(offers.front());
        }
    }
    // With the upper bound exclusive, gold lies between 200 and 500 and the gems below between 60
    // and 100.
    for (int i = 0; i < kGoldTiles; ++i)
        if (ILvWheel* tile = take()) tile->setData(ILvWheel::kGoldKey, Random::range(200, 501));
    for (int i = 0; i < kGemTiles; ++i)
        if (ILvWheel* tile = take()) tile->setData("gem", Random::range(60, 101));
    for (size_t i = 0; i < listTile.size(); ++i)
        if (ILvWheel* tile = listTile[i].get()) {
            // Energy goes by place in the ring and not by reward: of 12 tiles, 0, 3, 6 and 9 carry
            // it, whatever was dealt to them.
            tile->setHasEnergy(i % 3 == 0);
            caption(*tile);
        }
}

void PopupPowerWheel::showEnergy() {
    if (textEnergy) textEnergy->setText("Energy: " + std::to_string(energy));
}

// Puts the hero between two neighbouring tiles. The whole part of the value names the tile left
// behind and the fraction the way to the next; the value may run past the ring's end. With 12
// tiles, 14.5 lies halfway between tiles 2 and 3, and 11.25 a quarter of the way from tile 11 to
// tile 0.
void PopupPowerWheel::placeHolder(float at) {
    if (!layoutHeroSpinePreview || listTile.empty()) return;
    const int n = int(listTile.size());
    const int whole = int(std::floor(at));
    const float frac = std::clamp(at - float(whole), 0.f, 1.f);
    // The second modulo brings a negative index back into the ring: -1 gives 11 with 12 tiles.
    const Vec3 a = tilePosition(listTile[size_t(((whole % n) + n) % n)]);
    const Vec3 b = tilePosition(listTile[size_t(((whole + 1) % n + n) % n)]);
    layoutHeroSpinePreview->setLocalPosition(a + (b - a) * frac);
    // The hop moves the figure inside its holder, so it adds to the path along the ring without
    // changing it. The curve gets the fraction between two tiles, which makes one hop per tile.
    if (heroFigureUi) heroFigureUi->setAnchoredPosition({0, 70.f + (heroJumpingCurve ? heroJumpingCurve(frac) : 0.f)});
}

void PopupPowerWheel::onClickButtonAd() {
    if (adUsed_ || spinning_ || done_) return;
    // The ad's callback comes later, when the popup may be gone, so it holds a reference that can
    // turn null and not the bare pointer.
    Ref<PopupPowerWheel> self(this);
    AdHelper::showRewardedVideoValidated(
        kAdItemId,
        [self] {
            // Everything is tested again because the state can change while the ad plays. Setting
            // adUsed_ here, and not at the tap, leaves the button usable when an ad brings no
            // reward.
            if (!self || self->adUsed_ || self->spinning_ || self->done_) return;
            self->adUsed_ = true;
            self->energy += 1;
            self->showEnergy();
            if (Button* b = self->buttonAd.get()) {
                Ref<Button> ad = self->buttonAd;
                Tween::scale(b->transform(), 0.f, 0.1f).onComplete([ad] {
                    if (ad) ad->gameObject()->setActive(false);
                });
            }
        },
        {});
}

void PopupPowerWheel::onClickButtonSpin() {
    if (spinning_ || done_) return;
    // Set before the sequence starts, so a second tap cannot start another one that spends the
    // same energy.
    spinning_ = true;
    startSequence(spin());
}

Sequence PopupPowerWheel::spin() {
    if (buttonSpin) buttonSpin->setInteractable(false);
    if (buttonAd) buttonAd->setInteractable(false);
    const int n = int(listTile.size());
    // Each pass costs one energy, and a tile with energy gives one back: from 2 the count falls to
    // 1 on departure and is 2 again after the claim. Since a tile is won only once, such refunds
    // run out and the loop ends.
    while (energy > 0 && n > 0) {
        // Every spin claims a new tile: a claimed target is drawn again, free of energy.
        int steps = drawSteps(n);
        // Limits the redraws, since one draw reaches only part of the ring and all the tiles in
        // reach may be claimed. After 1000 failed draws the run ends before energy is taken, so
        // the remaining energy stays unspent and the rewards won so far are still shown.
        int guard = 0;
        while (listTile[size_t((position + steps) % n)]->hasBeenClaim() && ++guard < 1000) steps = drawSteps(n);
        if (guard >= 1000) break;
        stepsTaken_.push_back(steps);
        // From position 10, 7 steps lead to 17 % 12 = tile 5.
        const int target = (position + steps) % n;
        --energy;
        showEnergy();

        // The start is kept apart because position itself changes during the move; measured from
        // position, every later frame would add the steps to a start that had moved on.
        const int from = position;
        // The time grows with the distance, so long and short spins have the same average speed.
        const float duration = float(steps) / kTilesPerSecond;
        float t = 0.f;
        int shownWhole = from;
        while (t < 1.f) {
            co_await nextFrame();
            // The clamp makes the last frame land exactly on the target, however long that frame
            // took.
            t = std::min(1.f, t + Time::deltaTime() / duration);
            const float at = float(from) + float(steps) * outCubic(t);
            // Counted without wrapping, so passing from tile 11 to tile 0 is 11 to 12 and still
            // reads as a step forward. When a slow frame crosses several tiles, the tile last lit
            // is faded and the newest is lit, so one marker moves along.
            const int whole = int(std::floor(at));
            if (whole != shownWhole) {
                if (ILvWheel* prev = listTile[size_t(shownWhole % n)].get()) prev->fadeOutMarkerHighlight();
                if (ILvWheel* next = listTile[size_t(whole % n)].get()) next->fadeInMarkerHighlight();
                shownWhole = whole;
                position = whole % n;
                if (HeroSpinePreview* f = heroFigure.get()) {
                    // Tile 0 is at the top and the tiles run clockwise, so the hero moves to the
                    // right from there and to the left from the bottom, which is tile 6 of 12.
                    if (position == 0) f->faceRight();
                    else if (position == n / 2) f->faceLeft();
                }
            }
            placeHolder(at);
        }
        position = target;

        ILvWheel* tile = listTile[size_t(target)].get();
        // A tile already in the list is not claimed a second time, so its gold, gems and cards
        // count once.
        const bool known =
            std::any_of(claimedTiles.begin(), claimedTiles.end(), [tile](const Ref<ILvWheel>& c) { return c.get() == tile; });
        if (tile && !known) claim(*tile);
        if (energy > 0) co_await waitSeconds(0.5);
    }
    spinning_ = false;
    // The pause lets the last claimed marker be seen before the wheel shrinks away.
    afterRunTime<PopupPowerWheel>(this, 0.5f, [](PopupPowerWheel& p) { p.showRewards(); });
}

// Records the win without giving anything to the player. The energy is added before the spin loop
// tests it again, so landing on an energy tile with the last spin still earns another one.
void PopupPowerWheel::claim(ILvWheel& tile) {
    if (tile.hasEnergy()) {
        ++energy;
        showEnergy();
    }
    tile.setActiveMarkerClaim();
    tile.fadeOutMarkerHighlight();
    claimedTiles.emplace_back(&tile);
    tile.setTileClaimed(true);
    wonGold += tile.goldAmount();
    wonGems += tile.gemAmount();
    if (tile.heroReward()) wonHeroes.push_back(tile.heroReward());
    if (tile.magicCardReward()) wonCards.push_back(tile.magicCardReward());
}

void PopupPowerWheel::showRewards() {
    // Set first, so that neither a tap on Spin nor a late ad result can change the game once the
    // totals are being shown.
    done_ = true;
    if (panelSpin) Tween::scale(panelSpin.get(), 0.f, 0.2f).setEase(Ease::OutSine);
    if (textWon) textWon->setText("+" + std::to_string(wonGold) + " gold   +" + std::to_string(wonGems) + " gems");
    if (wonGold > 0) MetaShowVfxReward::showReward(VfxRewardType::Coin, wonGold, RewardOrigin::of(transform()), {}, {});
    if (wonGems > 0) MetaShowVfxReward::showReward(VfxRewardType::Diamond, wonGems, RewardOrigin::of(transform()), {}, {});
    if (panelReward) {
        panelReward->gameObject()->setActive(true);
        for (auto& hero : wonHeroes)
            if (Templates::has(AssetLoader::pathHeroCardPrefab()))
                if (GameObject* g = Templates::instantiate(AssetLoader::pathHeroCardPrefab(), panelReward.get()))
                    if (auto* card = g->getComponent<ILvHeroCard>()) card->setData(hero, true);
        for (auto& c : wonCards)
            if (Templates::has(AssetLoader::pathMagicCardPrefab()))
                if (GameObject* g = Templates::instantiate(AssetLoader::pathMagicCardPrefab(), panelReward.get()))
                    if (auto* card = g->getComponent<ILvMagicCard>()) card->setData(c, true);
        // The cards keep their own size; the row is drawn smaller so that every card fits the
        // popup's width and stays under the ring.
        const int cards = panelReward->transform()->childCount();
        if (cards > 0) {
            // Three cards need 3 * 380 + 2 * 20 = 1180, and 940 / 1180 is above 0.6, so the usual
            // scale of 0.6 holds. Five cards need 1980 and shrink to about 0.47. The limit takes
            // over from four cards on.
            const float width = float(cards) * kRewardCard.x + float(cards - 1) * kRewardSpacing;
            const float scale = std::min(kRewardRowScale, kRewardRowWidth / width);
            panelReward->setSizeDelta({width, kRewardCard.y});
            panelReward->transform()->setLocalScale({scale, scale, 1});
            // The size and scale are set before the layout runs, so the cards are placed within
            // the new width.
            layoutNow(panelReward.get());
        }
    }
    if (touchToContinue) {
        touchToContinue->gameObject()->setActive(true);
        if (Text* t = textTouchToContinue.get()) {
            t->setAlpha(0.3f);
            // Fades back and forth without end, as -1 sets no limit on the loops.
            Tween::fade(t, 0.8f, 0.5f).setEase(Ease::OutSine).setLoops(-1, LoopType::Yoyo);
        }
    }
}

// Hands the won heroes and cards to the player once the popup has closed; other steps are ignored.
// Until then they are held only in the two lists here.
void PopupPowerWheel::onPopupAction(PopupAction step) {
    if (step != PopupAction::Closed) return;
    PlayerMain* player = PlayerMain::instance();
    // Moving the lists out empties the members, so a second Closed step would find nothing to add
    // again.
    auto heroes = std::exchange(wonHeroes, {});
    auto cards = std::exchange(wonCards, {});
    if (!player) return;
    for (auto& hero : heroes) player->checkToAddToListHero(hero, false);
    for (auto& card : cards) player->addMagicCard(card);
}

// A copied popup starts with references to the source's objects. Each one is mapped to its
// counterpart, including both tile lists, because the spin compares claimed tiles by pointer.
void PopupPowerWheel::remapReferences(const Keldo::Engine::CloneMap& map) {
    Popup::remapReferences(map);
    textEnergy = map.map(textEnergy);
    textTouchToContinue = map.map(textTouchToContinue);
    layoutHeroSpinePreview = map.map(layoutHeroSpinePreview);
    panelReward = map.map(panelReward);
    panelSpin = map.map(panelSpin);
    buttonSpin = map.map(buttonSpin);
    buttonAd = map.map(buttonAd);
    touchToContinue = map.map(touchToContinue);
    heroFigure = map.map(heroFigure);
    heroFigureUi = map.map(heroFigureUi);
    textWon = map.map(textWon);
    for (auto& r : listTile) r = map.map(r);
    for (auto& r : claimedTiles) r = map.map(r);
}

namespace {

using namespace Keldo::Engine;
using namespace Keldo::PopupLook;

constexpr const char* kWheelTileTemplate = "Ui/PowerWheelTile";

} // namespace

// Registers the tile and then the popup that is built from it. The popup's binding creates its
// ring from the tile template, so that template has to be known by the time a popup is bound.
void registerPopupPowerWheelLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    UiCatalogue::add(kWheelTileTemplate, {.spec = [] {
        return Ui::image({.id = "tile", .rect = UiRect::center({150, 150}), .color = kCell, .raycastTarget = false,
                          .children = {
                              Ui::image({.id = "frameGrade", .rect = UiRect::fill(4), .color = Color::rgba8(70, 78, 104), .raycastTarget = false}),
                              Ui::image({.id = "icon", .rect = UiRect::center({78, 78}, {0, 20}), .sprite = "hero figure", .raycastTarget = false}),
                              Ui::image({.id = "gold", .rect = UiRect::center({80, 80}, {0, 14}), .active = false, .sprite = "coin",
                                         .raycastTarget = false}),
                              Ui::image({.id = "gem", .rect = UiRect::center({80, 80}, {0, 14}), .active = false, .sprite = "diamond",
                                         .raycastTarget = false}),
                              // Only heroes show their profession and element.
                              Ui::panel({.id = "professionContainer", .rect = UiRect::fill(), .active = false,
                                         .children = {Ui::image({.id = "iconProfession", .rect = UiRect::at({0, 1}, {24, -24}, {40, 40}),
                                                                 .raycastTarget = false}),
                                                      Ui::image({.id = "iconElemental", .rect = UiRect::at({1, 1}, {-24, -24}, {40, 40}),
                                                                 .raycastTarget = false})}}),
                              // Inside the tile: below it the caption would run into the next tile.
                              label("caption", "", UiRect::bottom(34, 3), "caption", 22),
                              Ui::image({.id = "markerEnergy", .rect = UiRect::at({0.5f, 1}, {0, -4}, {40, 40}), .active = false,
                                         .color = Color::rgba8(90, 200, 255), .raycastTarget = false,
                                         .children = {label("energyMark", "+1", UiRect::fill(), "caption", 22)}}),
                              Ui::image({.id = "markerClaimed", .rect = UiRect::fill(), .active = false, .color = Color::rgba8(0, 0, 0, 150),
                                         .raycastTarget = false,
                                         .children = {label("claimedMark", "WON", UiRect::center({140, 56}, {0, 12}), "heading", 34)}}),
                              Ui::image({.id = "markerHighlight", .rect = UiRect::fill(-6), .color = Color::rgba8(255, 230, 90, 140),
                                         .raycastTarget = false}),
                          }});
    },
    .bind = [](UiBindings& ui) {
        auto* t = ui.root().addComponent<ILvWheel>();
        t->markerEnergy = Ref<Transform>(ui.object("markerEnergy").transform());
        t->markerClaimed = Ref<Transform>(ui.object("markerClaimed").transform());
        t->markerHighlight = ref<Image>(ui, "markerHighlight");
        t->iconProfession = ref<Image>(ui, "iconProfession");
        t->iconElemental = ref<Image>(ui, "iconElemental");
        t->icon = ref<Image>(ui, "icon");
        t->frameGrade = ref<Image>(ui, "frameGrade");
        t->gold = ref<Image>(ui, "gold");
        t->gem = ref<Image>(ui, "gem");
        t->professionContainer = Ref<GameObject>(&ui.object("professionContainer"));
        // The marker stays active and is shown by its alpha alone, so it starts at zero and the
        // spin fades it in and out.
        t->markerHighlight->setAlpha(0.f);
    }});
    UiCatalogue::add(AssetLoader::getPathPopup<PopupPowerWheel>(), {.spec = [] {
        return frame("Power Wheel", {1000, 1800},
                     {Ui::panel({.id = "ring", .rect = UiRect::center({800, 800}, {0, 250}),
                                 .children = {label("heroName", "", UiRect::center({420, 60}), "heading", 40)}}),
                      Ui::panel({.id = "panelSpin", .rect = UiRect::at({0.5f, 0}, {0, 230}, {900, 300}),
                                 .children = {label("textEnergy", "Energy: 0", UiRect::top(70), "heading", 44),
                                              button("buttonSpin", "Spin", UiRect::at({0.5f, 0}, {-200, 40}, {360, 140})),
                                              button("buttonAd", "+1 Energy (ad)", UiRect::at({0.5f, 0}, {200, 40}, {360, 140}), "secondary")}}),
                      Ui::hbox({.id = "panelReward", .rect = UiRect::at({0.5f, 0}, {0, 330}, {940, 400}), .active = false, .spacing = kRewardSpacing,
                                .align = TextAnchor::MiddleCenter}),
                      label("textWon", "", UiRect::at({0.5f, 0}, {0, 240}, {900, 60}), "heading", 40),
                      button("touchToContinue", "", UiRect::fill(), "secondary"),
                      label("textTouchToContinue", "Touch to continue", UiRect::bottom(80, 60), "heading", 40)});
    },
    .bind = [](UiBindings& ui) {
        auto* p = ui.root().addComponent<PopupPowerWheel>();
        animate(ui);
        constexpr int n = 12;
        Transform* ring = ui.object("ring").transform();
        // Sine for x and cosine for y put tile 0 at the top and run clockwise: tile 3 is at (330,
        // 0) and tile 6 at (0, -330). The order of the list is the order in which the hero
        // travels, so tiles must be added in ring order.
        for (int i = 0; i < n; ++i) {
            GameObject* g = Templates::instantiate(kWheelTileTemplate, ring);
            const float a = 3.14159265f * 2.f * float(i) / float(n);
            g->transform()->setLocalPosition({std::sin(a) * 330.f, std::cos(a) * 330.f, 0});
            p->listTile.emplace_back(g->getComponent<ILvWheel>());
        }
        // The hero stands on the ring, above the tiles.
        GameObject* holder = GameObject::attach(GameObject::makeWith<RectTransform>("layoutHeroSpinePreview"), ring);
        auto* holderRect = RectTransform::of(holder->transform());
        holderRect->setSizeDelta({120, 120});
        // The figure is a child of the holder so that two movements stay apart: placeHolder()
        // moves the holder from tile to tile and lifts the figure inside it.
        GameObject* figure = GameObject::attach(GameObject::makeWith<RectTransform>("heroFigure"), holder->transform());
        RectTransform::of(figure->transform())->setSizeDelta({90, 90});
        auto* body = figure->addComponent<Image>();
        body->setSprite("hero figure");
        body->setRaycastTarget(false);
        p->layoutHeroSpinePreview = Ref<RectTransform>(holderRect);
        p->heroFigureUi = Ref<RectTransform>(RectTransform::of(figure->transform()));
        p->textEnergy = ref<Text>(ui, "textEnergy");
        p->textTouchToContinue = ref<Text>(ui, "textTouchToContinue");
        p->textWon = ref<Text>(ui, "textWon");
        p->panelReward = rectOf(ui, "panelReward");
        p->panelSpin = rectOf(ui, "panelSpin");
        p->buttonSpin = ref<Button>(ui, "buttonSpin");
        p->buttonAd = ref<Button>(ui, "buttonAd");
        p->touchToContinue = ref<Button>(ui, "touchToContinue");
        // Invisible but still a target for taps, so that a touch anywhere on the popup closes it
        // once the button is active.
        ui.get<Image>("touchToContinue").setAlpha(0.f);
        ui.onClick("buttonSpin", p, &PopupPowerWheel::onClickButtonSpin);
        ui.onClick("buttonAd", p, &PopupPowerWheel::onClickButtonAd);
        ui.onClick("touchToContinue", static_cast<Popup*>(p), &Popup::close);
    }});
}

Popup* showPopupPowerWheel(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupPowerWheel>();
    // The opened popup already has its ring and references, which setData() needs to deal the
    // rewards and place the hero; a popup that failed to open is returned as null.
    if (popup) popup->setData();
    return popup;
}

} // namespace Keldo
