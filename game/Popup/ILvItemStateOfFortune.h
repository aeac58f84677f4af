#pragma once
#include "AssetData/BattleEnums.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class Text;
}

namespace Keldo {

// One hidden reward of the statue of fortune: the board object of its tile event.
class ILvItemStateOfFortune : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvItemStateOfFortune)
    ILvItemStateOfFortune() = default;

    Engine::Ref<Engine::Transform> container;
    Engine::Ref<Engine::Text> textName; // optional: the reward's name

    void setData(TileEventType tileEvent);
    TileEventType tileEvent() const { return tileEvent_; }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvItemStateOfFortune(const ILvItemStateOfFortune&) = default;

private:
    TileEventType tileEvent_ = TileEventType::None;
    Engine::Ref<Engine::GameObject> shown_;
};

} // namespace Keldo
