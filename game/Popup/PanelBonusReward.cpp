/*
 * Replaces the inherited close with switching the panel's object off.
 */
#include "Popup/PanelBonusReward.h"

#include "engine/scene/GameObject.h"

namespace Keldo {

void PanelBonusReward::close() { gameObject()->setActive(false); }

} // namespace Keldo
