#pragma once
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class Button;
class Slider;
class Text;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {

// The world page's stage card: the selected stage's number and name, its island, the
// battle-pass level and its progress. Redrawn on its first frame and on every stage change;
// a claimed quest redraws only the battle pass. A tap on the stage icon opens the stage list.
class UiLobbyListStage : public Engine::Component,
                         public IEventListener<SelectingStageChangedEvent>,
                         public IEventListener<OnQuestClaimed> {
public:
    KELDO_CLONEABLE(UiLobbyListStage)
    UiLobbyListStage() = default;

    static constexpr const char* kSeparator = ". ";

    Engine::Ref<Engine::Text> textNameStage;
    Engine::Ref<Engine::Transform> islandContainer;
    Engine::Ref<Engine::Button> buttonPlay;
    Engine::Ref<Engine::Text> textLevelBattlePass;
    Engine::Ref<Engine::Slider> progressBarBattlePass;

    void updateUi();
    void onClickStageIcon();

    void onStart() override { updateUi(); }
    void onEnable() override;
    void onDisable() override;
    void OnEvent(SelectingStageChangedEvent) override { updateUi(); }
    void OnEvent(OnQuestClaimed) override { updateBattlePass(); }
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiLobbyListStage(const UiLobbyListStage&) = default;

private:
    void updateBattlePass();
};

} // namespace Keldo
