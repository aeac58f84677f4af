#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class Text;
}

namespace Keldo {

class RMagicCard;

// One magic-card slot of the run's inventory; empty when it holds no card.
class ILvMagicCardInventory : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvMagicCardInventory)
    ILvMagicCardInventory() = default;

    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Engine::Text> label;

    const RMagicCard* card() const { return card_.get(); }
    void setData(std::shared_ptr<RMagicCard> card);
    ILvMagicCardInventory* setActiveContainer(bool isActive);
    // Empties the slot.
    void setCardStarHolder() { setData(nullptr); }

protected:
    ILvMagicCardInventory(const ILvMagicCardInventory&) = default;

private:
    std::shared_ptr<RMagicCard> card_;
};

} // namespace Keldo
