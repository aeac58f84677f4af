#pragma once
// The dialogs of one or two buttons: their looks and their openers.
#include <string>

#include "ZorvFoundation/Ui/Dialog.h"

namespace Keldo {

class CanvasGlobal;

DialogListener* showDialogOneButton(CanvasGlobal& canvas, const std::string& title, const std::string& content, const std::string& button);
DialogListener* showDialogTwoButton(CanvasGlobal& canvas, const std::string& title, const std::string& content, const std::string& buttonLeft, const std::string& buttonRight);
DialogListener* showDialogConfirmAdBooster(CanvasGlobal& canvas, const std::string& textContent);

} // namespace Keldo
