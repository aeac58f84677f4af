#pragma once
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class Text;
}

namespace Keldo {

class RHero;

// One hero of the summon choice: its name and stars, and a summon button that runs onSummon.
class ILvHeroSummon : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvHeroSummon)
    ILvHeroSummon() = default;

    Engine::Ref<Engine::Text> textName, textStar;
    std::function<void(ILvHeroSummon&)> onSummon;

    void setData(std::shared_ptr<RHero> hero);
    void onClickSummon();
    const std::shared_ptr<RHero>& hero() const { return hero_; }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvHeroSummon(const ILvHeroSummon&) = default;

private:
    std::shared_ptr<RHero> hero_;
};

} // namespace Keldo
