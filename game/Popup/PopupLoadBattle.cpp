/*
 * Shows a fixed message, then closes itself after kWaitSeconds and hands control to the stored
 * callback.
 */
#include "Popup/PopupLoadBattle.h"

#include <utility>
#include "Popup/PopupLook.h"

namespace Keldo {

void PopupLoadBattle::onStart() {
    Popup::onStart();
    invoke(
        [this] {
            close([this] {
                // The field is emptied before the call, so the callback runs at most once and may
                // itself store a new one through setData.
                if (auto run = std::exchange(callback, nullptr)) run();
            });
        },
        kWaitSeconds);
}

namespace {

using namespace Keldo::Engine;
using namespace Keldo::PopupLook;

UiNode loadBattleSpec() {
    return untitledFrame({900, 420}, {Ui::text({.id = "textContent", .rect = UiRect::fill(40), .text = "A fight begins!", .style = "title"})});
}

void bindLoadBattle(UiBindings& ui) { bindPopup<PopupLoadBattle>(ui); }

} // namespace

void registerPopupLoadBattleLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    add<PopupLoadBattle>(loadBattleSpec, bindLoadBattle);
}

} // namespace Keldo
