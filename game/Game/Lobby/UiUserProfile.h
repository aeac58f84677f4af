#pragma once
#include <cstdint>

#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Text;
}

namespace Keldo {

class SliderText;

// The lobby's profile badge: the player's name, level and the share of the level's XP span
// already earned. Drawn 0.1 s after its first frame, on each rename, and on each enable.
class UiUserProfile : public SingletonBehaviour<UiUserProfile>, public IEventListener<UsernameUpdatedEvent> {
public:
    KELDO_CLONEABLE(UiUserProfile)
    UiUserProfile() = default;

    static constexpr float kFirstDrawDelay = 0.1f;

    Engine::Ref<Engine::Text> textName, textLevel;
    Engine::Ref<SliderText> sliderLevel;

    // 0 at the level's first XP, rising to (not reaching) 1 at the next level's.
    static float levelBarValue(int64_t xp);

    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void OnEvent(UsernameUpdatedEvent) override { updateUi(); }
    void updateUi();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiUserProfile(const UiUserProfile&) = default;
};

} // namespace Keldo
