/*
 * Gives mediation networks their names and lets an adapter drop its callbacks.
 */
#include "ZorvFoundation/Ad/AdAdapter.h"

namespace Keldo {

const char* adMediationName(AdMediation mediation) {
    switch (mediation) {
    case AdMediation::None: return "None";
    case AdMediation::Amb: return "Amb";
    case AdMediation::Qel: return "Qel";
    case AdMediation::Rsn: return "Rsn";
    case AdMediation::Mx: return "Mx";
    case AdMediation::Yrk: return "Yrk";
    }
    return "None";
}

// Clears all four kinds at once, so an adapter shared between kinds goes silent for each of them.
void AdAdapter::destroy() {
    interstitialCallback = nullptr;
    rewardedCallback = nullptr;
    bannerCallback = nullptr;
    appOpenCallback = nullptr;
}

} // namespace Keldo
