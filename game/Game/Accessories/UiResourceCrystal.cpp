/*
 * Reads the crystal total from its store on each call, keeping no copy; without a lobby panel a
 * tap does nothing.
 */
#include "Game/Accessories/UiResourceCrystal.h"

#include "Game/Lobby/LobbyMainPanel.h"
#include "Helper/ResourceCrystal.h"

namespace Keldo {

int64_t UiResourceCrystal::getValue() const { return ResourceCrystal::value(); }

void UiResourceCrystal::onClick() {
    if (LobbyMainPanel* panel = LobbyMainPanel::instance()) panel->goToPage(0);
}

} // namespace Keldo
