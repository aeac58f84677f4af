/*
 * Reads the count from ResourceDiamond; a tap opens lobby page 0, or does nothing without a lobby
 * panel.
 */
#include "ZorvFoundation/Ui/UiResourceDiamond.h"

#include "Game/Lobby/LobbyMainPanel.h"
#include "Helper/ResourceDiamond.h"

namespace Keldo {

int64_t UiResourceDiamond::getValue() const { return ResourceDiamond::value(); }

void UiResourceDiamond::onClick() {
    if (LobbyMainPanel* panel = LobbyMainPanel::instance()) panel->goToPage(0);
}

} // namespace Keldo
