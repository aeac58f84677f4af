#pragma once
#include "engine/ui/Text.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo {

// An in-run reward amount, shown as a plain integer.
class ItemRewardInGame : public Engine::Component {
public:
    KELDO_CLONEABLE(ItemRewardInGame)
    ItemRewardInGame() = default;

    Engine::Ref<Engine::Text> text_Amount;

    void setData(int amount);

    void remapReferences(const Engine::CloneMap& map) override { text_Amount = map.map(text_Amount); }

protected:
    ItemRewardInGame(const ItemRewardInGame&) = default;
};

} // namespace Keldo
