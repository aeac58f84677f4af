/*
 * Writes the amount as plain digits, zero and negatives included; an unset label is skipped.
 */
#include "ZorvFoundation/Ui/ItemRewardInGame.h"

#include <string>

#include "engine/ui/Text.h"

namespace Keldo {

void ItemRewardInGame::setData(int amount) {
    if (text_Amount) text_Amount->setText(std::to_string(amount));
}

} // namespace Keldo
