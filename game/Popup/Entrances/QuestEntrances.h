#pragma once
#include "Popup/PopupAchievement.h"
#include "Popup/PopupQuest.h"
#include "ZorvFoundation/Ui/MetaPopupEntrance.h"
#include "ZorvFoundation/Ui/NotificationSource.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class GameObject;
}

namespace Keldo {

// The quests' feature button: its dot counts the quests ready to claim and the day's star
// milestones reached and not claimed; it shines while there is one. Counted once the game has
// started, at each refresh of the lobby's dots, when a quest step is counted and when its popup
// has closed.
class MetaQuest : public MetaPopupEntrance<PopupQuest>, public NotificationSource, public IEventListener<OnQuestStepCounted> {
public:
    KELDO_CLONEABLE(MetaQuest)
    MetaQuest() = default;

    Engine::Ref<Engine::GameObject> fxShine;

    static int countClaimable();
    int count() const { return count_; }

    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnQuestStepCounted) override { recount(); }
    bool hasNotification() const override { return count_ > 0; }
    bool isNotificationEnabled() const override { return true; }
    void refreshNotification() override { recount(); }
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    MetaQuest(const MetaQuest&) = default;
    void opened(PopupQuest& popup) override;

private:
    void recount();
    int count_ = 0;
};

// The achievements' feature button: its dot counts the achievements ready to claim that are not
// at their last level. Counted once the game has started, at each refresh and when its popup has
// closed.
class MetaAchievement : public MetaPopupEntrance<PopupAchievement>, public NotificationSource {
public:
    KELDO_CLONEABLE(MetaAchievement)
    MetaAchievement() = default;

    static int countClaimable();
    int count() const { return count_; }

    void onStart() override;
    bool hasNotification() const override { return count_ > 0; }
    bool isNotificationEnabled() const override { return true; }
    void refreshNotification() override { count_ = countClaimable(); }

protected:
    MetaAchievement(const MetaAchievement&) = default;
    void opened(PopupAchievement& popup) override;

private:
    int count_ = 0;
};

} // namespace Keldo
