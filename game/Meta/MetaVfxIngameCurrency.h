#pragma once
#include <functional>
#include <string>

#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Keldo {

// Run-coin and gem rewards shown where they were won. The update operations credit the run's
// human player first (coins with the coin-gain bonus) and run onDone when the reward has been
// shown; this form shows nothing and calls back at once.
class MetaVfxIngameCurrency : public SingletonBehaviour<MetaVfxIngameCurrency> {
public:
    KELDO_CLONEABLE(MetaVfxIngameCurrency)
    MetaVfxIngameCurrency() = default;

    void updateCoinUi(Engine::Vec3 position, int amount, std::function<void()> onDone, std::string prefix = {});
    void updateDiamondUi(Engine::Vec3 position, int amount, std::function<void()> onDone, std::string prefix = {});

protected:
    MetaVfxIngameCurrency(const MetaVfxIngameCurrency&) = default;
};

} // namespace Keldo
