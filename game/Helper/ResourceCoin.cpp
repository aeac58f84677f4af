/*
 * Supplies the coin counter's display name and forwards refresh requests to its widget class.
 */
#include "Helper/ResourceCoin.h"

#include "ZorvFoundation/Ui/UiResourceCoin.h"

namespace Keldo {

std::string ResourceCoin::getDisplayName() const { return "Coin"; }

void ResourceCoin::instanceRefreshUi() { UiResourceCoin::refreshAll(); }

} // namespace Keldo
