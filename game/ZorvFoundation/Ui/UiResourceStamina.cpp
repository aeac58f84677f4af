#include "ZorvFoundation/Ui/UiResourceStamina.h"

#include "Helper/StaminaStore.h"
#include "ZorvFoundation/Utility/StringUtils.h"

namespace Keldo {

int64_t UiResourceStamina::getValue() const { return StaminaStore::stamina(); }

void UiResourceStamina::setValueText(int64_t value) {
    valueText = StringUtils::FormatString(kValueFormat, value, StaminaStore::hudLimit());
}

} // namespace Keldo
