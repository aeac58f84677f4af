#include "Game/Accessories/UiIngameCoin.h"

#include "Game/Core/PlayerMain.h"
#include "Game/Core/RunPopups.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/ui/Text.h"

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

void UiIngameCoin::onClick() {
    RunPopups::queue([]() -> Popup* {
        CanvasGlobal* canvas = CanvasGlobal::instance();
        return canvas ? canvas->showPopupGetIngameCoin() : nullptr;
    });
}

} // namespace Keldo
