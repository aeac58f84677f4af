#pragma once
// Popups that are only a titled panel with a close button, opened by their template name.
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

class CanvasGlobal;

Popup* showPopupLoadingBlocker(CanvasGlobal& canvas);
void showPopupGetDungeonTicket(CanvasGlobal& canvas);
void showTutorialSummonHero(CanvasGlobal& canvas);

} // namespace Keldo
