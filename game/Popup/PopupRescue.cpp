/*
 * Plays one rescue attempt from set-up to outcome, and one more if the player pays for it with an
 * advert. setData lays out the column and draws a random band, update moves the axe, and a tap on
 * Cut freezes the round and branches to succeed or fail. Both branches run on tweens and timers
 * and end in showOutcomeButtons. resetGame raises attempt_, so callbacks left from the first
 * attempt see a different number and stop. Freed heroes wait in rescuedHeroes until
 * handOverRescued, which runs before the closing call-back.
 */
#include "Popup/PopupRescue.h"

#include <algorithm>

#include <utility>

#include "Game/Core/PlayerMain.h"
#include "Game/Core/RHero.h"
#include "Helper/AchievementProgress.h"
#include "Helper/AdHelper.h"
#include "Helper/QuestProgress.h"
#include "Popup/ILvHeroPreview.h"
#include "Popup/RunPopupWait.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "Popup/PopupLook.h"
#include <cmath>
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

using namespace Engine;

namespace {

constexpr const char* kHeroPreviewTemplate = "Battle/ILvHeroPreview";
// Same value as the y of the shadow's rect in the look below, so the swing in fail carries the
// shadow sideways without lifting it.
constexpr float kShadowY = -291.3214f;

// A null reference reads as height 0, so callers can compare heights without testing each one
// first.
float yOf(const Ref<RectTransform>& r) { return r ? r->anchoredPosition().y : 0.f; }

// x is read back and kept, so the axe, cage and limit marks stay in their own columns when their
// height changes.
void setY(const Ref<RectTransform>& r, float y) {
    if (r) r->setAnchoredPosition({r->anchoredPosition().x, y});
}

// Animated twin of sizeNow. A null transform is skipped, which lets callers pass the result of
// tr() straight in.
void sizeTo(Transform* t, float to, float seconds, Ease ease = DefaultEase) {
    if (t) Tween::scale(t, to, seconds).setEase(ease);
}

void sizeNow(Transform* t, float to) {
    if (t) t->setLocalScale({to, to, 1});
}

// Passes null through, so sizeTo(tr(ref.get()), ...) does nothing for a part that is not bound.
Transform* tr(Component* c) { return c ? c->transform() : nullptr; }

} // namespace

// setData calls this itself, so the home positions are taken before any tween can move the parts.
// The flag makes later calls do nothing: without it the setData inside resetGame could record a
// new home after the first attempt.
void PopupRescue::onStart() {
    if (homesKept_) return;
    homesKept_ = true;
    if (cageChain) cageChainHome_ = cageChain->anchoredPosition();
    if (cage) cageHome_ = cage->anchoredPosition();
    if (shadow) shadowHome_ = shadow->anchoredPosition();
}

// Starts a round, both on opening and from resetGame. It replaces onClosedCallback, so a caller
// that wants to keep the present call-back has to pass it in again.
void PopupRescue::setData(std::function<void()> callback) {
    onStart();
    onClosedCallback = std::move(callback);
    // The speech bubble grows for 0.5 s, the same time that update holds the axe still.
    if (talk) {
        sizeNow(talk.get(), 0.f);
        sizeTo(talk.get(), 1.f, 0.5f, Ease::InQuad);
    }
    // The axe starts at the top mark, and axeMovingUp is false at the start of a round, so its
    // first run is downwards.
    setY(axe, yOf(moveTop));
    drawBand();
    if (redChain && whiteChain) redChain->setAnchoredPosition(whiteChain->anchoredPosition());
}

// The cut window is the band itself; the two limit marks are moved onto its edges so that what
// is drawn and what is judged are one.
void PopupRescue::drawBand() {
    if (!mask) return;
    // With the default ranges and a pivot of 0.5, the band's edges stay between 0 - 85 = -85 and
    // 320 + 85 = 405. That is inside the axe's travel from 470 down to -170, so the axe passes
    // through the whole band on each run.
    const float length = rangeRedChainLength.random();
    const float y = rangeRedChainLocalPositionY.random();
    mask->setSizeDelta({mask->sizeDelta().x, length});
    mask->setAnchoredPosition({mask->anchoredPosition().x, y});
    // Must follow the size and position changes above, because bandTop and bandBottom compute from
    // the mask as it stands now.
    setY(limitTopCanCut, bandTop());
    setY(limitBottomCanCut, bandBottom());
}

float PopupRescue::axeHeight() const { return yOf(axe); }

// The pivot's share of the height lies below the anchored position and the rest above it. A mask
// 120 high at y 150 with pivot 0.5 spans 150 - 60 = 90 to 150 + 60 = 210.
float PopupRescue::bandBottom() const {
    if (!mask) return 0.f;
    return mask->anchoredPosition().y - mask->sizeDelta().y * mask->pivot().y;
}

float PopupRescue::bandTop() const {
    if (!mask) return 0.f;
    return mask->anchoredPosition().y + mask->sizeDelta().y * (1.f - mask->pivot().y);
}

// Time is counted even while the axe is held, and the axe stays put for the first 0.5 s and again
// once a cut is made. resetGame sets elapsed back to 0, so the second try gets the same pause.
void PopupRescue::update(float dt) {
    elapsed += dt;
    if (elapsed <= 0.5f || hasCut || !axe) return;
    // 5.1 * 100 gives 510 pixels a second, about 8.5 per frame at 60 frames a second. The 640
    // pixels between the look's marks take roughly 1.25 s.
    const float step = axeSpeed * kUnit * dt;
    float y = axeHeight();
    if (!axeMovingUp) {
        y -= step;
        // The direction turns after the mark has been passed and the height is not clamped, so the
        // axe may overshoot by up to one step before it comes back on the next frame.
        if (y < yOf(moveBottom)) axeMovingUp = true;
    } else {
        y += step;
        if (y > yOf(moveTop)) axeMovingUp = false;
    }
    setY(axe, y);
}

// hasCut is set before anything else, so a second tap cannot judge the round again and update
// stops moving the axe.
void PopupRescue::onClickButtonCut() {
    if (hasCut) return;
    hasCut = true;
    // The height is taken once, here, and is the value judged below.
    const float h = axeHeight();
    if (talk) sizeTo(talk.get(), 0.f, 0.1f);
    if (buttonCut) {
        buttonCut->setInteractable(false);
        sizeTo(tr(buttonCut.get()), 0.f, 0.1f);
    }
    if (axe) axe->gameObject()->setActive(false);
    // Both edges count as a hit. With a band from 90 to 210, a cut at 210 wins and one at 210.5
    // loses.
    lastCutSucceeded_ = h <= bandTop() && h >= bandBottom();
    if (lastCutSucceeded_) succeed();
    else fail();
}

void PopupRescue::succeed() {
    sizeTo(tr(mask.get()), 0.f, 0.1f);
    sizeTo(tr(whiteChain.get()), 0.f, 0.1f);
    sizeTo(tr(shadow.get()), 0.f, 0.5f);
    // The attempt number is copied into the callbacks below, which compare it with attempt_ to
    // find out whether a retry has begun since.
    const int attempt = attempt_;
    // With no cage to drop there is nothing to wait for, so the hero is freed at once.
    if (!cage) {
        freePrisoner();
        return;
    }
    // The cage falls to -235, bounces to -180 and settles at -235, taking 0.7 + 0.4 + 0.4 = 1.5 s.
    // After the further 0.3 s pause the hero appears 1.8 s after the cut. Heights are relative to
    // cageChain, the cage's parent.
    auto drop = TweenSequence::create();
    drop.append(Tween::floatTo([c = cage] { return c ? c->anchoredPosition().y : 0.f; },
                               [c = cage](float y) { setY(c, y); }, -235.f, 0.7f)
                    .setEase(Ease::InQuad).setLink(cage.get()));
    drop.append(Tween::floatTo([c = cage] { return c ? c->anchoredPosition().y : 0.f; },
                               [c = cage](float y) { setY(c, y); }, -180.f, 0.4f)
                    .setEase(Ease::OutQuad).setLink(cage.get()));
    drop.append(Tween::floatTo([c = cage] { return c ? c->anchoredPosition().y : 0.f; },
                               [c = cage](float y) { setY(c, y); }, -235.f, 0.4f)
                    .setEase(Ease::InQuad).setLink(cage.get()));
    drop.setLink(gameObject());
    Ref<PopupRescue> self(this);
    drop.onComplete([self, attempt] {
        // The popup may be gone or on another attempt when the sequence ends. The same test is
        // made again after the pause, since either can change in between.
        if (!self || self->attempt_ != attempt) return;
        afterRunTime<PopupRescue>(self.get(), 0.3f, [attempt](PopupRescue& p) {
            if (p.attempt_ != attempt) return;
            sizeTo(tr(p.cage.get()), 0.f, 0.1f);
            p.freePrisoner();
        });
    });
}

// Ends a won cut. Without a player or an available hero no one is added to rescuedHeroes, but the
// quest, the achievement, the winning text and the buttons still go ahead.
void PopupRescue::freePrisoner() {
    PlayerMain* player = PlayerMain::instance();
    if (player) {
        auto offers = player->getListHeroStatusAvailable(1);
        if (!offers.empty()) {
            std::shared_ptr<RHero> hero = offers.front();
            hero->setFullHp();
            // The hero is only held here. Joining the player's list is left to handOverRescued.
            rescuedHeroes.push_back(hero);
            // The preview is decoration: if the container, the template or its component is
            // absent, the hero has already been kept.
            if (heroPreviewContainer && Templates::has(kHeroPreviewTemplate))
                if (GameObject* cell = Templates::instantiate(kHeroPreviewTemplate, heroPreviewContainer.get()))
                    if (auto* preview = cell->getComponent<ILvHeroPreview>()) preview->setData(hero)->fadeStar();
        }
    }
    QuestProgress::countStepForQuest(TimedRewardId::QdSuccessRescue, 1);
    AchievementProgress::increasingValue(AchievementType::RescuePrison, 1);
    if (textWinning) sizeTo(textWinning->transform(), 1.f, 0.2f);
    showOutcomeButtons(0.5f);
}

// Two timelines start together: the swing, which brings the buttons when it ends, and a 1.5 s
// timer that pulls the cage away and shows the loss.
void PopupRescue::fail() {
    sizeTo(tr(mask.get()), 0.f, 0.1f);
    const int attempt = attempt_;
    if (shadow && cageChain) {
        // The three arrays are read by the same index, so the shadow's moves and the chain's turns
        // stay in step. The last entry brings both back to 0, and the times add up to 1.1 + 1.3 +
        // 1.3 + 0.6 = 4.3 s.
        const float xs[] = {-370.f, 145.f, -95.f, 0.f};
        const float angles[] = {-31.9f, 12.f, -7.f, 0.f};
        const float times[] = {1.1f, 1.3f, 1.3f, 0.6f};
        auto swing = TweenSequence::create();
        auto turn = TweenSequence::create();
        for (int i = 0; i < 4; ++i) {
            swing.append(Tween::localMove(shadow.get(), {xs[i], kShadowY, 0}, times[i]));
            turn.append(Tween::localRotate(cageChain.get(), {0, 0, angles[i]}, times[i]));
        }
        swing.setLink(gameObject());
        turn.setLink(gameObject());
        Ref<PopupRescue> self(this);
        // Only the swing reports its end, as both sequences last equally long and the buttons
        // should come once.
        swing.onComplete([self, attempt] {
            if (self && self->attempt_ == attempt) self->showOutcomeButtons(0.2f);
        });
    } else {
        // Here the buttons come at once, so a retry can start before the 1.5 s timer below fires.
        // The attempt test inside the timer covers that case.
        showOutcomeButtons(0.2f);
    }
    afterRunTime<PopupRescue>(this, 1.5f, [attempt](PopupRescue& p) {
        if (p.attempt_ != attempt) return;
        if (p.cageChain) {
            // The empty cage is pulled up to the popup's top edge, never out over the board's HUD.
            float rise = 900.f - p.cageChain->anchoredPosition().y;
            if (auto* frame = dynamic_cast<RectTransform*>(p.cageChain->transform()->parent()))
                rise = std::min(rise, frame->worldRect().yMax() - p.cageChain->worldRect().yMax());
            // A negative rise, when the chain is already above the edge, counts as 0, so the cage
            // is never pulled down.
            const float top = p.cageChain->anchoredPosition().y + std::max(0.f, rise);
            Tween::floatTo([c = p.cageChain] { return c ? c->anchoredPosition().y : 0.f; },
                           [c = p.cageChain](float y) { setY(c, y); }, top, 1.5f)
                .setEase(Ease::OutQuad).setLink(p.cageChain.get());
        }
        sizeTo(tr(p.shadow.get()), 0.f, 3.f);
        if (p.bgLosing) Tween::fade(p.bgLosing.get(), 0.8f, 2.f);
        if (p.textLosing) sizeTo(p.textLosing->transform(), 1.f, 1.f);
    });
}

// Common end of both branches. It relies on lastCutSucceeded_ being set by the cut, and it alone
// turns retryOffered_ on.
void PopupRescue::showOutcomeButtons(float duration) {
    if (buttonClose) {
        buttonClose->gameObject()->setActive(true);
        sizeTo(buttonClose->transform(), 1.f, duration);
    }
    // A second try only after a lost cut, and once per popup.
    retryOffered_ = !lastCutSucceeded_ && !retryUsed_;
    if (!buttonAdd) return;
    buttonAdd->gameObject()->setActive(retryOffered_);
    if (!retryOffered_) return;
    sizeNow(buttonAdd->transform(), 0.f);
    auto grow = Tween::scale(buttonAdd->transform(), 1.f, duration);
    // The hint waits until the retry button has finished growing. The reference is copied into the
    // callback and tested there, as the object may be gone by then.
    if (suggest) {
        Ref<RectTransform> hint = suggest;
        grow.onComplete([hint] {
            if (hint) {
                hint->gameObject()->setActive(true);
                sizeTo(hint.get(), 1.f, 0.25f);
            }
        });
    }
}

// Nothing is spent by the tap itself. retryUsed_ is set in resetGame, once the advert has paid
// out, so an advert that gives no reward leaves the offer open.
void PopupRescue::onClickAdd() {
    if (!retryOffered_ || retryUsed_) return;
    Ref<PopupRescue> self(this);
    AdHelper::showRewardedVideoValidated(
        kAdItemId,
        [self] {
            // Tested again because the state may have changed during the advert: the popup may be
            // gone or closing, or an earlier advert may already have paid for the retry.
            if (!self || self->retryUsed_ || self->isClosing()) return;
            self->handOverRescued();
            self->resetGame();
        },
        {});
}

void PopupRescue::handOverRescued() {
    PlayerMain* player = PlayerMain::instance();
    // The list is emptied before it is handed on, so a second call adds no hero twice. Without a
    // player the heroes taken out are dropped.
    auto heroes = std::exchange(rescuedHeroes, {});
    if (!player) return;
    for (auto& hero : heroes) player->checkToAddToListHero(hero, false);
}

// Puts back what succeed, fail and the outcome buttons changed, then starts a round through
// setData. Anything new that those steps move, scale or hide needs its reset here too.
void PopupRescue::resetGame() {
    // Raised first, so that callbacks holding the old number do nothing from here on.
    ++attempt_;
    // Running tweens are stopped before positions and scales are restored, otherwise they would
    // write their own values over them on the next frame.
    TweenManager::killTarget(cage.get());
    TweenManager::killTarget(cageChain.get());
    TweenManager::killTarget(shadow.get());
    elapsed = 0.f;
    axeMovingUp = false;
    hasCut = false;
    retryUsed_ = true;
    retryOffered_ = false;
    lastCutSucceeded_ = false;
    if (buttonAdd) buttonAdd->gameObject()->setActive(false);
    if (suggest) suggest->gameObject()->setActive(false);
    if (axe) axe->gameObject()->setActive(true);
    for (Transform* t : {tr(cage.get()), tr(whiteChain.get()), tr(mask.get()), tr(buttonCut.get()), tr(shadow.get())}) {
        if (t) TweenManager::killTarget(t);
        sizeNow(t, 1.f);
    }
    // These parts start at scale 0. talk grows again in setData, the others at the outcome.
    for (Transform* t : {tr(talk.get()), tr(textLosing.get()), tr(textWinning.get()), tr(buttonClose.get())}) {
        if (t) TweenManager::killTarget(t);
        sizeNow(t, 0.f);
    }
    if (shadow) shadow->setAnchoredPosition(shadowHome_);
    if (cageChain) {
        cageChain->setAnchoredPosition(cageChainHome_);
        cageChain->setLocalEulerZ(0.f);
    }
    if (cage) cage->setAnchoredPosition(cageHome_);
    if (bgLosing) {
        TweenManager::killTarget(bgLosing.get());
        bgLosing->setAlpha(0.f);
    }
    // setData overwrites onClosedCallback, so the present one is taken out and passed back in.
    // With an empty function instead, closing after the retry would run nothing.
    auto callback = std::move(onClosedCallback);
    setData(std::move(callback));
    if (buttonCut) buttonCut->setInteractable(true);
    // Walks from the last child to the first, so removing one cannot shift those still to be
    // visited.
    if (heroPreviewContainer)
        for (int i = heroPreviewContainer->childCount() - 1; i >= 0; --i) destroy(heroPreviewContainer->child(i)->gameObject());
}

void PopupRescue::onPopupAction(PopupAction step) {
    if (step != PopupAction::Closed) return;
    // The heroes are handed over before the call-back, so code run from there finds them already
    // with the player.
    handOverRescued();
    // Taken out first: it may open this popup again with a new one.
    if (auto run = std::exchange(onClosedCallback, nullptr)) run();
}

// Translates the object references through the clone map, after the base class has done its own. A
// new Ref field in the class needs a line here as well.
void PopupRescue::remapReferences(const Keldo::Engine::CloneMap& map) {
    Popup::remapReferences(map);
    limitTopCanCut = map.map(limitTopCanCut);
    limitBottomCanCut = map.map(limitBottomCanCut);
    shadow = map.map(shadow);
    moveTop = map.map(moveTop);
    moveBottom = map.map(moveBottom);
    redChain = map.map(redChain);
    whiteChain = map.map(whiteChain);
    talk = map.map(talk);
    heroPreviewContainer = map.map(heroPreviewContainer);
    suggest = map.map(suggest);
    mask = map.map(mask);
    cage = map.map(cage);
    cageChain = map.map(cageChain);
    axe = map.map(axe);
    buttonCut = map.map(buttonCut);
    buttonClose = map.map(buttonClose);
    buttonAdd = map.map(buttonAdd);
    bgLosing = map.map(bgLosing);
    textLosing = map.map(textLosing);
    textWinning = map.map(textWinning);
}

void registerPopupRescueLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    // The ids given in the spec are the ones the bind step looks up, so an id has to be changed in
    // both places.
    UiCatalogue::add(AssetLoader::getPathPopup<PopupRescue>(), {.spec = [] {
        const Color chain = Color::rgba8(200, 204, 214);
        std::vector<UiNode> column{
            marker("moveTop", {0, 470}),
            marker("moveBottom", {0, -170}),
            Ui::image({.id = "shadow", .rect = UiRect::center({260, 40}, {0, -291.3214f}), .color = Color::rgba8(10, 10, 16, 160),
                       .raycastTarget = false}),
            Ui::image({.id = "whiteChain", .rect = UiRect::center({34, 720}, {0, 150}), .color = chain, .raycastTarget = false}),
            Ui::image({.id = "redChain", .rect = UiRect::center({14, 720}, {0, 150}), .color = Color::rgba8(150, 150, 160),
                       .raycastTarget = false}),
            Ui::image({.id = "mask", .rect = UiRect::center({64, 120}, {0, 150}), .color = Color::rgba8(225, 50, 50, 220),
                       .raycastTarget = false}),
            Ui::image({.id = "limitTopCanCut", .rect = UiRect::center({120, 4}, {0, 210}), .color = Color::rgba8(255, 220, 80),
                       .raycastTarget = false}),
            Ui::image({.id = "limitBottomCanCut", .rect = UiRect::center({120, 4}, {0, 90}), .color = Color::rgba8(255, 220, 80),
                       .raycastTarget = false}),
            Ui::panel({.id = "cageChain", .rect = UiRect::center({10, 10}, {0, -110}),
                       .children = {Ui::image({.id = "cage", .rect = UiRect::center({250, 250}, {0, -180}),
                                               .color = Color::rgba8(120, 90, 60), .raycastTarget = false,
                                               .children = {label("cageText", "Prisoner", UiRect::fill(10), "heading", 40)}})}}),
            Ui::image({.id = "axe", .rect = UiRect::center({150, 70}, {115, 470}), .color = Color::rgba8(170, 180, 200),
                       .raycastTarget = false, .children = {label("axeText", "AXE", UiRect::fill(), "heading", 34)}}),
            Ui::image({.id = "talk", .rect = UiRect::center({300, 110}, {-190, -40}), .color = Color::rgba8(70, 80, 110), .raycastTarget = false,
                       .children = {Ui::text({.id = "talkText", .rect = UiRect::fill(8), .text = "Help! Cut the chain!",
                                              .style = "caption", .fontSize = 28.f})}}),
            Ui::panel({.id = "heroPreviewContainer", .rect = UiRect::center({200, 140}, {0, -300})}),
        };
        return frame("Rescue", {1000, 1560},
                     {Ui::panel({.id = "column", .rect = UiRect::center({700, 1100}, {0, 90}), .children = std::move(column)}),
                      label("hint", "Tap Cut while the axe is on the red band", UiRect::top(60, 125), "caption", 30),
                      label("textWinning", "A hero is free!", UiRect::at({0.5f, 0}, {0, 330}, {800, 80}), "title", 54),
                      label("textLosing", "The prisoner is lost...", UiRect::at({0.5f, 0}, {0, 330}, {800, 80}), "title", 50),
                      Ui::image({.id = "bgLosing", .rect = UiRect::fill(), .color = Color::rgba8(0, 0, 0), .raycastTarget = false}),
                      button("buttonCut", "Cut", UiRect::at({0.5f, 0}, {0, 130}, {380, 140})),
                      button("buttonClose", "Close", UiRect::at({0.5f, 0}, {-220, 130}, {360, 130}), "secondary"),
                      button("buttonAdd", "Retry (ad)", UiRect::at({0.5f, 0}, {220, 130}, {360, 130})),
                      label("suggest", "One more try!", UiRect::at({0.5f, 0}, {220, 230}, {360, 60}), "caption", 30)});
    },
    .bind = [](UiBindings& ui) {
        // Links the built nodes to the component's fields and sets the state before a cut: dark
        // overlay transparent, outcome texts and Close at scale 0, retry and hint inactive.
        // resetGame returns to the same state, so the two must agree.
        auto* p = ui.root().addComponent<PopupRescue>();
        animate(ui);
        for (const char* id : {"limitTopCanCut", "limitBottomCanCut", "shadow", "moveTop", "moveBottom", "redChain", "whiteChain",
                               "talk", "heroPreviewContainer", "mask", "cage", "cageChain", "axe"}) {
            Ref<RectTransform> r = rectOf(ui, id);
            const std::string s = id;
            if (s == "limitTopCanCut") p->limitTopCanCut = r;
            else if (s == "limitBottomCanCut") p->limitBottomCanCut = r;
            else if (s == "shadow") p->shadow = r;
            else if (s == "moveTop") p->moveTop = r;
            else if (s == "moveBottom") p->moveBottom = r;
            else if (s == "redChain") p->redChain = r;
            else if (s == "whiteChain") p->whiteChain = r;
            else if (s == "talk") p->talk = r;
            else if (s == "heroPreviewContainer") p->heroPreviewContainer = r;
            else if (s == "mask") p->mask = r;
            else if (s == "cage") p->cage = r;
            else if (s == "cageChain") p->cageChain = r;
            else if (s == "axe") p->axe = r;
        }
        p->suggest = rectOf(ui, "suggest");
        p->buttonCut = ref<Button>(ui, "buttonCut");
        p->buttonClose = ref<Button>(ui, "buttonClose");
        p->buttonAdd = ref<Button>(ui, "buttonAdd");
        p->bgLosing = ref<Image>(ui, "bgLosing");
        p->textLosing = ref<Text>(ui, "textLosing");
        p->textWinning = ref<Text>(ui, "textWinning");
        p->bgLosing->setAlpha(0.f);
        for (const char* id : {"textWinning", "textLosing", "buttonClose"}) sizeNow(ui, id, 0.f);
        ui.object("buttonAdd").setActive(false);
        ui.object("suggest").setActive(false);
        ui.onClick("buttonCut", p, &PopupRescue::onClickButtonCut);
        ui.onClick("buttonAdd", p, &PopupRescue::onClickAdd);
        // Closing goes through the base class and ends in onPopupAction with Closed, where the
        // heroes and the call-back are dealt with. As the back key is ignored, this button is the
        // player's way out.
        ui.onClick("buttonClose", static_cast<Popup*>(p), &Popup::close);
    }});
}

// If the canvas opens no popup, null is returned and the callback is not run, so the caller must
// test the result before waiting for it.
Popup* showPopupRescue(CanvasGlobal& canvas, std::function<void()> callback) {
    auto* popup = canvas.open<PopupRescue>();
    if (popup) popup->setData(std::move(callback));
    return popup;
}

} // namespace Keldo
