/*
 * Reads the amount to display straight from ResourceRedBean.
 */
#include "Game/Lobby/UiResourceRedBean.h"

#include "Helper/ResourceRedBean.h"

namespace Keldo {

int64_t UiResourceRedBean::getValue() const { return ResourceRedBean::value(); }

} // namespace Keldo
