/*
 * Writes the run player's diamond count into a text, or 0 when there is no player. While enabled,
 * the counter is registered both in its instance stack and for UpdateUiInGameDiamond.
 */
#include "Game/Accessories/UiInGameDiamond.h"

#include <string>

#include "Game/Core/PlayerMain.h"
#include "engine/ui/Text.h"

namespace Keldo {

void UiInGameDiamond::remapReferences(const Engine::CloneMap& map) { textAmount = map.map(textAmount); }

void UiInGameDiamond::onEnable() {
    InstanceStack<UiInGameDiamond>::onEnable();
    EventListenerExtensions::StartEventListener<UpdateUiInGameDiamond>(this);
}

void UiInGameDiamond::onDisable() {
    InstanceStack<UiInGameDiamond>::onDisable();
    EventListenerExtensions::StopEventListener<UpdateUiInGameDiamond>(this);
}

void UiInGameDiamond::refresh() {
    Engine::Text* text = textAmount.get();
    if (!text) return;
    const PlayerMain* player = PlayerMain::instance();
    text->setText(std::to_string(player ? player->currencyDiamondInt() : 0));
}

// No flight is played here: the place and the option are ignored, the count is redrawn first, and
// onComplete runs before the call returns.
void UiInGameDiamond::showEffectGetDiamondVisually(Engine::Vec3, const CurveTransitionOption*,
                                                  std::function<void()> onComplete) {
    refresh();
    if (onComplete) onComplete();
}

} // namespace Keldo
