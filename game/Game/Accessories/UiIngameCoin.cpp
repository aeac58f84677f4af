#include "Game/Accessories/UiIngameCoin.h"

#include "Game/Core/PlayerMain.h"
#include "engine/ui/Text.h"

#include <string>

namespace Keldo {

void UiIngameCoin::onEnable() {
    InstanceStack<UiIngameCoin>::onEnable();
    EventListenerExtensions::StartEventListener<UpdateUiIngameCoinEvent>(this);
}

void UiIngameCoin::onDisable() {
    InstanceStack<UiIngameCoin>::onDisable();
    EventListenerExtensions::StopEventListener<UpdateUiIngameCoinEvent>(this);
}

void UiIngameCoin::refresh() {
    Engine::Text* text = textAmount.get();
    if (!text) return;
    const PlayerMain* player = PlayerMain::instance();
    text->setText(std::to_string(player ? player->currencyCoinInt() : 0));
}

void UiIngameCoin::showEffectGetCoinVisually(Engine::Vec3, CurveTransitionOptionRef, std::function<void()> onComplete) {
    refresh();
    if (onComplete) onComplete();
}

void UiInGameDiamond::remapReferences(const Engine::CloneMap& map) { textValue = map.map(textValue); }

void UiInGameDiamond::onEnable() {
    InstanceStack<UiInGameDiamond>::onEnable();
    EventListenerExtensions::StartEventListener<UpdateUiInGameDiamond>(this);
}

void UiInGameDiamond::onDisable() {
    InstanceStack<UiInGameDiamond>::onDisable();
    EventListenerExtensions::StopEventListener<UpdateUiInGameDiamond>(this);
}

void UiInGameDiamond::refresh() {
    Engine::Text* text = textValue.get();
    if (!text) return;
    const PlayerMain* player = PlayerMain::instance();
    text->setText(std::to_string(player ? player->currencyDiamondInt() : 0));
}

void UiInGameDiamond::showEffectGetDiamondVisually(Engine::Vec3, CurveTransitionOptionRef,
                                                  std::function<void()> onComplete) {
    refresh();
    if (onComplete) onComplete();
}

} // namespace Keldo
