#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"

namespace Keldo::Engine {
class Image;
class Text;
class WorldText;
}

namespace Keldo {

class ItemNodeText;
class ProgressBarNonCanvasSliced;
struct AbilityHolder;
struct WaveBonusAsset;

// The game-speed button: switches between normal speed and MetaGameSpeed::QUICK_SPEED (any
// speed other than exactly 1 goes back to 1) and turns its two faces.
class UiButtonSpeedBoost : public Engine::Component {
public:
    KELDO_CLONEABLE(UiButtonSpeedBoost)
    UiButtonSpeedBoost() = default;

    static constexpr const char* kSpeedLabel = "Speed x";
    static constexpr const char* kFastText = "Fast x2";
    static constexpr const char* kNormalText = "Speed x1";

    Engine::Ref<ItemNodeText> nodeSpeed;

    void onClick();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiButtonSpeedBoost(const UiButtonSpeedBoost&) = default;
};

// The pause button: the pause popup, through the run's popup queue, with the run paused while
// it is open.
class UiIngamePause : public Engine::Component {
public:
    KELDO_CLONEABLE(UiIngamePause)
    UiIngamePause() = default;

    void onClick();

protected:
    UiIngamePause(const UiIngamePause&) = default;
};

// "Loading" with 0 to 3 dots, one more every 0.3 s (scaled), round and round.
class UiTextLoading : public Engine::Component {
public:
    KELDO_CLONEABLE(UiTextLoading)
    UiTextLoading() = default;

    static constexpr const char* kBaseText = "Loading";
    static constexpr const char* kDotText = ".";
    static constexpr float kStepSeconds = 0.3f;

    Engine::Ref<Engine::Text> textLoading;

    void onStart() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiTextLoading(const UiTextLoading&) = default;

private:
    Engine::Sequence animate();
};

// A world-space bar over an enemy.
class UiEnemyHp : public Engine::Component {
public:
    KELDO_CLONEABLE(UiEnemyHp)
    UiEnemyHp() = default;

    Engine::Ref<ProgressBarNonCanvasSliced> progressBarHP;
    Engine::Ref<Engine::WorldText> textHp;

    void setHpPercent(float percent);
    void setActive(bool isActive);
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiEnemyHp(const UiEnemyHp&) = default;
};

class UiHeroCookingProgressBar : public Engine::Component {
public:
    KELDO_CLONEABLE(UiHeroCookingProgressBar)
    UiHeroCookingProgressBar() = default;

    Engine::Ref<ProgressBarNonCanvasSliced> progressBar;

    void setCookingPercent(float percent);
    void setActive(bool isActive);
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiHeroCookingProgressBar(const UiHeroCookingProgressBar&) = default;
};

class ILvUpgradedSkillPreview : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvUpgradedSkillPreview)
    ILvUpgradedSkillPreview() = default;

    static constexpr const char* kCountFormat = "x{0}";

    Engine::Ref<Engine::Text> textCount;
    Engine::Ref<Engine::Image> icon;
    const WaveBonusAsset* upgradeAsset = nullptr;

    void setCount(int value);
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvUpgradedSkillPreview(const ILvUpgradedSkillPreview&) = default;
};

// The list of upgraded wave skills, one preview each.
class UiListUpgradedSkill : public Engine::Component {
public:
    KELDO_CLONEABLE(UiListUpgradedSkill)
    UiListUpgradedSkill() = default;

    Engine::Ref<ILvUpgradedSkillPreview> previewTemplate;
    Engine::Ref<Engine::Transform> layout;
    std::vector<Engine::Ref<ILvUpgradedSkillPreview>> listPreview;

    ILvUpgradedSkillPreview* addNewSkillPreview(const WaveBonusAsset* upgradeAsset);
    // The first preview of that asset shows the value; nothing when there is none.
    void updateCount(const WaveBonusAsset* upgradeAsset, int value);
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiListUpgradedSkill(const UiListUpgradedSkill&) = default;
};

// A node of the lobby's research tree. Its locked and upgradable marks follow the state the
// tree hands it; a tap selects it (the item selected before loses its mark) and asks the tree
// to show the node's information.
class ILvResearchAbility : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvResearchAbility)
    ILvResearchAbility() = default;

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::GameObject> markerLocked, markerUpgradable, markerSelected;
    const AbilityHolder* holder = nullptr;
    // Shows the node's information; set by the tree.
    std::function<void(const AbilityHolder*)> onShowInfo;

    static ILvResearchAbility* selected() { return selected_.get(); }

    void setData(const AbilityHolder* node, bool isUnlocked, bool isUpgradable);
    void onClick();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvResearchAbility(const ILvResearchAbility&) = default;

private:
    inline static Engine::Ref<ILvResearchAbility> selected_;
};

// Shells the run's templates carry; they show nothing of their own.
class UiGameButton : public SingletonBehaviour<UiGameButton> {
public:
    KELDO_CLONEABLE(UiGameButton)
    UiGameButton() = default;
    Engine::Ref<Engine::GameObject> buttonBuyGrid;

protected:
    UiGameButton(const UiGameButton&) = default;
};

class UiUserInfoBasic : public Engine::Component {
public:
    KELDO_CLONEABLE(UiUserInfoBasic)
    UiUserInfoBasic() = default;
    Engine::Ref<Engine::Text> textName, textLevel;

protected:
    UiUserInfoBasic(const UiUserInfoBasic&) = default;
};

class UiStageWave : public Engine::Component,
                    public IEventListener<OnGameInitializedEvent>,
                    public IEventListener<OnNewRoundStart> {
public:
    KELDO_CLONEABLE(UiStageWave)
    UiStageWave() = default;
    Engine::Ref<Engine::Text> textWave;

    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnGameInitializedEvent) override {}
    void OnEvent(OnNewRoundStart) override {}

protected:
    UiStageWave(const UiStageWave&) = default;
};

// Keeps an empty step on the run's per-tick list while enabled (joined one frame later).
class UiBossSpawnTime : public Engine::Component {
public:
    KELDO_CLONEABLE(UiBossSpawnTime)
    UiBossSpawnTime() = default;
    Engine::Ref<Engine::Text> textTime;

    void onEnable() override;
    void onDisable() override;

protected:
    UiBossSpawnTime(const UiBossSpawnTime&) = default;
};

} // namespace Keldo
