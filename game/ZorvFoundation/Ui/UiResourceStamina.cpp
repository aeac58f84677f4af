/*
 * Reads value and cap from StaminaStore and opens the purchase popup on a click, provided a canvas
 * exists.
 */
#include "ZorvFoundation/Ui/UiResourceStamina.h"

#include "Helper/StaminaStore.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "Popup/PopupBuyStamina.h"

namespace Keldo {

int64_t UiResourceStamina::getValue() const { return StaminaStore::stamina(); }

void UiResourceStamina::onClick() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) showPopupBuyStamina(*canvas);
}

// The cap is read anew here, so value 12 with limit 30 shows "12/30".
void UiResourceStamina::setValueText(int64_t value) {
    showText(StringUtils::FormatString(kValueFormat, value, StaminaStore::hudLimit()));
}

} // namespace Keldo
