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

namespace Keldo {

using namespace Engine;

namespace {

constexpr float kUnit = 100.f; // design pixels per unit of the hops and offsets

void dieOn() {
    if (UiRollingDice* dice = UiRollingDice::instance()) dice->activeRaycatDice(true);
}

void queueTreasure2(int multiplier) {
    RunPopups::queue([multiplier]() -> Popup* {
        CanvasGlobal* canvas = CanvasGlobal::instance();
        Popup* popup = canvas ? canvas->showPopupTreasure2(dieOn, multiplier) : nullptr;
        if (!popup) dieOn();
        return popup;
    });
}

} // namespace

void PopupTowerClimbing::setData() {
    if (ScrollView* view = scrollRect.get()) {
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

int PopupTowerClimbing::climbersOnFloor(int floor) const {
    return int(std::count_if(climbers.begin(), climbers.end(),
                             [floor](const Ref<CharacterClimbing>& c) { return c && c->currentStage() == floor; }));
}

void PopupTowerClimbing::refresh() {
    if (textCurrency) textCurrency->setText(std::to_string(climbPoints));
    arrivedCount = climbersOnFloor(campFloor());
    if (textAmountCharArrivedCamp)
        textAmountCharArrivedCamp->setText("At the camp: " + std::to_string(arrivedCount) + "/" + std::to_string(MAX_CHARACTER_ARRIVED));
    if (ItemNode* node = itemNodeReward.get()) node->setPositive(arrivedCount > 4);
    for (auto& t : listTrampoline)
        if (ILvTrampoline* tramp = t.get()) tramp->setActiveMarkerGlow(climbersOnFloor(tramp->getStage()) > 0);
}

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

void PopupTowerClimbing::hidePanelInfo() {
    if (panelInfo) panelInfo->setLocalScale({0, 0, 1});
}

void PopupTowerClimbing::onClickTrampoline(int index) {
    if (index < 0 || index >= int(listTrampoline.size()) || !listTrampoline[size_t(index)]) return;
    selectedTrampoline = listTrampoline[size_t(index)];
    ILvTrampoline* t = selectedTrampoline.get();
    if (RectTransform* info = panelInfo.get()) {
        const Vec3 at = t->transform()->position();
        info->setPosition({at.x, at.y + kUnit, at.z});
        info->setLocalScale({0, 0, 1});
        Tween::scale(info, 1.f, 0.1f);
    }
    if (textRate) textRate->setText("Success: " + std::to_string(int(t->getRateSuccess() * 100.f + 0.5f)) + "%");
    if (textStage) textStage->setText(t->actionData.getDescription());
}

void PopupTowerClimbing::onClickButtonJump() {
    hidePanelInfo();
    ILvTrampoline* t = selectedTrampoline.get();
    if (!t || jumping_) return;
    for (auto& c : climbers)
        if (c && c->currentStage() == t->getStage()) {
            jumping_ = true;
            startSequence(jump(c, selectedTrampoline));
            return;
        }
}

Sequence PopupTowerClimbing::jump(Ref<CharacterClimbing> climber, Ref<ILvTrampoline> trampoline) {
    if (ScrollView* view = scrollRect.get()) view->setEnabled(false);
    co_await Tween::jump(climber->transform(), trampoline->transform()->position(), 0.3f * kUnit, 1, 0.1f);
    if (!climber || !trampoline) {
        jumping_ = false;
        co_return;
    }
    const TrampolineData& data = trampoline->actionData;
    const int target = std::clamp(trampoline->getStagesCanJump(), 1, campFloor());
    RectTransform* place = listContainerCharStanding[size_t(target - 1)].get();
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
                climbers.erase(std::remove_if(climbers.begin(), climbers.end(),
                                              [&](const Ref<CharacterClimbing>& c) { return c.get() == climber.get(); }),
                               climbers.end());
                Ref<CharacterClimbing> gone = climber;
                Tween::scale(climber->transform(), 0.f, 0.3f).onComplete([gone] {
                    if (gone) destroy(gone->gameObject());
                });
                spawn();
                spawn();
                break;
            }
            }
            if (climber && data.type != TrampolineType::Sacrifice) climber->transform()->setParent(place, true);
        }
    } else {
        climbers.erase(std::remove_if(climbers.begin(), climbers.end(),
                                      [&](const Ref<CharacterClimbing>& c) { return c.get() == climber.get(); }),
                       climbers.end());
        Tween::localRotate(climber->transform(), {0, 0, 1080.f}, 0.2f, RotateMode::FastBeyond360);
        co_await Tween::jump(climber->transform(), place->position() + Vec3{5.f * kUnit, 0, 0}, 0.3f * kUnit, 1, 1.f);
        if (climber) destroy(climber->gameObject());
    }
    if (ScrollView* view = scrollRect.get()) view->setEnabled(true);
    jumping_ = false;
    refresh();
}

void PopupTowerClimbing::onClickButtonAds() {
    // One advert per popup, whatever its outcome.
    if (buttonAds) buttonAds->gameObject()->setActive(false);
    Ref<PopupTowerClimbing> self(this);
    AdHelper::showRewardedVideoValidated(
        kAdItemId,
        [self] {
            if (!self || self->isClosing()) return;
            self->spawn();
            self->spawn();
            self->refresh();
        },
        {});
}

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
            Popup* popup = canvas->showPopupClaimCardReward(
                player->getListHeroStatusAvailable(1, &BattleSession::towerClimbingGradeWeights), dieOn);
            if (!popup) dieOn();
            return popup;
        });
        if (arrived > MAX_CHARACTER_ARRIVED) queueTreasure2(arrived - MAX_CHARACTER_ARRIVED);
    } else if (arrived > 0) {
        queueTreasure2(arrived);
    }
}

void PopupTowerClimbing::onPopupAction(PopupAction step) {
    if (step != PopupAction::Closed) return;
    if (buttonSummon) buttonSummon->setInteractable(false);
    if (buttonClose) buttonClose->setInteractable(false);
    handOutRewards();
}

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

} // namespace Keldo
