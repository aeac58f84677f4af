/*
 * Lets the player raise the grade of a mercenary for gems and then summon one of that grade.
 * setData starts flicker, which runs through the backgrounds, picks a starting grade and then sets
 * ready_; clicks are refused before that. Each paid try changes the grade or the success rate in
 * mercenaryData and adds to gemsSpent_, which blocks a free close and is the sum to refund if no
 * hero can be offered. The summon queues the hero choice and hands it the callback; on the other
 * ways out the callback runs when the popup has closed.
 */
#include "Popup/PopupSummonMercenary.h"

#include <algorithm>
#include <string>
#include <utility>

#include "AssetData/PersistenceAsset.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/RunPopups.h"
#include "Popup/PopupSelectSummonMercenary.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "Popup/PopupLook.h"
#include <cmath>
#include "engine/scene/Templates.h"

namespace Keldo {

using namespace Engine;

namespace {

Color successColour(Grade g) {
    switch (g) {
    case Grade::Rare: return Color{70.f / 255.f, 140.f / 255.f, 230.f / 255.f, 1.f};
    case Grade::Epic: return Color{1.f, 0.f, 1.f, 1.f};
    // Covers Legendary, the highest grade a successful try can reach.
    default: return Color{1.f, 235.f / 255.f, 4.f / 255.f, 1.f};
    }
}

} // namespace

// The fraction is cut off, not rounded: 0.25 reads 25% and 0.456 reads 45%.
std::string PopupSummonMercenary::rateText(float r) { return "Success rate: " + std::to_string(int(r * 100.f)) + "%"; }

void PopupSummonMercenary::setData(std::function<void()> callback_) {
    callback = std::move(callback_);
    // The map holds copies of the four references, so it is filled here on the opened popup.
    // remapReferences handles only the four members, and a map filled before cloning would keep
    // pointing at the source.
    mapGradeBackground = {{Grade::Common, bg_silver}, {Grade::Rare, bg_blue}, {Grade::Epic, bg_puple}, {Grade::Legendary, bg_gold}};
    // Both buttons stay off until flicker has settled on a grade.
    if (buttonUpGrade) buttonUpGrade->setInteractable(false);
    if (buttonSummon) buttonSummon->setInteractable(false);
    startSequence(flicker());
}

// Leaves exactly one grade's background active. Alpha is put back to 1 on all of them, because a
// successful grade-up fades the old one to zero.
void PopupSummonMercenary::showBackground(Grade g, float scale) {
    for (auto& [grade, bg] : mapGradeBackground)
        if (bg) {
            bg->gameObject()->setActive(grade == g);
            if (auto* group = bg->gameObject()->getComponent<CanvasGroup>()) group->setAlpha(1.f);
        }
    if (auto it = mapGradeBackground.find(g); it != mapGradeBackground.end() && it->second)
        it->second->setLocalScale({scale, scale, 1});
}

Sequence PopupSummonMercenary::flicker() {
    const Grade order[] = {Grade::Legendary, Grade::Common, Grade::Rare, Grade::Epic};
    // Eight steps of 0.15 seconds go through the four grades twice, 1.2 seconds in all. It is only
    // show; the result is drawn afterwards.
    for (int i = 0; i < 8; ++i) {
        showBackground(order[i % 4], 1.f);
        co_await waitSeconds(0.15);
    }
    // A summon starts at Rare or Epic; Common and Legendary merely flash past. The draw is used
    // directly as an index, so it relies on the upper bound of the range being excluded.
    listCandidateGrade.clear();
    for (Grade g : {Grade::Rare, Grade::Epic}) listCandidateGrade.push_back(g);
    mercenaryData.currentGrade = listCandidateGrade[size_t(Random::range(0, int(listCandidateGrade.size())))];
    mercenaryData.currentSuccessRate = mapSuccessRate[mercenaryData.currentGrade];
    // The chosen background starts at 0.9, swells to 1.09 and settles at 1. The sequence is
    // awaited, so the buttons come on only after these 0.27 seconds.
    showBackground(mercenaryData.currentGrade, 0.9f);
    if (auto it = mapGradeBackground.find(mercenaryData.currentGrade); it != mapGradeBackground.end() && it->second) {
        auto pop = TweenSequence::create();
        pop.append(Tween::scale(it->second.get(), 1.09f, 0.12f).setEase(Ease::OutBack));
        pop.append(Tween::scale(it->second.get(), 1.f, 0.15f).setEase(Ease::InSine));
        pop.setLink(gameObject());
        co_await pop;
    }
    if (buttonUpGrade) buttonUpGrade->setInteractable(true);
    if (textGrade) {
        textGrade->transform()->setLocalScale({0, 0, 1});
        Tween::scale(textGrade->transform(), 1.f, 0.08f);
        textGrade->setText(rateText(mercenaryData.currentSuccessRate));
    }
    if (buttonSummon) buttonSummon->setInteractable(true);
    // Opens the gate that update and both action buttons check, once grade and rate are final.
    ready_ = true;
}

// Runs every frame and therefore has the last word on this button: a change in the player's gems
// shows at once. With a gemCost of 30, 30 gems enable it and 29 do not; without a player the count
// is 0.
void PopupSummonMercenary::update(float) {
    PlayerMain* player = PlayerMain::instance();
    const int diamonds = player ? player->currencyDiamondInt() : 0;
    if (buttonUpGrade) buttonUpGrade->setInteractable(ready_ && diamonds - gemCost >= 0);
}

void PopupSummonMercenary::OnClickGradeUp() {
    // Legendary must be refused before paying, since the step to the next grade below would leave
    // the enum's range.
    if (!ready_ || summoned_ || mercenaryData.currentGrade == Grade::Legendary) return;
    PlayerMain* player = PlayerMain::instance();
    // A try the player cannot pay does not happen (the spend is refused, nothing changes).
    if (!player || !player->updateGem(float(-gemCost), true)) return;
    // Failed and successful tries both count. From the first one on, the close button is gone and
    // the summon is the only way forward.
    gemsSpent_ += gemCost;
    if (buttonClose) buttonClose->gameObject()->setActive(false);
    // A reference, so a new rate is stored for the next try and the text at the end shows it in
    // either case.
    float& r = mercenaryData.currentSuccessRate;
    // A rate of 0.4 succeeds for a draw up to and including 0.4; a draw of 0.41 fails and lifts
    // the rate to 0.5.
    const float u = Random::value();
    if (u <= r) {
        const Grade from = mercenaryData.currentGrade;
        // Relies on the grades being consecutive numbers in ascending order.
        mercenaryData.currentGrade = Grade(int(from) + 1);
        if (mercenaryData.currentGrade == Grade::Legendary && buttonUpGrade) buttonUpGrade->gameObject()->setActive(false);
        // The new grade brings its own rate, dropping any bonus from failed tries. If the table
        // has no entry, the current rate stays.
        if (auto it = mapSuccessRate.find(mercenaryData.currentGrade); it != mapSuccessRate.end()) r = it->second;
        // The background change: the old one swells and fades, the new one shows.
        auto old = mapGradeBackground[from];
        auto next = mapGradeBackground[mercenaryData.currentGrade];
        if (old) {
            auto swell = Tween::scale(old.get(), 1.2f, 0.2f).setEase(Ease::InBack);
            // The callback runs 0.2 seconds later and holds its own copies of both references,
            // which are checked again because the objects may be gone by then.
            swell.onComplete([old, next] {
                if (old)
                    if (auto* group = old->gameObject()->getComponent<CanvasGroup>()) Tween::fade(group, 0.f, 0.3f);
                if (next) {
                    next->gameObject()->setActive(true);
                    next->setLocalScale({1, 1, 1});
                }
            });
        } else if (next) {
            next->gameObject()->setActive(true);
        }
        if (textSuccess) textSuccess->setColor(successColour(mercenaryData.currentGrade));
        playBanner(textSuccess.get(), true);
    } else {
        playBanner(textFail.get(), false);
        // A failure keeps the grade and makes the next try 0.1 likelier, up to certainty: 0.95
        // becomes 1, not 1.05.
        r = std::min(r + 0.1f, 1.f);
    }
    if (textGrade) textGrade->setText(rateText(r));
}

// Plays one result text from the centre upwards. Quick tries can restart a banner in mid-flight,
// so its running tweens are killed and position and scale reset first. On success the growth and
// the rise start together, then it holds and shrinks, 1.1 seconds in all; on failure the three
// steps follow one another in 0.9 seconds.
void PopupSummonMercenary::playBanner(Text* banner, bool success) {
    if (!banner) return;
    auto* rect = RectTransform::of(banner->transform());
    if (!rect) return;
    TweenManager::killTarget(rect);
    rect->setLocalPosition({0, 0, 0});
    rect->setLocalScale({0, 0, 1});
    auto s = TweenSequence::create();
    if (success) {
        s.append(Tween::scale(rect, 1.f, 0.1f).setEase(Ease::OutBack));
        s.join(Tween::localMoveY(rect, 110.f, 0.5f));
        s.appendInterval(0.5f);
        s.append(Tween::scale(rect, 0.f, 0.1f).setEase(Ease::InBack));
    } else {
        s.append(Tween::scale(rect, 1.f, 0.2f).setEase(Ease::InSine));
        s.append(Tween::localMoveY(rect, 110.f, 0.5f));
        s.append(Tween::scale(rect, 0.f, 0.2f));
    }
    s.setLink(rect);
}

// summoned_ is set before anything else, so neither a second tap nor a late grade-up can act on a
// summon already under way.
void PopupSummonMercenary::OnClickSummon() {
    if (!ready_ || summoned_) return;
    summoned_ = true;
    std::vector<const HeroAsset*> list;
    // The pointers lead into the persistent hero list, not to copies, so the queued lambda can
    // still use them after this method has returned.
    for (const HeroAsset& asset : PersistenceAsset::instance().listHero)
        if (asset.grade == mercenaryData.currentGrade) list.push_back(&asset);
    // With no hero to offer, everything spent is paid back and the popup closes. The callback
    // stays in place here, so onPopupAction runs it.
    if (PopupSelectSummonMercenary::offerable(list).empty()) {
        if (gemsSpent_ > 0)
            if (PlayerMain* player = PlayerMain::instance()) player->updateGem(float(gemsSpent_), true);
        gemsSpent_ = 0;
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(kNoHeroText, 1.5f);
        close();
        return;
    }
    close();
    auto cb = std::exchange(callback, nullptr);
    // The choice opens from the queue, so the lambda owns its copies of list and callback and
    // needs nothing from this popup. If no popup could be opened, it runs the callback itself, or
    // the run would keep waiting.
    RunPopups::queue([list, cb]() -> Popup* {
        CanvasGlobal* canvas = CanvasGlobal::instance();
        Popup* popup = canvas ? showPopupSelectSummonMercenary(*canvas, list, cb) : nullptr;
        if (!popup && cb) cb();
        return popup;
    });
}

void PopupSummonMercenary::OnClickButtonClose() {
    // A paid try leaves only the summon.
    if (gemsSpent_ > 0 || summoned_) return;
    close();
}

// Serves the free close and the refunded summon alike. The exchange empties the member before the
// call, so it cannot run twice.
void PopupSummonMercenary::onPopupAction(PopupAction step) {
    // Any close gives the run back once, unless the summon handed the call-back on to the choice.
    if (step != PopupAction::Closed) return;
    if (auto run = std::exchange(callback, nullptr)) run();
}

void PopupSummonMercenary::remapReferences(const Keldo::Engine::CloneMap& map) {
    Popup::remapReferences(map);
    bg_silver = map.map(bg_silver);
    bg_blue = map.map(bg_blue);
    bg_puple = map.map(bg_puple);
    bg_gold = map.map(bg_gold);
    textGrade = map.map(textGrade);
    textFail = map.map(textFail);
    textSuccess = map.map(textSuccess);
    buttonUpGrade = map.map(buttonUpGrade);
    buttonSummon = map.map(buttonSummon);
    buttonClose = map.map(buttonClose);
}

void registerPopupSummonMercenaryLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupSummonMercenary>(), {.spec = [] {
        // The four backgrounds share one rectangle and lie on top of each other, so visibility has
        // to be managed by showBackground. Each gets a group of its own, so it can be faded with
        // its title.
        auto bg = [](const std::string& id, Color c, const std::string& name) {
            return Ui::image({.id = id, .rect = UiRect::center({520, 620}, {0, 160}), .group = UiGroup{}, .color = c,
                              .raycastTarget = false, .children = {label(id + "Text", name, UiRect::top(80, 20), "title", 52)}});
        };
        // Backgrounds come first, so texts and buttons are drawn over them. The price in the
        // button's label is fixed text and must be changed along with gemCost.
        return frame("Summon Mercenary", {1000, 1400},
                     {bg("bg_silver", Color::rgba8(150, 150, 160), "Common"), bg("bg_blue", Color::rgba8(60, 110, 200), "Rare"),
                      bg("bg_puple", Color::rgba8(150, 60, 190), "Epic"), bg("bg_gold", Color::rgba8(220, 170, 40), "Legendary"),
                      label("textGrade", "", UiRect::at({0.5f, 0}, {0, 380}, {800, 70}), "heading", 44),
                      label("textSuccess", "Success!", UiRect::center({600, 90}), "title", 60),
                      label("textFail", "Failed...", UiRect::center({600, 90}), "title", 60),
                      button("buttonUpGrade", "Grade up (30 gems)", UiRect::at({0.5f, 0}, {-220, 150}, {400, 140})),
                      button("buttonSummon", "Summon", UiRect::at({0.5f, 0}, {220, 150}, {360, 140})),
                      UiPieces::closeButton("buttonClose")});
    },
    .bind = [](UiBindings& ui) {
        auto* p = ui.root().addComponent<PopupSummonMercenary>();
        animate(ui);
        p->bg_silver = rectOf(ui, "bg_silver");
        p->bg_blue = rectOf(ui, "bg_blue");
        p->bg_puple = rectOf(ui, "bg_puple");
        p->bg_gold = rectOf(ui, "bg_gold");
        p->textGrade = ref<Text>(ui, "textGrade");
        p->textSuccess = ref<Text>(ui, "textSuccess");
        p->textFail = ref<Text>(ui, "textFail");
        p->buttonUpGrade = ref<Button>(ui, "buttonUpGrade");
        p->buttonSummon = ref<Button>(ui, "buttonSummon");
        p->buttonClose = ref<Button>(ui, "buttonClose");
        // Both banners start at scale zero and stay invisible until playBanner enlarges them.
        sizeNow(ui, "textSuccess", 0.f);
        sizeNow(ui, "textFail", 0.f);
        ui.onClick("buttonUpGrade", p, &PopupSummonMercenary::OnClickGradeUp);
        ui.onClick("buttonSummon", p, &PopupSummonMercenary::OnClickSummon);
        // Wired to the popup's own handler and not straight to close, so that a paid try can
        // refuse it.
        ui.onClick("buttonClose", p, &PopupSummonMercenary::OnClickButtonClose);
    }});
}

// The callback is passed on only if the popup opened; on null it has not been run.
Popup* showPopupSummonMercenary(CanvasGlobal& canvas, std::function<void()> action) {
    auto* popup = canvas.open<PopupSummonMercenary>();
    if (popup) popup->setData(std::move(action));
    return popup;
}

} // namespace Keldo
