#pragma once
#include "Helper/StageInfo.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class GameObject;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

class ItemNode3;

// A stage node of a stage map: locked, reached or completed, with the stage's completion chest
// (100 diamonds x its place in the map). One node at a time is selected, shared by all nodes.
// The chest pays only while it is claimable (the stage completed, the chest not yet claimed):
// its claimed state is stored first, then the reward list credits it.
class ILvNodeStage : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvNodeStage)
    ILvNodeStage() = default;

    static constexpr const char* kRewardPrefix = "";
    static constexpr const char* kRewardSuffix = " gems";
    static constexpr const char* kRewardDescription = "Stage cleared!";

    Engine::Ref<ItemNode3> nodeStageStatus;
    Engine::Ref<Engine::Text> textStage;
    Engine::Ref<Engine::GameObject> markerCleared, markerLocked;
    Engine::Ref<ItemNode3> nodeRewardChest;
    Engine::Ref<Engine::Text> textRewardValue;
    Engine::Ref<Engine::GameObject> markerPositioning, markerSelected;
    int stageIndex = 0;
    StageInfo stageInfo;

    static ILvNodeStage* selected() { return selected_.get(); }

    void setData(const StageInfo& info);
    void onClick();
    void onClickToClaimReward();
    int rewardAmount() const;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvNodeStage(const ILvNodeStage&) = default;

private:
    void showSelected(bool isSelected);
    static inline Engine::Ref<ILvNodeStage> selected_;
};

} // namespace Keldo
