/*
 * Reads the count from ResourceCoin; a tap opens lobby page 0, or does nothing without a lobby
 * panel.
 */
#include "ZorvFoundation/Ui/UiResourceCoin.h"

#include "Game/Lobby/LobbyMainPanel.h"
#include "Helper/ResourceCoin.h"

namespace Keldo {

int64_t UiResourceCoin::getValue() const { return ResourceCoin::value(); }

void UiResourceCoin::onClick() {
    if (LobbyMainPanel* panel = LobbyMainPanel::instance()) panel->goToPage(0);
}

} // namespace Keldo
