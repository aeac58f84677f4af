/*
 * Offers heroes at the start of a run and hands them over on a claim. setData begins each round,
 * for the opener and again for each swap: it hides the buttons, draws heroes into offer_, fills
 * listCard with their cards and starts intro. The intro opens the cards, and the last one's
 * call-back brings the buttons back through onLastCardOpen. From there a click either swaps, which
 * goes round again, or claims and closes. swapsLeft_ and callback_ are carried from round to
 * round.
 */
#include "Popup/PopupClaimHeroAtStart.h"

#include <algorithm>
#include "AssetData/PersistenceAsset.h"
#include "Game/Core/GcVanto.h"

#include <utility>

#include "Game/Core/ILvHeroCard.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/RHero.h"
#include "Helper/AdHelper.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

using namespace Engine;

// Runs again for each swap, so swapsLeft_ must not be reset here, or the free swap would never run
// out. The offer has to be ready before intro starts, as intro walks listCard, and an intro still
// running is stopped so that it can't open the new cards early.
void PopupClaimHeroAtStart::setData(std::function<void()> callback) {
    callback_ = std::move(callback);
    claimed_ = false;
    reset();
    newOffer();
    stopAllSequences();
    startSequence(intro(Ref<PopupClaimHeroAtStart>(this)));
}

// Puts everything where intro expects it: texts transparent, the card row at x 2000 with its y
// kept. With both buttons inactive, no click can swap or claim before onLastCardOpen.
void PopupClaimHeroAtStart::reset() {
    if (GameObject* b = buttonClaim.get()) b->setActive(false);
    if (GameObject* b = buttonSwap.get()) b->setActive(false);
    if (Text* t = textTitle.get()) t->setAlpha(0.f);
    if (Text* t = textDescription.get()) t->setAlpha(0.f);
    if (RectTransform* l = layout.get()) l->setAnchoredPosition({2000.f, l->anchoredPosition().y});
}

namespace {
// The developer's forced start: exactly these heroes, at star 1; an id without data is skipped.
std::vector<std::shared_ptr<RHero>> testOffer(PlayerMain& player, const std::vector<int>& ids) {
    std::vector<std::shared_ptr<RHero>> out;
    for (int id : ids) {
        const auto& heroes = PersistenceAsset::instance().listHero;
        auto found = std::find_if(heroes.begin(), heroes.end(), [id](const HeroAsset& h) { return h.id == id; });
        if (found == heroes.end()) {
            Log::once("test-hero-" + std::to_string(id), "PopupClaimHeroAtStart: no hero " + std::to_string(id) + " to offer");
            continue;
        }
        auto hero = std::make_shared<RHero>();
        hero->setData(&player, &*found, 1);
        out.push_back(hero);
    }
    return out;
}
} // namespace

// The old cards are destroyed before listCard forgets them, or they would stay in the row beside
// the new ones. Without a player both lists end empty.
void PopupClaimHeroAtStart::newOffer() {
    for (const auto& card : listCard)
        if (ILvHeroCard* c = card.get()) destroy(c->gameObject());
    listCard.clear();
    offer_.clear();
    PlayerMain* player = PlayerMain::instance();
    if (!player) return;
    const GcVanto* gc = GcVanto::instance();
    if (gc && gc->testHero && !gc->listHeroForTest.empty()) offer_ = testOffer(*player, gc->listHeroForTest);
    else offer_ = player->getListHeroStatusAvailable(3);
    // offer_ is already filled here, so without a template no card is shown but a claim still
    // gives the heroes.
    if (!Templates::has(cardTemplate)) {
        Log::warning("PopupClaimHeroAtStart: no hero card template '" + cardTemplate + "'");
        return;
    }
    for (const auto& hero : offer_) {
        GameObject* made = Templates::instantiate(cardTemplate, layout.get());
        ILvHeroCard* card = made ? made->getComponent<ILvHeroCard>() : nullptr;
        if (!card) continue;
        card->setData(hero, false);
        listCard.emplace_back(card);
    }
}

Sequence PopupClaimHeroAtStart::intro(Ref<PopupClaimHeroAtStart> self) {
    PopupClaimHeroAtStart* p = self.get();
    if (!p) co_return;
    if (Text* t = p->textTitle.get()) {
        Tween fade = Tween::fade(t, 1.f, 1.f);
        fade.setEase(Ease::Linear).setLink(p);
        co_await fade;
    }
    if (Text* t = p->textDescription.get()) {
        Tween fade = Tween::fade(t, 1.f, 1.f);
        fade.setEase(Ease::Linear).setLink(p);
        co_await fade;
    }
    if (RectTransform* l = p->layout.get()) {
        Ref<RectTransform> target(l);
        const float from = l->anchoredPosition().x;
        auto getX = [from] { return from; };
        auto setX = [target](float x) {
            if (RectTransform* r = target.get()) r->setAnchoredPosition({x, r->anchoredPosition().y});
        };
        Tween slide = Tween::floatTo(getX, setX, 0.f, 0.5f);
        slide.setLink(p);
        co_await slide;
    }
    co_await waitSeconds(1.0);
    // Without cards there is no call-back to wait for, and the back key is ignored, so the buttons
    // must be brought in directly.
    if (p->listCard.empty()) {
        p->onLastCardOpen();
        co_return;
    }
    // One pass opens the cards without waiting between them, and only the last place reports back.
    // The call-back holds a Ref, as the popup may be gone before that card has opened.
    for (size_t i = 0; i < p->listCard.size(); ++i) {
        ILvHeroCard* card = p->listCard[i].get();
        if (!card) continue;
        if (i + 1 == p->listCard.size())
            card->open([self] {
                if (PopupClaimHeroAtStart* q = self.get()) q->onLastCardOpen();
            });
        else
            card->open({});
    }
}

// swapsLeft_ counts the free and the advert swap together, so the text takes one off: 2 left reads
// as 1 free, 1 left as 0 with the advert icon on. At 0 the max keeps the text from reading -1, and
// the swap button stays hidden.
void PopupClaimHeroAtStart::onLastCardOpen() {
    if (GameObject* b = buttonClaim.get()) b->setActive(true);
    if (Text* t = textRemainingSwapFree.get()) t->setText("Free swaps: " + std::to_string(std::max(0, swapsLeft_ - 1)));
    if (GameObject* ad = swapAds.get()) ad->setActive(swapsLeft_ == 1);
    if (GameObject* b = buttonSwap.get()) b->setActive(swapsLeft_ > 0);
}

void PopupClaimHeroAtStart::onClickSwap() {
    if (claimed_ || swapsLeft_ <= 0) return;
    // A full count means no swap was made yet, so this one is free. callback_ goes through
    // setData's parameter and back into the field, which setData overwrites.
    if (swapsLeft_ == MAX_COUNT_SWAP) {
        --swapsLeft_;
        setData(std::move(callback_));
        return;
    }
    // The paid swap is spent when its advert pays: one that did not leaves the button to try again.
    Ref<PopupClaimHeroAtStart> self(this);
    AdHelper::showRewardedVideoValidated(kAdPlacement, [self] {
        // Tested again because things may have changed since the click: the popup gone, the heroes
        // claimed, or the last swap used by another advert.
        PopupClaimHeroAtStart* p = self.get();
        if (!p || p->claimed_ || p->swapsLeft_ <= 0) return;
        --p->swapsLeft_;
        p->setData(std::move(p->callback_));
    }, {});
}

// claimed_ is set first, so neither a second click nor an advert that pays late can act on this
// offer again.
void PopupClaimHeroAtStart::onClickClaim() {
    if (claimed_ || isClosing()) return;
    claimed_ = true;
    if (GameObject* b = buttonClaim.get()) b->setActive(false);
    if (GameObject* b = buttonSwap.get()) b->setActive(false);
    for (const auto& card : listCard)
        if (ILvHeroCard* c = card.get()) c->gameObject()->setActive(false);
    if (PlayerMain* player = PlayerMain::instance())
        for (const auto& hero : offer_) player->onPurchasedHero(hero);
    close();
    EventBus::TriggerEvent(StartHeroesClaimedEvent{});
}

// The exchange empties callback_ before running it, so it runs once at most, even if it leads back
// here.
void PopupClaimHeroAtStart::onPopupAction(PopupAction step) {
    if (step == PopupAction::Closed)
        if (auto run = std::exchange(callback_, nullptr)) run();
}

// A copied popup starts with the references of its source. A new Ref field needs its own line
// here, or the copy would drive the source's object.
void PopupClaimHeroAtStart::remapReferences(const Keldo::Engine::CloneMap& map) {
    Popup::remapReferences(map);
    textTitle = map.map(textTitle);
    textDescription = map.map(textDescription);
    textRemainingSwapFree = map.map(textRemainingSwapFree);
    layout = map.map(layout);
    buttonClaim = map.map(buttonClaim);
    buttonSwap = map.map(buttonSwap);
    swapAds = map.map(swapAds);
    for (auto& r : listCard) r = map.map(r);
}

void registerPopupClaimHeroAtStartLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupClaimHeroAtStart>(), {.spec = [] {
        return Ui::image({.id = "panel", .rect = UiRect::center({1000, 1300}), .color = kPanel,
                          .children = {label("textTitle", "Choose your heroes", UiRect::top(120, 30), "title"),
                                       label("textDescription", "Three heroes join your run", UiRect::top(80, 150), "body"),
                                       // The gap between the cards and the buttons holds the tutorial's welcome.
                                       cardRow("layout", {0, 110}),
                                       button("buttonClaim", "Claim", UiRect::at({0.5f, 0}, {-200, 50}, {340, 130})),
                                       Ui::panel({.id = "buttonSwap", .rect = UiRect::at({0.5f, 0}, {200, 50}, {340, 130}),
                                                  .children = {button("swap", "Swap", UiRect::fill(), "secondary"),
                                                               label("textRemainingSwapFree", "", UiRect::at({0.5f, 1}, {0, 60}, {340, 50}), "caption"),
                                                               Ui::image({.id = "swapAds", .rect = UiRect::at({1, 1}, {10, 10}, {80, 60}),
                                                                          .sprite = "advert icon", .raycastTarget = false})}})}});
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupClaimHeroAtStart>();
        animate(ui);
        popup->textTitle = Ref<Text>(&ui.get<Text>("textTitle"));
        popup->textDescription = Ref<Text>(&ui.get<Text>("textDescription"));
        popup->textRemainingSwapFree = Ref<Text>(&ui.get<Text>("textRemainingSwapFree"));
        fitCardRow(ui, "layout");
        popup->layout = Ref<RectTransform>(dynamic_cast<RectTransform*>(ui.object("layout").transform()));
        popup->buttonClaim = Ref<GameObject>(&ui.object("buttonClaim"));
        // buttonSwap is the panel round the button, the counter and the advert icon, so hiding it
        // hides all three. The click belongs to the inner node, swap.
        popup->buttonSwap = Ref<GameObject>(&ui.object("buttonSwap"));
        popup->swapAds = Ref<GameObject>(&ui.object("swapAds"));
        popup->cardTemplate = AssetLoader::pathHeroCardPrefab();
        ui.onClick("buttonClaim", popup, &PopupClaimHeroAtStart::onClickClaim);
        ui.onClick("swap", popup, &PopupClaimHeroAtStart::onClickSwap);
    }});
}

// If open gives null, the callback is dropped without being run.
Popup* showPopupGetHeroesAtStart(CanvasGlobal& canvas, std::function<void()> callback) {
    auto* popup = canvas.open<PopupClaimHeroAtStart>();
    if (popup) popup->setData(std::move(callback));
    return popup;
}

} // namespace Keldo
