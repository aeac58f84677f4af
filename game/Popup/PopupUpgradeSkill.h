#pragma once
#include <vector>

#include "ZorvFoundation/Utility/WeightedRandomizer.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"
#include "engine/time/Sequence.h"

namespace Keldo::Engine {
class Button;
class CanvasGroup;
} // namespace Keldo::Engine

namespace Keldo {

struct HeroTalentAsset;
class ILvUpgradeSkill;

// The talent choice: a row of hero talents drawn by weight from the opener's list without
// repeats, one redraw and a claim-all, each paid with a rewarded advert. No run operation applies
// a talent to a hero, so a chosen card charges nothing and the claim-all only closes.
class PopupUpgradeSkill : public PopupSingleton<PopupUpgradeSkill> {
public:
    KELDO_POPUP_CLASS(PopupUpgradeSkill)
    PopupUpgradeSkill() = default;

    static constexpr const char* kAdItemRefresh = "talent_refresh";
    static constexpr const char* kAdItemClaimAll = "talent_claim_all";

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    std::vector<Engine::Ref<ILvUpgradeSkill>> listItem;
    Engine::Ref<Engine::Button> buttonRefreshAd, buttonClose;
    WeightedRandomizer<const HeroTalentAsset*> talentPool;
    std::vector<float> homeX;
    bool refreshUsed = false;
    WeightedRandomizer<const HeroTalentAsset*> ratedTalents;
    bool enforceToBuy = false;
    bool canHaveStuffs = false;

    void setData(WeightedRandomizer<const HeroTalentAsset*> listRatedAsset_, bool enforceToBuy_, bool canHaveStuffs_);
    void onClickButtonRefreshAd();
    void onClickButtonWatchAdClaimAll();
    void onTalentChosen(ILvUpgradeSkill& cell);
    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupUpgradeSkill(const PopupUpgradeSkill&) = default;

private:
    void fillPool();
    void layOut();
    Engine::Sequence redraw();
};

class CanvasGlobal;
Popup* showPopupUpgradeSkill(CanvasGlobal& canvas, WeightedRandomizer<const HeroTalentAsset*> listRatedAsset, bool enforceToBuy, bool canHaveStuffs);

} // namespace Keldo
