#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class Image;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

struct BonusCardAsset;

// A bonus card shown in a list: icon, name and effect.
class IlvBonusCard : public Engine::Component {
public:
    KELDO_CLONEABLE(IlvBonusCard)
    IlvBonusCard() = default;

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> textName;
    Engine::Ref<Engine::Text> textDescription;

    void setData(const BonusCardAsset* asset);
    const BonusCardAsset* bonusCardAsset() const { return asset_; }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    IlvBonusCard(const IlvBonusCard&) = default;

private:
    const BonusCardAsset* asset_ = nullptr;
};

} // namespace Keldo
