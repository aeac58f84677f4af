#pragma once
#include <functional>
#include <string>

#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/time/Sequence.h"

namespace Keldo {

class ObjectPooler;

// Floating run-coin and gem amounts: the amount floats up where it was won and, 0.3 game seconds
// later, icons fly from 2 units above that point into the in-run counter, which runs onDone when
// they land. The update operations credit the run's human player first (coins with the coin-gain
// bonus, without redrawing the counter: the flight does) and float what was actually gained.
class MetaVfxIngameCurrency : public SingletonBehaviour<MetaVfxIngameCurrency> {
public:
    KELDO_CLONEABLE(MetaVfxIngameCurrency)
    MetaVfxIngameCurrency() = default;

    static constexpr float kFlightDelay = 0.3f;
    static constexpr float kFlightStartAbove = 2.f;

    Engine::Ref<ObjectPooler> poolerFxCoin;
    Engine::Ref<ObjectPooler> poolerFxDiamond;

    void updateCoinUi(Engine::Vec3 position, int amount, std::function<void()> onDone, std::string prefix = {});
    void updateDiamondUi(Engine::Vec3 position, int amount, std::function<void()> onDone, std::string prefix = {});
    void showFxCoin(Engine::Vec3 position, double amount, std::function<void()> onDone, std::string prefix = {});
    void showFxDiamond(Engine::Vec3 position, double amount, std::function<void()> onDone, std::string prefix = {});

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    MetaVfxIngameCurrency(const MetaVfxIngameCurrency&) = default;

private:
    void floatAmount(ObjectPooler* pool, Engine::Vec3 position, double amount, const std::string& prefix);
    Engine::Sequence flyLater(bool coin, Engine::Vec3 from, std::function<void()> onDone);
};

} // namespace Keldo
