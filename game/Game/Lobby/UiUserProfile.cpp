/*
 * Shows the main user's name, level and XP bar. Every redraw goes through updateUi, which leaves
 * the badge as it is while there is no user.
 */
#include "Game/Lobby/UiUserProfile.h"

#include <algorithm>

#include "Helper/UserLevelCurve.h"
#include "Helper/UserProfile.h"
#include "ZorvFoundation/Ui/SliderText.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

float UiUserProfile::levelBarValue(int64_t xp) {
    const int level = UserLevelCurve::xpToLevelRounded(xp);
    // A level of 7.25 with 7 as its whole level fills a quarter of the bar.
    const float share = UserLevelCurve::xpToLevel(xp) - float(level);
    return std::clamp(share, 0.f, 1.f);
}

void UiUserProfile::onStart() {
    Ref<UiUserProfile> self(this);
    // The badge is passed as a parameter, not captured: a coroutine keeps its parameters, while
    // the temporary lambda and its captures would be gone after the wait.
    startSequence([](Ref<UiUserProfile> badge) -> Sequence {
        co_await waitSeconds(kFirstDrawDelay);
        if (UiUserProfile* b = badge.get()) b->updateUi();
    }(self));
}

void UiUserProfile::onEnable() {
    EventBus::AddListener<UsernameUpdatedEvent>(this);
    updateUi();
}

void UiUserProfile::onDisable() { EventBus::RemoveListener<UsernameUpdatedEvent>(this); }

void UiUserProfile::updateUi() {
    const UserProfile* user = UserProfile::mainUser();
    if (!user) return;
    if (Text* t = textName.get()) t->setText(user->userName);
    if (Text* t = textLevel.get()) t->setText(std::to_string(user->levelRounded()));
    if (SliderText* s = sliderLevel.get()) s->setValue(levelBarValue(user->xp));
}

void UiUserProfile::remapReferences(const CloneMap& map) {
    textName = map.map(textName);
    textLevel = map.map(textLevel);
    sliderLevel = map.map(sliderLevel);
}

} // namespace Keldo
