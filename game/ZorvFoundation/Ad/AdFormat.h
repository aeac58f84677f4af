#pragma once

namespace Keldo {

// The kinds of full-screen and banner adverts.
enum class AdFormat { Interstitial = 0, Rewarded = 1, Banner = 2, AppOpen = 3 };

} // namespace Keldo
