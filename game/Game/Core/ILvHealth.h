#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo {

class ButtonText;
namespace Engine {
class Text;
}

// One heal row of the health popup: a share of every hero's maximum HP for a coin price that
// grows with the reached round, 1000 coins per 100 % in the first round. Its buy button is
// interactable when the run's human player holds at least the price.
class ILvHealth : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvHealth)
    ILvHealth() = default;

    static constexpr int price_coin = 1000;
    // The heal line: the large form above 20 %, the small one at or below.
    static std::string healText(float percent);

    Engine::Ref<Engine::Text> textHP;
    Engine::Ref<ButtonText> buttonText;

    // `percent` is a fraction: 0.3 heals 30 %.
    void setData(float percent);
    float percent() const { return percent_; }
    int coin() const { return coin_; }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvHealth(const ILvHealth&) = default;

private:
    float percent_ = 0;
    int coin_ = 0;
};

} // namespace Keldo
