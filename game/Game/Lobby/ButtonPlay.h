#pragma once
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/scene/Component.h"

namespace Keldo {

// The world page's Play button: pays the selected stage's stamina and enters its run, or opens
// the stamina offer when short. Its label names the selected stage.
class ButtonPlay : public Engine::Component, public IEventListener<SelectingStageChangedEvent> {
public:
    KELDO_CLONEABLE(ButtonPlay)
    ButtonPlay() = default;

    static constexpr const char* kLabelFormat = "Play stage {0}";

    void onClick();
    void updateLabel();

    void onStart() override { updateLabel(); }
    void onEnable() override;
    void onDisable() override;
    void OnEvent(SelectingStageChangedEvent) override { updateLabel(); }

protected:
    ButtonPlay(const ButtonPlay&) = default;
};

} // namespace Keldo
