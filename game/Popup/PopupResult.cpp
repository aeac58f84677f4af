#include "Popup/PopupResult.h"

#include <algorithm>
#include <memory>

#include "AssetData/StageAsset.h"
#include "Game/Accessories/HeroSpinePreview.h"
#include "Game/Core/GcBattle.h"
#include "Game/Core/GcVanto.h"
#include "Game/Core/RHero.h"
#include "Game/Core/StageMap.h"
#include "Helper/AdHelper.h"
#include "Helper/BattleSession.h"
#include "Helper/HeroRoster.h"
#include "Helper/PackageRewards.h"
#include "Helper/StageProgress.h"
#include "Popup/ILvHeroPreview.h"
#include "Popup/PanelResultReward.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

void PopupResult::onStart() {
    Popup::onStart();
    GcVanto* gc = GcVanto::instance();
    isWin = gc && gc->gameResult() == GameResult::Win;
    if (ItemNode* node = nodeWin_Defeat.get()) node->setPositive(isWin);
    if (ItemNode* node = panel_Win.get()) node->setPositive(isWin);
    if (GameObject* g = glow.get()) g->setActive(isWin);
    showHeroes();
    if (Text* power = textDmgAttackAllHero.get()) power->setText(std::to_string(totalPower));
    showReward();
    recordProgress();
}

void PopupResult::showHeroes() {
    GcBattle* battle = GcBattle::instance();
    if (!battle) return;
    Transform* layout = layoutContainerHeroesPreview.get();
    for (const std::shared_ptr<RHero>& hero : battle->listHero) {
        if (!hero) continue;
        totalPower += HeroRoster::calculateHeroPower(*hero);
        if (!layout || !Templates::has(heroPreviewTemplate)) continue;
        GameObject* cell = Templates::instantiate(heroPreviewTemplate, layout);
        cell->transform()->setLocalScale({kHeroPreviewScale, kHeroPreviewScale, 1.f});
        if (auto* preview = cell->getComponent<ILvHeroPreview>()) {
            preview->setData(hero)->activateGroupClass(false)->activateGroupStar(false)->activateHpBar(false)->activateShadow(false);
            if (HeroSpinePreview* figure = preview->heroSpinePreview()) {
                if (isWin)
                    figure->showAnimWin();
                else
                    figure->showAnimDie();
            }
        }
    }
    if (auto* rect = dynamic_cast<RectTransform*>(layout)) layoutNow(rect);
}

void PopupResult::showReward() {
    GcVanto* gc = GcVanto::instance();
    const float fraction = gc ? gc->getCompletePercent() : 0.f;
    const StageAsset* stage = AssetLoader::getStageAsset(BattleSession::stageId());
    listReward = stage ? PackageRewards::validateListPackageItem(stage->listReward, fraction) : std::vector<PackageItem>{};
    PackageRewards::saveReward(listReward);
    if (PanelResultReward* panel = panelResultReward.get()) panel->showReward(listReward);
}

void PopupResult::recordProgress() {
    const int stageId = BattleSession::stageId();
    if (isWin) StageProgress::setReached(std::max(StageProgress::reachedIndex(), stageId));
    GcVanto* gc = GcVanto::instance();
    StageMap* map = gc ? gc->stageMap() : nullptr;
    const int reachedRound = map ? map->reachedRound() : 0;
    StageProgress::setStageMaxPassedWave(stageId - 1, reachedRound + 1);
    // A player counts the rounds finished: the reached round's own counts once it is won.
    const int cleared = reachedRound + (isWin ? 1 : 0);
    if (Text* text = textReachRound.get()) text->setText(StringUtils::FormatString(kReachRoundFormat, cleared));
    if (Text* text = textBestRecord.get())
        text->setText(StringUtils::FormatString(kBestRecordFormat, StageProgress::getStageMaxPassedWaveNumber(stageId - 1)));
}

void PopupResult::onClickButtonDoubleReward() {
    if (doubled_) return;
    Ref<PopupResult> self(this);
    AdHelper::showRewardedVideoValidated(
        kDoubleRewardAdItem,
        [self] {
            PopupResult* popup = self.get();
            // A second advert asked for before the first answered must not pay again.
            if (!popup || popup->doubled_) return;
            popup->doubled_ = true;
            std::vector<PackageItem> copy = popup->listReward;
            PackageRewards::saveReward(copy);
            if (PanelResultReward* panel = popup->panelResultReward.get()) panel->showDoubleReward(copy);
            if (Button* button = popup->buttonX2.get()) button->setInteractable(false);
        },
        {});
}

void PopupResult::onClickButtonLobby() {
    if (leaving_) return;
    leaving_ = true;
    SceneSwitcher::performSceneTransition(SceneSwitcher::kSceneLobby, LoadSceneMode::Single, true,
                                          SceneSwitcher::kFadeInDuration, SceneSwitcher::kStayDuration,
                                          SceneSwitcher::kFadeOutDuration, {});
    closeExit();
}

void PopupResult::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    panelResultReward = map.map(panelResultReward);
    textDmgAttackAllHero = map.map(textDmgAttackAllHero);
    textReachRound = map.map(textReachRound);
    textBestRecord = map.map(textBestRecord);
    layoutContainerHeroesPreview = map.map(layoutContainerHeroesPreview);
    nodeWin_Defeat = map.map(nodeWin_Defeat);
    panel_Win = map.map(panel_Win);
    buttonX2 = map.map(buttonX2);
    glow = map.map(glow);
}

} // namespace Keldo
