#pragma once
#include <functional>
#include <vector>

#include "AssetData/QuestAsset.h"
#include "Helper/QuestProgress.h"
#include "Helper/TimedRewardSnapshot.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Button;
class GameObject;
class Slider;
class Text;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {

class PanelQuest;
class SliderText;
class UiButtonTab;
class UiProgessionMilestoneQuest;

// One quest of a panel: its progress, its star value and its claim button. A claim takes the
// quest's last step and marks the row claimed at once, so the button takes no second tap.
class ItemQuest : public Engine::Component {
public:
    KELDO_CLONEABLE(ItemQuest)
    ItemQuest() = default;

    Engine::Ref<Engine::Text> textTitle, textDescription, textAmount;
    Engine::Ref<SliderText> progressBar;
    Engine::Ref<Engine::Button> buttonClaim;
    Engine::Ref<Engine::GameObject> markerDone, animationDone;
    Engine::Ref<Engine::Transform> starFrom; // where the stars fly from

    bool isClaimed() const { return isClaimed_; }
    bool isReadyClaim() const { return isReadyClaim_; }
    const QuestAsset* questAsset() const { return questAsset_; }

    void setData(PanelQuest* panel, const QuestAsset* quest);
    void updateUi(std::optional<TimedRewardSnapshot> snapshot = std::nullopt);
    void onClickButtonClaim();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ItemQuest(const ItemQuest&) = default;

private:
    void showEffectOnClick();
    const QuestAsset* questAsset_ = nullptr;
    Engine::Ref<PanelQuest> panel_;
    bool isClaimed_ = false;
    bool isReadyClaim_ = false;
};

// The quests of one cycle, one row each in data order; claimed rows sink to the bottom, ready
// rows rise to the top.
class PanelQuest : public Engine::Component, public IEventListener<OnQuestClaimed> {
public:
    KELDO_CLONEABLE(PanelQuest)
    PanelQuest() = default;

    TimedCycle timedCycle = TimedCycle::Daily;
    Engine::Ref<Engine::Transform> layout;
    std::vector<Engine::Ref<ItemQuest>> listItem; // one per shown quest, data order
    std::function<void()> action;                 // run on every claim

    const std::vector<const QuestAsset*>& listQuestAsset() const { return listQuestAsset_; }
    // The quests of this cycle, in data order.
    static std::vector<const QuestAsset*> questsOf(TimedCycle cycle);

    virtual void init();
    virtual void updateUi();
    void OnEvent(OnQuestClaimed) override;
    void onEnable() override;
    void onDisable() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PanelQuest(const PanelQuest&) = default;
    std::vector<const QuestAsset*> listQuestAsset_;
};

class PanelDailyQuest : public PanelQuest {
public:
    KELDO_CLONEABLE(PanelDailyQuest)
    PanelDailyQuest() = default;

    Engine::Ref<UiProgessionMilestoneQuest> progessMilestone;
    Engine::Ref<Engine::Text> textTimeLeft;

    void init() override;
    void updateUi() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PanelDailyQuest(const PanelDailyQuest&) = default;
};

// A milestone of the daily star bar: claimable once a day when the day's stars reach it.
class ILvMilestoneReward : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvMilestoneReward)
    ILvMilestoneReward() = default;

    Engine::Ref<Engine::Text> textValueReward, textMilestoneValue;
    Engine::Ref<Engine::GameObject> buttonClaim, markerClaimed;
    int index = 0;

    bool isClaimed() const { return isClaimed_; }
    bool isReadyClaim() const { return isReadyClaim_; }
    void setData(UiProgessionMilestoneQuest* bar, const QuestMilestone& milestone);
    void refreshState();
    void onClick();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvMilestoneReward(const ILvMilestoneReward&) = default;

private:
    void claimReward();
    Engine::Ref<UiProgessionMilestoneQuest> bar_;
    QuestMilestone milestone_;
    bool isClaimed_ = false;
    bool isReadyClaim_ = false;
};

// The daily star bar and its milestone cells.
class UiProgessionMilestoneQuest : public Engine::Component {
public:
    KELDO_CLONEABLE(UiProgessionMilestoneQuest)
    UiProgessionMilestoneQuest() = default;

    Engine::Ref<Engine::Slider> sliderProgession;
    std::vector<Engine::Ref<ILvMilestoneReward>> listMilestone;
    Engine::Ref<Engine::Text> textDailyQuestStarValue;

    ILvMilestoneReward* currentPickILvMilestone() const { return currentPick_.get(); }
    void updateUi();
    void onClick(ILvMilestoneReward* cell);
    void hideInfoRewardCurrentPickMilestone() {}
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiProgessionMilestoneQuest(const UiProgessionMilestoneQuest&) = default;

private:
    Engine::Ref<ILvMilestoneReward> currentPick_;
};

// The quests: the daily panel (with its star bar) and the weekly one, on two tabs.
class PopupQuest : public Popup {
public:
    KELDO_POPUP_CLASS(PopupQuest)
    PopupQuest() = default;

    Engine::Ref<UiButtonTab> uiTab;
    Engine::Ref<PanelDailyQuest> panelDaily;
    Engine::Ref<PanelQuest> panelWeekly;

    static PopupQuest* instance() { return instance_.get(); }
    void onCreate() override;
    void onStart() override;
    void onTabChanged();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupQuest(const PopupQuest&) = default;

private:
    inline static Engine::Ref<PopupQuest> instance_;
};

class CanvasGlobal;
Popup* showPopupQuest(CanvasGlobal& canvas);

} // namespace Keldo
