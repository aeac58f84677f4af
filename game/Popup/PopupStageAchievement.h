#pragma once
#include <vector>

#include "AssetData/PackageItem.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class GameObject;
class Image;
class Text;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {

class ItemNode3;
class ItemResource;
struct StageAsset;

// One wave chest of a stage: waiting for its wave, claimable once the stage's best passed wave
// reaches it, claimed for ever. The claim marks it claimed before the rewards show, so a second
// tap finds nothing to take.
class ILvStageAchievementReward : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvStageAchievementReward)
    ILvStageAchievementReward() = default;

    static constexpr const char* kRewardDescription = "Stage chest";

    Engine::Ref<Engine::Text> textWaveNumber;
    std::vector<Engine::Ref<Engine::Transform>> listSlot; // each slot's parent is its visible frame
    Engine::Ref<ItemNode3> nodeClaimReward;               // not passed, claimable, claimed

    int stageIndex() const { return stageIndex_; }
    int waveId() const { return waveId_; }
    bool isClaimable() const { return state_ == 1; }

    void setData(int stageIndex, int waveId, const ListPackageItem& rewards);
    void refreshState();
    void onClickClaimReward();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvStageAchievementReward(const ILvStageAchievementReward&) = default;

private:
    int stageIndex_ = 0;
    int waveId_ = 0;
    int state_ = 0;
    ListPackageItem rewards_;
    std::vector<Engine::Ref<ItemResource>> icons_; // one per slot, made once
};

// One stage's row: its name, its island and its wave chests in the data's order.
class ILvStageAchievement : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvStageAchievement)
    ILvStageAchievement() = default;

    Engine::Ref<Engine::Image> bg;
    Engine::Ref<Engine::Transform> islandContainer;
    Engine::Ref<Engine::Text> nameStage;
    std::vector<Engine::Ref<ILvStageAchievementReward>> listReward;

    void setData(const StageAsset* stageAsset, int stageIndex);
    // Hides the island graphic.
    void close();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvStageAchievement(const ILvStageAchievement&) = default;

private:
    const StageAsset* stageAsset_ = nullptr;
    int stageIndex_ = 0;
    Engine::Ref<Engine::GameObject> island_;
};

// The stages' wave chests, one row per stage of the campaign.
class PopupStageAchievement : public Popup {
public:
    KELDO_POPUP_CLASS(PopupStageAchievement)
    PopupStageAchievement() = default;

    static constexpr int kStageCount = 6;

    std::vector<Engine::Ref<ILvStageAchievement>> listItem; // stage index order

    void onStart() override;
    using Popup::close;
    void close() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupStageAchievement(const PopupStageAchievement&) = default;
};

class CanvasGlobal;
Popup* showPopupStageAchievement(CanvasGlobal& canvas);

} // namespace Keldo
