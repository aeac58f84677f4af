#pragma once

namespace Keldo {

// The reward cell and the reward, chest, claim and in-run hero popups, with their cells.
void registerRewardPopupTemplates();

} // namespace Keldo
