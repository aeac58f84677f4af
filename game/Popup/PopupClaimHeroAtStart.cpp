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

namespace Keldo {

using namespace Engine;

void PopupClaimHeroAtStart::setData(std::function<void()> callback) {
    callback_ = std::move(callback);
    claimed_ = false;
    reset();
    newOffer();
    stopAllSequences();
    startSequence(intro(Ref<PopupClaimHeroAtStart>(this)));
}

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
    if (p->listCard.empty()) {
        p->onLastCardOpen();
        co_return;
    }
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

void PopupClaimHeroAtStart::onLastCardOpen() {
    if (GameObject* b = buttonClaim.get()) b->setActive(true);
    if (Text* t = textRemainingSwapFree.get()) t->setText("Free swaps: " + std::to_string(std::max(0, swapsLeft_ - 1)));
    if (GameObject* ad = swapAds.get()) ad->setActive(swapsLeft_ == 1);
    if (GameObject* b = buttonSwap.get()) b->setActive(swapsLeft_ > 0);
}

void PopupClaimHeroAtStart::onClickSwap() {
    if (claimed_ || swapsLeft_ <= 0) return;
    const bool free = swapsLeft_ == MAX_COUNT_SWAP;
    --swapsLeft_;
    if (free) {
        setData(std::move(callback_));
        return;
    }
    Ref<PopupClaimHeroAtStart> self(this);
    AdHelper::showRewardedVideoValidated(kAdPlacement, [self] {
        if (PopupClaimHeroAtStart* p = self.get(); p && !p->claimed_) p->setData(std::move(p->callback_));
    }, {});
}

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

void PopupClaimHeroAtStart::onPopupAction(PopupAction step) {
    if (step == PopupAction::Closed)
        if (auto run = std::exchange(callback_, nullptr)) run();
}

void PopupClaimHeroAtStart::remapReferences(const Engine::CloneMap& map) {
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

} // namespace Keldo
