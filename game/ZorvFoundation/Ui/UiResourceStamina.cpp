#include "ZorvFoundation/Ui/UiResourceStamina.h"

#include "Helper/StaminaStore.h"
#include "ZorvFoundation/Utility/StringUtils.h"

namespace Keldo {

int UiResourceStamina::getValue() const { return StaminaStore::stamina(); }

void UiResourceStamina::setValueText(int value) {
    valueText = StringUtils::FormatString(kValueFormat, value, StaminaStore::hudLimit());
}

} // namespace Keldo
