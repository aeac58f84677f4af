#include "Popup/PopupUpgradeSkill.h"

#include <utility>

#include "Helper/AdHelper.h"
#include "Popup/ILvUpgradeSkill.h"
#include "engine/core/DesignSize.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace Keldo {

using namespace Engine;

void PopupUpgradeSkill::setData(WeightedRandomizer<const HeroTalentAsset*> listRatedAsset_, bool enforceToBuy_,
                                bool canHaveStuffs_) {
    ratedTalents = std::move(listRatedAsset_);
    enforceToBuy = enforceToBuy_;
    canHaveStuffs = canHaveStuffs_;
    if (buttonClose && enforceToBuy) buttonClose->gameObject()->setActive(false);
    homeX.clear();
    for (auto& cell : listItem) homeX.push_back(cell ? cell->transform()->localPosition().x : 0.f);
    fillPool();
    layOut();
}

// The cards are drawn from a copy of the opener's weighted list.
void PopupUpgradeSkill::fillPool() {
    talentPool.clear();
    for (const auto& entry : ratedTalents)
        if (entry.GetObject()) talentPool.Add(entry.GetObject(), entry.GetWeight());
}

void PopupUpgradeSkill::layOut() {
    if (buttonRefreshAd) buttonRefreshAd->gameObject()->setActive(!refreshUsed);
    if (talentPool.Count() == 0) {
        close();
        return;
    }
    const float offRight = kDesignWidth;
    for (size_t i = 0; i < listItem.size(); ++i) {
        ILvUpgradeSkill* cell = listItem[i].get();
        if (!cell) continue;
        const HeroTalentAsset* talent = talentPool.Count() > 0 ? talentPool.TakeRandomObject() : nullptr;
        cell->gameObject()->setActive(talent != nullptr);
        if (!talent) continue;
        cell->setTalent(talent);
        Vec3 p = cell->transform()->localPosition();
        cell->transform()->setLocalPosition({offRight, p.y, p.z});
        const float n = float(listItem.size() - i);
        Tween::localMoveX(cell->transform(), homeX[i], n * 0.2f - 0.05f).setDelay(0.3f + 0.1f * float(i));
    }
}

void PopupUpgradeSkill::onTalentChosen(ILvUpgradeSkill&) {}

void PopupUpgradeSkill::onClickButtonRefreshAd() {
    if (refreshUsed) return;
    Ref<PopupUpgradeSkill> self(this);
    AdHelper::showRewardedVideoValidated(
        kAdItemRefresh,
        [self] {
            if (self && !self->refreshUsed && !self->isClosing()) self->startSequence(self->redraw());
        },
        {});
}

Sequence PopupUpgradeSkill::redraw() {
    for (auto& cell : listItem)
        if (cell) cell->stopTweens();
    if (buttonRefreshAd) buttonRefreshAd->gameObject()->setActive(false);
    refreshUsed = true;
    co_await waitSeconds(0.3);
    // A new row from the whole list.
    fillPool();
    layOut();
}

void PopupUpgradeSkill::onClickButtonWatchAdClaimAll() {
    Ref<PopupUpgradeSkill> self(this);
    AdHelper::showRewardedVideoValidated(
        kAdItemClaimAll,
        [self] {
            if (!self) return;
            if (CanvasGroup* g = self->canvasGroup.get()) g->setBlocksRaycasts(false);
            self->close();
        },
        {});
}

void PopupUpgradeSkill::remapReferences(const Engine::CloneMap& map) {
    Popup::remapReferences(map);
    canvasGroup = map.map(canvasGroup);
    buttonRefreshAd = map.map(buttonRefreshAd);
    buttonClose = map.map(buttonClose);
    for (auto& r : listItem) r = map.map(r);
}

} // namespace Keldo
