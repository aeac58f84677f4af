#pragma once

namespace Keldo {

// The run result popup and the popups that frame a run: next round, fight loading, loading,
// round warning, revival, in-run settings, in-run toast and the boss-bonus flash.
void registerRunFlowPopupTemplates();

} // namespace Keldo
