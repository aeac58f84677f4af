/*
 * Registers the looks of three simple popups and opens them by name. The name given at
 * registration must equal the one passed to open, since that string is what links the two.
 */
#include "Popup/PlainPopups.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void registerPopupLoadingBlockerLook() { PopupLook::thin<Popup>("Loading", "PopupLoadingBlocker"); }

void registerPopupGetDungeonTicketLook() { PopupLook::thin<Popup>("Dungeon Tickets", "PopupGetDungeonTicket"); }

void registerTutorialSummonHeroLook() { PopupLook::thin<Popup>("Summon Heroes", "TutorialSummonHero"); }

// Hands the popup back, unlike the other two, so the caller can act on it later.
Popup* showPopupLoadingBlocker(CanvasGlobal& canvas) {
    auto* popup = canvas.open<Popup>(std::string("PopupLoadingBlocker"));
    return popup;
}

void showPopupGetDungeonTicket(CanvasGlobal& canvas) {
    canvas.open<Popup>(std::string("PopupGetDungeonTicket"));
}

void showTutorialSummonHero(CanvasGlobal& canvas) {
    canvas.open<Popup>(std::string("TutorialSummonHero"));
}

} // namespace Keldo
