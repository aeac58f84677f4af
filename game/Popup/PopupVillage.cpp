/*
 * Runs the village visit: a coin gift, four shops that each shut after use, and a rabbit that
 * paces along the bottom. setData draws the stock for the whole visit and the click handlers pass
 * that same stock to the shop popups, so reopening a shop does not draw it again. The shops answer
 * through events, which are heard only while the popup is enabled and end in soldOut. The look at
 * the end creates the shop figures with the covers that soldOut reveals.
 */
#include "Popup/PopupVillage.h"

#include <algorithm>

#include "Helper/RewardOrigin.h"
#include "AssetData/PersistenceAsset.h"
#include "Game/Accessories/UiInGameHole.h"
#include "Game/Core/PlayerMain.h"
#include "Helper/AchievementProgress.h"
#include "Helper/QuestProgress.h"
#include "Popup/MetaShowVfxReward.h"
#include "Popup/PopupMercenaryCamp.h"
#include "Popup/RunPopupSupport.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "Popup/PopupLook.h"
#include "Popup/PopupGeneralStore.h"
#include "Popup/PopupHealth.h"
#include "Popup/PopupMagicCardShop.h"

namespace Keldo {

using namespace Engine;

// The round counts as at least 1, so rounds 0 and 1 both give 150 + 360 = 510; round 4 gives 960.
int PopupVillage::giftFor(int reachedRound) { return 150 * std::max(1, reachedRound) + 360; }

// Returns up to three different cards as pointers into the persistent asset list, so that list
// must not be changed while the village holds them. The result is empty when there are no cards.
std::vector<const BonusCardAsset*> PopupVillage::drawBonusCards() {
    std::vector<const BonusCardAsset*> all;
    for (const BonusCardAsset& card : PersistenceAsset::instance().listBonusCardAsset) all.push_back(&card);
    std::vector<const BonusCardAsset*> out;
    if (all.empty()) return out;
    UiInGameHole* hole = UiInGameHole::instance();
    std::vector<const BonusCardAsset*> notHeld;
    // Without an in-game hole nothing is known to be held, so every card counts as not held.
    for (const BonusCardAsset* c : all)
        if (!hole || !hole->hasBonusCard(c->cardId)) notHeld.push_back(c);
    // Only the first card favours those the player does not hold, and it falls back to the full
    // list when all are held. The later draws may bring cards already held.
    const std::vector<const BonusCardAsset*>& first = notHeld.empty() ? all : notHeld;
    const BonusCardAsset* last = first[size_t(Random::range(0, int(first.size())))];
    out.push_back(last);
    // With two cards in the asset the target is 2, as a third different one could never be found.
    const size_t wanted = std::min<size_t>(3, all.size());
    // Bounded: with few distinct cards the draws could otherwise repeat without end.
    for (int guard = 0; out.size() < wanted && guard < 1000; ++guard) {
        std::vector<const BonusCardAsset*> others;
        // Only the latest draw is left out, not all the chosen ones. After A and B the next draw
        // may be A again; it is not added, but it becomes the latest, so B and C are open to the
        // draw that follows.
        for (const BonusCardAsset* c : all)
            if (c != last) others.push_back(c);
        if (others.empty()) break;
        last = others[size_t(Random::range(0, int(others.size())))];
        if (std::find(out.begin(), out.end(), last) == out.end()) out.push_back(last);
    }
    return out;
}

// Each listener started here is stopped in onDisable. A new event needs a line in both, besides
// its OnEvent.
void PopupVillage::onEnable() {
    Popup::onEnable();
    EventListenerExtensions::StartEventListener<OnPurchaseHeroEvent>(this);
    EventListenerExtensions::StartEventListener<OnPurchaseMagicCardEvent>(this);
    EventListenerExtensions::StartEventListener<OnHeroUpdateHpEvent>(this);
    EventListenerExtensions::StartEventListener<OnPurchaseBonusCard>(this);
}

void PopupVillage::onDisable() {
    EventListenerExtensions::StopEventListener<OnPurchaseHeroEvent>(this);
    EventListenerExtensions::StopEventListener<OnPurchaseMagicCardEvent>(this);
    EventListenerExtensions::StopEventListener<OnHeroUpdateHpEvent>(this);
    EventListenerExtensions::StopEventListener<OnPurchaseBonusCard>(this);
    Popup::onDisable();
}

void PopupVillage::setData() {
    // The blocker goes up before the reward starts and comes down in the reward's callback, so the
    // shops and the leave button cannot be tapped until then. The callback holds the blocker
    // itself by Ref and copes with it being gone.
    if (Image* blocker = raycastBlocker.get()) blocker->gameObject()->setActive(true);
    coinValue_ = giftFor(RunPopupSupport::reachedRound());
    Ref<Image> blocker(raycastBlocker.get());
    MetaShowVfxReward::showReward(VfxRewardType::Coin, coinValue_, RewardOrigin::of(transform()), {}, [blocker] {
        if (Image* b = blocker.get()) b->gameObject()->setActive(false);
    });
    // Leaving switches these buttons off, so a visit has to switch them on again. This must come
    // before the healer is checked below, or it would undo that result.
    for (Button* b : {buttonCamp.get(), buttonCard.get(), buttonBonusCard.get(), buttonBuffHp.get()})
        if (b) b->setInteractable(true);
    PlayerMain* player = PlayerMain::instance();
    bool anyHurt = false;
    if (player)
        for (const auto& hero : player->listHero)
            if (hero && !hero->isFullHp()) anyHurt = true;
    // The healer is shut from the start when nobody is hurt, which includes having no player or no
    // heroes.
    if (!anyHurt) soldOut(buttonBuffHp.get(), healingShop.get());
    if (Text* t = textRewardGold.get()) t->setText("Village gift: +" + std::to_string(coinValue_) + " coins");
    // The stock is drawn once here and kept for the visit. Without a player both lists are empty.
    listHeroAvailable_ = player ? player->getListHeroStatusAvailable(3) : decltype(listHeroAvailable_){};
    listCardStarHolderAvailable_ = player ? player->getListMagicCardAvailable(3) : decltype(listCardStarHolderAvailable_){};
    listBonusCardAsset_ = drawBonusCards();
    // Each call of setData counts as one visit for the quest and the achievement, so it should not
    // be called just to refresh the popup.
    QuestProgress::countStepForQuest(TimedRewardId::QdVisitVillage, 1);
    AchievementProgress::increasingValue(AchievementType::VisitVillage, 1);
}

// The cover is found by the child name "Closed", which the bind step gives it. Either argument may
// be null, and the other one is still handled.
void PopupVillage::soldOut(Button* button, GameObject* figure) {
    if (button) button->setInteractable(false);
    if (figure)
        if (GameObject* closed = figure->findChild("Closed")) closed->setActive(true);
}

void PopupVillage::onClickButtonCamp() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) showPopupMercenaryCamp(*canvas, listHeroAvailable_, {});
}

void PopupVillage::onClickButtonMagicCard() {
    // The shop takes cards by value, so the holders are dereferenced into a new list and empty
    // ones are left out.
    std::vector<RMagicCard> cards;
    for (const auto& c : listCardStarHolderAvailable_)
        if (c) cards.push_back(*c);
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) showPopupMagicCard(*canvas, std::move(cards), {});
}

void PopupVillage::onClickButtonGeneralStore() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) showPopupGeneralStore(*canvas, listBonusCardAsset_);
}

void PopupVillage::onClickButtonHealth() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) showPopupHealth(*canvas);
}

void PopupVillage::onClickButtonClose() {
    // The shops are switched off first so that none can be opened over a village that is already
    // closing.
    for (Button* b : {buttonCamp.get(), buttonCard.get(), buttonBonusCard.get(), buttonBuffHp.get()})
        if (b) b->setInteractable(false);
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->clearPopupCache(CanvasGlobal::popupKey<PopupMercenaryCamp>());
    if (!isClosing()) close();
    rabbitStarted_ = false;
}

void PopupVillage::onPopupAction(PopupAction step) {
    // However the village closes, the next visit builds its camp afresh.
    if (step == PopupAction::Closed)
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->clearPopupCache(CanvasGlobal::popupKey<PopupMercenaryCamp>());
}

// The rabbit waits until half a second has built up, spends one more frame on setting its flag and
// then moves. The step is scaled by dt, so its pace does not depend on the frame rate.
void PopupVillage::update(float dt) {
    elapsed_ += dt;
    if (elapsed_ <= 0.5f) return;
    if (!rabbitStarted_) {
        rabbitStarted_ = true;
        return;
    }
    Transform* container = rabbitContainer.get();
    if (!container) return;
    Vec3 p = container->position();
    p.x += (rabbitMovingRight_ ? 1.f : -1.f) * rabbitSpeed * dt;
    container->setPosition(p);
    // The container carries the movement and the rabbit inside it is mirrored; the container is
    // mirrored itself only when no rabbit is bound.
    Transform* body = rabbit ? rabbit.get() : container;
    // The direction is tested along with the position so that one crossing turns the rabbit once.
    // With the left mark at 100, reaching 99 turns it right; at 99.5 in the next frame it is still
    // past the mark but no longer moving left, so it keeps going.
    if (!rabbitMovingRight_ && maxLeft && p.x < maxLeft->position().x) {
        body->setLocalScale({-1, 1, 1});
        rabbitMovingRight_ = true;
    } else if (rabbitMovingRight_ && maxRight && p.x > maxRight->position().x) {
        body->setLocalScale({1, 1, 1});
        rabbitMovingRight_ = false;
    }
}

// One purchase is enough to shut a shop for the visit. The healer is shut by the event for a
// hero's HP update instead of a purchase event.
void PopupVillage::OnEvent(OnPurchaseHeroEvent) { soldOut(buttonCamp.get(), mercenaryShop.get()); }
void PopupVillage::OnEvent(OnPurchaseMagicCardEvent) { soldOut(buttonCard.get(), magicCardShop.get()); }
void PopupVillage::OnEvent(OnHeroUpdateHpEvent) { soldOut(buttonBuffHp.get(), healingShop.get()); }
void PopupVillage::OnEvent(OnPurchaseBonusCard) { soldOut(buttonBonusCard.get(), generalStore.get()); }

void PopupVillage::remapReferences(const Keldo::Engine::CloneMap& map) {
    Popup::remapReferences(map);
    buttonCamp = map.map(buttonCamp);
    buttonCard = map.map(buttonCard);
    buttonBonusCard = map.map(buttonBonusCard);
    buttonBuffHp = map.map(buttonBuffHp);
    buttonClose = map.map(buttonClose);
    textRewardGold = map.map(textRewardGold);
    rabbit = map.map(rabbit);
    rabbitContainer = map.map(rabbitContainer);
    maxLeft = map.map(maxLeft);
    maxRight = map.map(maxRight);
    mercenaryShop = map.map(mercenaryShop);
    magicCardShop = map.map(magicCardShop);
    generalStore = map.map(generalStore);
    healingShop = map.map(healingShop);
    raycastBlocker = map.map(raycastBlocker);
}

namespace {

using namespace Keldo::Engine;
using namespace Keldo::PopupLook;

// Every id inside a figure starts with the shop's own id, because the four figures share one
// layout and are looked up by id. The cover starts inactive and takes no taps; it is the disabled
// button that stops the shop from opening.
UiNode shopFigure(const std::string& id, const std::string& name, const std::string& sprite, UiRect rect) {
    return Ui::button({.id = id, .rect = rect, .skin = "plain",
                       .children = {Ui::image({.id = id + "Figure", .rect = UiRect::center({200, 200}, {0, 40}), .sprite = sprite, .raycastTarget = false}),
                                    label(id + "Name", name, UiRect::at({0.5f, 0}, {0, 20}, {380, 60}), "heading", 38),
                                    Ui::image({.id = id + "Closed", .rect = UiRect::fill(), .active = false,
                                               .color = Color::rgba8(0, 0, 0, 170), .raycastTarget = false,
                                               .children = {label(id + "ClosedText", "SOLD OUT", UiRect::fill(), "title", 54)}})}});
}

} // namespace

// The blocker is the last child and fills the panel with a fully transparent colour, so it is
// there for input and not to be seen. The two marks for the rabbit stand 60 in from either edge,
// at 60 and 940 of the panel's 1000.
void registerPopupVillageLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupVillage>(), {.spec = [] {
        return Ui::image({.id = "panel", .rect = UiRect::center({1000, 1500}), .color = Color::rgba8(40, 70, 50),
                          .children = {UiPieces::title("title", "Village"),
                                       label("textRewardGold", "", UiRect::top(80, 150), "heading"),
                                       shopFigure("buttonCamp", "Mercenary Camp", "barracks hero", UiRect::center({420, 380}, {-220, 230})),
                                       shopFigure("buttonCard", "Magic Cards", "magic card shop", UiRect::center({420, 380}, {220, 230})),
                                       shopFigure("buttonBonusCard", "General Store", "general store crate", UiRect::center({420, 380}, {-220, -190})),
                                       shopFigure("buttonBuffHp", "Healer", "healer potion", UiRect::center({420, 380}, {220, -190})),
                                       Ui::panel({.id = "maxLeft", .rect = UiRect::at({0, 0}, {60, 200}, {10, 10})}),
                                       Ui::panel({.id = "maxRight", .rect = UiRect::at({1, 0}, {-60, 200}, {10, 10})}),
                                       Ui::panel({.id = "rabbitContainer", .rect = UiRect::at({0.5f, 0}, {0, 200}, {100, 100}),
                                                  .children = {Ui::image({.id = "rabbit", .rect = UiRect::fill(), .sprite = "rabbit white", .raycastTarget = false})}}),
                                       button("close", "Leave", UiRect::at({0.5f, 0}, {0, 40}, {340, 120}), "secondary"),
                                       Ui::image({.id = "raycastBlocker", .rect = UiRect::fill(), .active = false, .color = Color::rgba8(0, 0, 0, 0)})}});
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupVillage>();
        animate(ui);
        popup->buttonCamp = buttonRef(ui, "buttonCamp");
        popup->buttonCard = buttonRef(ui, "buttonCard");
        popup->buttonBonusCard = buttonRef(ui, "buttonBonusCard");
        popup->buttonBuffHp = buttonRef(ui, "buttonBuffHp");
        popup->buttonClose = buttonRef(ui, "close");
        popup->textRewardGold = Ref<Text>(&ui.get<Text>("textRewardGold"));
        // Each shop's figure is the same object as its button, so the cover is a direct child of
        // what soldOut receives.
        popup->mercenaryShop = Ref<GameObject>(&ui.object("buttonCamp"));
        popup->magicCardShop = Ref<GameObject>(&ui.object("buttonCard"));
        popup->generalStore = Ref<GameObject>(&ui.object("buttonBonusCard"));
        popup->healingShop = Ref<GameObject>(&ui.object("buttonBuffHp"));
        // The covers need different ids for this lookup but one common name for findChild, so they
        // are renamed once they have been found.
        for (const char* id : {"buttonCamp", "buttonCard", "buttonBonusCard", "buttonBuffHp"})
            ui.object(std::string(id) + "Closed").setName("Closed");
        popup->rabbit = Ref<Transform>(ui.object("rabbit").transform());
        popup->rabbitContainer = Ref<Transform>(ui.object("rabbitContainer").transform());
        popup->maxLeft = Ref<Transform>(ui.object("maxLeft").transform());
        popup->maxRight = Ref<Transform>(ui.object("maxRight").transform());
        popup->raycastBlocker = Ref<Image>(&ui.get<Image>("raycastBlocker"));
        ui.onClick("buttonCamp", popup, &PopupVillage::onClickButtonCamp);
        ui.onClick("buttonCard", popup, &PopupVillage::onClickButtonMagicCard);
        ui.onClick("buttonBonusCard", popup, &PopupVillage::onClickButtonGeneralStore);
        ui.onClick("buttonBuffHp", popup, &PopupVillage::onClickButtonHealth);
        ui.onClick("close", popup, &PopupVillage::onClickButtonClose);
    }});
}

Popup* showPopupVillage(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupVillage>();
    // The gift, the stock and the visit count all come from setData, so the village has to be
    // opened through this function or be given that call by its opener.
    if (popup) popup->setData();
    return popup;
}

} // namespace Keldo
