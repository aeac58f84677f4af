#pragma once
#include <vector>

#include "AssetData/PackageItem.h"
#include "Helper/StageInfo.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class GameObject;
class Text;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {

class ButtonText;

// The stage tab of the stage selection: browses the main stages up to the reached one, enters the
// shown stage for its stamina, and raids a completed stage for a raid ticket and its stamina.
// A raid pays like a dungeon raid, gold scaled by the stage's number, in the same store change
// as its ticket and stamina.
class PanelSelectStageV2 : public Engine::Component {
public:
    KELDO_CLONEABLE(PanelSelectStageV2)
    PanelSelectStageV2() = default;

    static constexpr const char* kStageFormat = "Stage {0}";
    static constexpr const char* kRaidShortText = "You need a raid ticket and 5 stamina";
    static constexpr const char* kRaidDescription = "Stage raid rewards";
    static constexpr float kToastSeconds = 1.5f;

    Engine::Ref<Engine::GameObject> buttonNextStage, buttonPrevStage;
    Engine::Ref<Engine::Text> textMapName, textStage;
    Engine::Ref<ButtonText> buttonRaid, buttonEnter;
    Engine::Ref<Engine::Text> textRaidCost, textEnterCost;
    Engine::Ref<Engine::Transform> mapPreviewContainer;

    StageInfo info;
    int shownMapIndex = -1;

    void onStart() override;
    void showStage(int index);
    void onClickButtonPrevStage();
    void onClickButtonNextStage();
    void onClickButtonEnter();
    void onClickButtonRaid();

    // Gold in the gold dungeon's per-stage range times the stage number.
    static std::vector<PackageItem> buildRaidRewards(int stageIndex);

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PanelSelectStageV2(const PanelSelectStageV2&) = default;
};

} // namespace Keldo
