/*
 * Runs a climbing minigame in a popup: climbers are bought with points, sent up a tower by
 * trampolines that may fail, and exchanged for rewards when the popup closes. A tap on a
 * trampoline selects it and shows its odds; the jump button then starts the jump() sequence for
 * one climber on that floor. The climbers list is the shared state, and refresh() derives the
 * texts, the glows and arrivedCount from it, so it has to follow each change. Closing reads
 * arrivedCount and queues the reward popups. The last part registers the templates and builds the
 * tower whose lists the methods index.
 */
#include "Popup/PopupTowerClimbing.h"

#include <algorithm>
#include <string>

#include "Game/Core/PlayerMain.h"
#include "Game/Core/RunPopups.h"
#include "Game/Core/UiRollingDice.h"
#include "Helper/AdHelper.h"
#include "Helper/BattleSession.h"
#include "Popup/WheelCells.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "Popup/PopupLook.h"
#include <cmath>
#include "Popup/PopupClaimCardReward.h"
#include "Popup/PopupTreasure2.h"

namespace Keldo {

using namespace Engine;

namespace {

constexpr float kUnit = 100.f; // design pixels per unit of the hops and offsets

// Common end of the reward popups: it is passed to them as their callback and called directly when
// one can't be opened, so the die is switched on by either path.
void dieOn() {
    if (UiRollingDice* dice = UiRollingDice::instance()) dice->activeRaycatDice(true);
}

void queueTreasure2(int multiplier) {
    // The canvas is looked up inside the lambda, when the queue runs it, and not at the time of
    // queuing. The multiplier is captured by value because this function has returned by then.
    RunPopups::queue([multiplier]() -> Popup* {
        CanvasGlobal* canvas = CanvasGlobal::instance();
        Popup* popup = canvas ? showPopupTreasure2(*canvas, dieOn, multiplier) : nullptr;
        if (!popup) dieOn();
        return popup;
    });
}

} // namespace

// Call after the bind step has filled the lists. Each trampoline receives its position in
// listTrampoline, the same number its tap handler passes to onClickTrampoline().
void PopupTowerClimbing::setData() {
    if (ScrollView* view = scrollRect.get()) {
        // The listener holds a Ref and tests it, so a scroll event that arrives after the popup is
        // gone does nothing. Hiding on scroll keeps the panel from hanging where its trampoline no
        // longer is.
        Ref<PopupTowerClimbing> self(this);
        view->onValueChanged.addListener([self](Vec2) {
            if (self) self->hidePanelInfo();
        });
    }
    hidePanelInfo();
    for (size_t i = 0; i < listTrampoline.size(); ++i)
        if (ILvTrampoline* t = listTrampoline[i].get()) t->setData(int(i));
    refresh();
}

// Counts from the list at each call instead of keeping a tally. Refs whose climber has been
// destroyed are skipped.
int PopupTowerClimbing::climbersOnFloor(int floor) const {
    return int(std::count_if(climbers.begin(), climbers.end(),
                             [floor](const Ref<CharacterClimbing>& c) { return c && c->currentStage() == floor; }));
}

// Brings the display in line with climbPoints and climbers. It also stores arrivedCount, which
// handOutRewards() later relies on, so a change of floor without a refresh would not reach the
// rewards.
void PopupTowerClimbing::refresh() {
    if (textCurrency) textCurrency->setText(std::to_string(climbPoints));
    arrivedCount = climbersOnFloor(campFloor());
    if (textAmountCharArrivedCamp)
        textAmountCharArrivedCamp->setText("At the camp: " + std::to_string(arrivedCount) + "/" + std::to_string(MAX_CHARACTER_ARRIVED));
    // Five or more at the camp switch the reward node to its positive side, the "Hero + treasure"
    // label; with four it still shows "Treasure".
    if (ItemNode* node = itemNodeReward.get()) node->setPositive(arrivedCount > 4);
    for (auto& t : listTrampoline)
        if (ILvTrampoline* tramp = t.get()) tramp->setActiveMarkerGlow(climbersOnFloor(tramp->getStage()) > 0);
}

// Puts a new climber on floor 1, at a random sideways offset from the first standing place, and
// adds it to climbers. It doesn't refresh, so callers can spawn several and refresh once. Returns
// null, with the list unchanged, if the place, the template or the component is absent.
CharacterClimbing* PopupTowerClimbing::spawn() {
    if (listContainerCharStanding.empty() || !listContainerCharStanding.front() || !Templates::has(kClimberTemplate)) {
        Log::warning("PopupTowerClimbing: no standing place or climber template");
        return nullptr;
    }
    RectTransform* foot = listContainerCharStanding.front().get();
    GameObject* g = Templates::instantiate(kClimberTemplate, foot);
    auto* climber = g->getComponent<CharacterClimbing>();
    if (!climber) return nullptr;
    g->transform()->setLocalPosition({minMaxPosX.random() * 300.f, 0, 0});
    climber->setStage(1);
    climbers.emplace_back(climber);
    return climber;
}

void PopupTowerClimbing::onClickButtonSummon() {
    // The price is the test, so the points never go below 0.
    if (climbPoints < SUMMON_PRICE) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(kShortText, 1.5f);
        return;
    }
    climbPoints -= SUMMON_PRICE;
    spawn();
    refresh();
}

// Hides by scaling to zero and leaves the object active, so onClickTrampoline() can grow it back
// with a scale tween alone.
void PopupTowerClimbing::hidePanelInfo() {
    if (panelInfo) panelInfo->setLocalScale({0, 0, 1});
}

// An index out of range or a dead trampoline is ignored, and the earlier selection stays in force.
void PopupTowerClimbing::onClickTrampoline(int index) {
    if (index < 0 || index >= int(listTrampoline.size()) || !listTrampoline[size_t(index)]) return;
    selectedTrampoline = listTrampoline[size_t(index)];
    ILvTrampoline* t = selectedTrampoline.get();
    if (RectTransform* info = panelInfo.get()) {
        const Vec3 at = t->transform()->position();
        info->setPosition({at.x, at.y + kUnit, at.z});
        // Starting again from zero makes the panel pop open at its new place even if it was
        // already showing for another trampoline.
        info->setLocalScale({0, 0, 1});
        Tween::scale(info, 1.f, 0.1f);
    }
    // Adding 0.5 before the cut to int rounds to the nearest percent: a rate of 0.85 becomes 85.5
    // and shows as 85.
    if (textRate) textRate->setText("Success: " + std::to_string(int(t->getRateSuccess() * 100.f + 0.5f)) + "%");
    if (textStage) textStage->setText(t->actionData.getDescription());
}

// Sends the first climber in list order that stands on the selected trampoline's floor. With
// nobody there, nothing starts and jumping_ stays false.
void PopupTowerClimbing::onClickButtonJump() {
    hidePanelInfo();
    ILvTrampoline* t = selectedTrampoline.get();
    if (!t || jumping_) return;
    for (auto& c : climbers)
        if (c && c->currentStage() == t->getStage()) {
            // Set before the sequence starts, so a second tap is refused until jump() clears it
            // again.
            jumping_ = true;
            startSequence(jump(c, selectedTrampoline));
            // Leaves the loop at once, since jump() can add to and erase from the list being
            // walked here.
            return;
        }
}

// Both Refs are taken by value: the sequence lives across several frames, and a reference into
// climbers could dangle once that list changes. After each wait the climber is tested again before
// its stage or parent is touched.
Sequence PopupTowerClimbing::jump(Ref<CharacterClimbing> climber, Ref<ILvTrampoline> trampoline) {
    // Scrolling is off during the hops because their end points are read once, as world positions,
    // and would not follow a moving tower.
    if (ScrollView* view = scrollRect.get()) view->setEnabled(false);
    co_await Tween::jump(climber->transform(), trampoline->transform()->position(), 0.3f * kUnit, 1, 0.1f);
    if (!climber || !trampoline) {
        jumping_ = false;
        co_return;
    }
    const TrampolineData& data = trampoline->actionData;
    // Floors count from 1 and the list of places from 0, so target 6 uses entry 5. The clamp keeps
    // a long range from aiming past the camp.
    const int target = std::clamp(trampoline->getStagesCanJump(), 1, campFloor());
    RectTransform* place = listContainerCharStanding[size_t(target - 1)].get();
    // The roll comes after the hop onto the trampoline, so success and failure look alike up to
    // here. A rate of 0.25 succeeds when the roll is below 0.25.
    if (Random::value() < trampoline->getRateSuccess()) {
        const Vec3 to = place->position() + Vec3{minMaxPosX.random() * kUnit, 0, 0};
        co_await Tween::jump(climber->transform(), to, 0.3f * kUnit, 1, 0.2f);
        if (climber) {
            switch (data.type) {
            case TrampolineType::JumpNBonus:
                climbPoints += 10;
                climber->setStage(target);
                break;
            case TrampolineType::NormalJump:
            case TrampolineType::JumpToCamp: climber->setStage(target); break;
            case TrampolineType::Sacrifice: {
                // The climber leaves the list before it shrinks, so it no longer counts on its
                // floor. Two new ones then start on floor 1, which makes a gain of one climber
                // overall at the cost of the height reached.
                climbers.erase(std::remove_if(climbers.begin(), climbers.end(),
                                              [&](const Ref<CharacterClimbing>& c) { return c.get() == climber.get(); }),
                               climbers.end());
                // The shrink isn't awaited, so its callback needs a Ref of its own; the sequence
                // may have ended before the 0.3 seconds are over.
                Ref<CharacterClimbing> gone = climber;
                Tween::scale(climber->transform(), 0.f, 0.3f).onComplete([gone] {
                    if (gone) destroy(gone->gameObject());
                });
                spawn();
                spawn();
                break;
            }
            }
            // From now on the climber belongs to the floor it reached. A sacrificed one is left
            // out, as it is already shrinking away.
            if (climber && data.type != TrampolineType::Sacrifice) climber->transform()->setParent(place, true);
        }
    } else {
        // A failed climber is struck off first and then thrown 500 units to the side of the target
        // floor, turning three times (1080 degrees) before its object is destroyed. The points
        // paid for it are not given back.
        climbers.erase(std::remove_if(climbers.begin(), climbers.end(),
                                      [&](const Ref<CharacterClimbing>& c) { return c.get() == climber.get(); }),
                       climbers.end());
        Tween::localRotate(climber->transform(), {0, 0, 1080.f}, 0.2f, RotateMode::FastBeyond360);
        co_await Tween::jump(climber->transform(), place->position() + Vec3{5.f * kUnit, 0, 0}, 0.3f * kUnit, 1, 1.f);
        if (climber) destroy(climber->gameObject());
    }
    if (ScrollView* view = scrollRect.get()) view->setEnabled(true);
    jumping_ = false;
    // Comes last, when the climber's stage and the list are final, so that arrivedCount includes
    // this landing.
    refresh();
}

void PopupTowerClimbing::onClickButtonAds() {
    // One advert per popup, whatever its outcome.
    if (buttonAds) buttonAds->gameObject()->setActive(false);
    Ref<PopupTowerClimbing> self(this);
    AdHelper::showRewardedVideoValidated(
        kAdItemId,
        [self] {
            // The advert ends at some later time, when the popup may be gone or closing; no
            // climbers are added then.
            if (!self || self->isClosing()) return;
            self->spawn();
            self->spawn();
            self->refresh();
        },
        {});
}

// Pays once per popup, guarded by rewarded_, from the count of the last refresh(). Reaching
// MAX_CHARACTER_ARRIVED queues the hero card, and climbers beyond it add a treasure: two extra
// give multiplier 2. A smaller number gives just a treasure, with that number as multiplier, and
// zero queues nothing.
void PopupTowerClimbing::handOutRewards() {
    if (rewarded_) return;
    rewarded_ = true;
    const int arrived = arrivedCount;
    if (arrived >= MAX_CHARACTER_ARRIVED) {
        RunPopups::queue([]() -> Popup* {
            CanvasGlobal* canvas = CanvasGlobal::instance();
            PlayerMain* player = PlayerMain::instance();
            if (!canvas || !player) {
                dieOn();
                return nullptr;
            }
            Popup* popup = showPopupClaimCardReward(*canvas, 
                player->getListHeroStatusAvailable(1, &BattleSession::towerClimbingGradeWeights), dieOn);
            if (!popup) dieOn();
            return popup;
        });
        if (arrived > MAX_CHARACTER_ARRIVED) queueTreasure2(arrived - MAX_CHARACTER_ARRIVED);
    } else if (arrived > 0) {
        queueTreasure2(arrived);
    }
}

// Rewards hang on the Closed step and not on the button, so they don't depend on what closed the
// popup. The buttons go dead first, so no more climbers can be bought.
void PopupTowerClimbing::onPopupAction(PopupAction step) {
    if (step != PopupAction::Closed) return;
    if (buttonSummon) buttonSummon->setInteractable(false);
    if (buttonClose) buttonClose->setInteractable(false);
    handOutRewards();
}

// Points a clone's Refs at its own parts. A Ref field added to the class needs a line here too, or
// the clone would keep using the parts of the object it was copied from.
void PopupTowerClimbing::remapReferences(const Keldo::Engine::CloneMap& map) {
    Popup::remapReferences(map);
    textCurrency = map.map(textCurrency);
    textAmountCharArrivedCamp = map.map(textAmountCharArrivedCamp);
    textRate = map.map(textRate);
    textStage = map.map(textStage);
    buttonClose = map.map(buttonClose);
    buttonAds = map.map(buttonAds);
    buttonSummon = map.map(buttonSummon);
    itemNodeReward = map.map(itemNodeReward);
    panelInfo = map.map(panelInfo);
    scrollRect = map.map(scrollRect);
    selectedTrampoline = map.map(selectedTrampoline);
    for (auto& r : listTrampoline) r = map.map(r);
    for (auto& r : listContainerCharStanding) r = map.map(r);
    for (auto& r : climbers) r = map.map(r);
}

namespace {

using namespace Keldo::Engine;
using namespace Keldo::PopupLook;

constexpr const char* kTrampolineTemplate = "Ui/ILvTrampoline";

// Tied to trampolineData(), whose 15 entries fill the five floors below the camp; changing one
// means changing the other.
constexpr int kFloors = 6; // the last standing place is the camp

// Three trampolines per floor below the camp; every target floor stays within the tower.
const std::vector<TrampolineData>& trampolineData() {
    using T = TrampolineType;
    // Order carries meaning: entry i belongs to floor i / 3 + 1. The JumpToCamp ranges are the
    // distance to floor 6, so 4 on floor 2, 2 on floor 4 and 1 on floor 5, and must be adapted if
    // a row moves.
    static const std::vector<TrampolineData> data{
        {T::NormalJump, 1, 0.9f}, {T::NormalJump, 2, 0.6f}, {T::JumpNBonus, 1, 0.7f},  // floor 1
        {T::NormalJump, 1, 0.85f}, {T::Sacrifice, 1, 0.8f}, {T::JumpToCamp, 4, 0.25f}, // floor 2
        {T::NormalJump, 1, 0.8f}, {T::NormalJump, 2, 0.5f}, {T::JumpNBonus, 1, 0.6f},  // floor 3
        {T::NormalJump, 1, 0.75f}, {T::Sacrifice, 1, 0.7f}, {T::JumpToCamp, 2, 0.45f}, // floor 4
        {T::NormalJump, 1, 0.7f}, {T::JumpNBonus, 1, 0.5f}, {T::JumpToCamp, 1, 0.6f},  // floor 5
    };
    return data;
}

} // namespace

// The popup's bind step instantiates the trampoline template, so that template has to be
// registered by the time a popup is built.
void registerPopupTowerClimbingLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    UiCatalogue::add(PopupTowerClimbing::kClimberTemplate, {.spec = [] {
        return Ui::image({.id = "climber", .rect = UiRect::center({44, 70}, {0, 0}), .color = Color::rgba8(250, 200, 90),
                          .raycastTarget = false});
    },
    .bind = [](UiBindings& ui) { ui.root().addComponent<CharacterClimbing>(); }});
    UiCatalogue::add(kTrampolineTemplate, {.spec = [] {
        return Ui::button({.id = "trampoline", .rect = UiRect::center({220, 70}), .skin = "secondary",
                           .children = {Ui::image({.id = "markerGlow", .rect = UiRect::fill(-8), .active = false,
                                                   .color = Color::rgba8(255, 230, 90, 110), .raycastTarget = false}),
                                        label("rateText", "", UiRect::fill(), "caption", 26)}});
    },
    .bind = [](UiBindings& ui) {
        auto* t = ui.root().addComponent<ILvTrampoline>();
        // The tower binds each trampoline's tap to its index when it places it.
        ui.onClick("trampoline", [] {});
        // The glow starts inactive; refresh() turns it on while a climber stands on the
        // trampoline's floor.
        t->markerGlow = Ref<GameObject>(&ui.object("markerGlow"));
    }});
    UiCatalogue::add(AssetLoader::getPathPopup<PopupTowerClimbing>(), {.spec = [] {
        std::vector<UiNode> tower;
        const float floorHeight = 210.f;
        for (int f = 0; f < kFloors; ++f) {
            // Floor 1 lies at -620 and each next one 210 higher, which puts the camp at 430. The
            // trampoline placement in the bind step repeats these two numbers, so change them
            // together.
            const float y = -620.f + float(f) * floorHeight;
            tower.push_back(Ui::image({.id = "floor" + std::to_string(f + 1), .rect = UiRect::center({940, 8}, {0, y - 40}),
                                       .color = Color::rgba8(90, 96, 120), .raycastTarget = false}));
            // A small panel that draws nothing of note but marks where climbers land and serves as
            // their parent.
            tower.push_back(Ui::panel({.id = "stand" + std::to_string(f + 1), .rect = UiRect::center({10, 10}, {-20, y})}));
            if (f == kFloors - 1) tower.push_back(label("campText", "CAMP", UiRect::center({300, 50}, {330, y}), "heading", 34));
        }
        return frame("Tower Climbing", {1000, 1800},
                     {Ui::panel({.id = "tower", .rect = UiRect::center({940, 1400}, {0, 60}), .children = std::move(tower)}),
                      label("textCurrency", "", UiRect::at({0, 1}, {150, -150}, {240, 60}), "heading", 40),
                      label("pointsText", "Points", UiRect::at({0, 1}, {150, -195}, {240, 40}), "caption", 26),
                      label("textAmountCharArrivedCamp", "", UiRect::at({1, 1}, {-230, -150}, {400, 60}), "heading", 34),
                      Ui::panel({.id = "itemNodeReward", .rect = UiRect::at({1, 1}, {-230, -195}, {400, 40}),
                                 .children = {label("rewardHero", "Hero + treasure", UiRect::fill(), "caption", 26),
                                              label("rewardTreasure", "Treasure", UiRect::fill(), "caption", 26)}}),
                      button("buttonSummon", "Summon (20)", UiRect::at({0.5f, 0}, {-300, 90}, {300, 120})),
                      button("buttonAds", "+2 (ad)", UiRect::at({0.5f, 0}, {0, 90}, {240, 120}), "secondary"),
                      button("buttonClose", "Done", UiRect::at({0.5f, 0}, {300, 90}, {260, 120}), "secondary"),
                      Ui::image({.id = "panelInfo", .rect = UiRect::center({420, 230}), .color = Color::rgba8(20, 22, 32, 240),
                                 .children = {label("textRate", "", UiRect::top(50, 10), "heading", 32),
                                              label("textStage", "", UiRect::center({400, 60}, {0, 10}), "caption", 24),
                                              button("buttonJump", "Jump", UiRect::at({0.5f, 0}, {0, 14}, {200, 80}))}})});
    },
    .bind = [](UiBindings& ui) {
        auto* p = ui.root().addComponent<PopupTowerClimbing>();
        animate(ui);
        p->textCurrency = ref<Text>(ui, "textCurrency");
        p->textAmountCharArrivedCamp = ref<Text>(ui, "textAmountCharArrivedCamp");
        p->textRate = ref<Text>(ui, "textRate");
        p->textStage = ref<Text>(ui, "textStage");
        p->buttonSummon = ref<Button>(ui, "buttonSummon");
        p->buttonAds = ref<Button>(ui, "buttonAds");
        p->buttonClose = ref<Button>(ui, "buttonClose");
        p->panelInfo = rectOf(ui, "panelInfo");
        // Both labels fill the same area, so the node is there to show one at a time; refresh()
        // picks which.
        auto* node = ui.object("itemNodeReward").addComponent<ItemNode>();
        node->itemPositive = Ref<GameObject>(&ui.object("rewardHero"));
        node->itemNegative = Ref<GameObject>(&ui.object("rewardTreasure"));
        p->itemNodeReward = Ref<ItemNode>(node);
        // Pushed from floor 1 upwards, because spawn() takes the front entry as the ground floor
        // and jump() finds a floor at its number minus one.
        for (int f = 0; f < kFloors; ++f) p->listContainerCharStanding.push_back(rectOf(ui, "stand" + std::to_string(f + 1)));
        Transform* tower = ui.object("tower").transform();
        const auto& data = trampolineData();
        for (size_t i = 0; i < data.size(); ++i) {
            GameObject* g = Templates::instantiate(kTrampolineTemplate, tower);
            g->setName("trampoline" + std::to_string(i));
            const int floor = int(i) / 3;
            // Three columns at -300, 0 and 300, each 90 above its floor's standing place. Entry 7
            // has floor 2 and column 1, so it sits at x 0 and y -620 + 420 + 90 = -110.
            g->transform()->setLocalPosition({-300.f + float(i % 3) * 300.f, -620.f + float(floor) * 210.f + 90.f, 0});
            auto* t = g->getComponent<ILvTrampoline>();
            t->actionData = data[i];
            // The caption joins the rounded rate and the effect: a NormalJump of range 2 at 0.6
            // reads "60% +2", a Sacrifice at 0.8 reads "80% x2".
            if (GameObject* rate = g->findDescendant("rateText"))
                if (auto* text = rate->getComponent<Text>())
                    text->setText(std::to_string(int(data[i].successRate * 100.f + 0.5f)) + "% " +
                                  (data[i].type == TrampolineType::NormalJump ? "+" + std::to_string(data[i].jumpingRange)
                                   : data[i].type == TrampolineType::JumpToCamp ? "camp"
                                   : data[i].type == TrampolineType::Sacrifice  ? "x2"
                                                                               : "+10pt"));
            p->listTrampoline.emplace_back(t);
            const int index = int(i);
            // The handler receives the tower as its argument and captures just the index, by
            // value, so each button keeps its own number after the loop.
            g->getComponent<Button>()->onClick.addListener<PopupTowerClimbing>(
                p, std::function<void(PopupTowerClimbing&)>([index](PopupTowerClimbing& q) { q.onClickTrampoline(index); }));
        }
        ui.onClick("buttonSummon", p, &PopupTowerClimbing::onClickButtonSummon);
        ui.onClick("buttonAds", p, &PopupTowerClimbing::onClickButtonAds);
        ui.onClick("buttonJump", p, &PopupTowerClimbing::onClickButtonJump);
        ui.onClick("buttonClose", static_cast<Popup*>(p), &Popup::close);
    }});
}

// Returns null if the canvas opens nothing. Otherwise setData() runs before the popup is handed
// back, so callers get it with its trampolines numbered and its texts filled.
Popup* showPopupTowerClimbing(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupTowerClimbing>();
    if (popup) popup->setData();
    return popup;
}

} // namespace Keldo
