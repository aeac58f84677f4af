#pragma once
#include <memory>

#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class Text;
}

namespace Keldo {

class RHero;

// The inventory's cell of one run hero: its name, stars and HP. Refreshes on its hero's HP event.
class ILvHeroPreview : public Engine::Component, public IEventListener<OnHeroUpdateHpEvent> {
public:
    KELDO_CLONEABLE(ILvHeroPreview)
    ILvHeroPreview() = default;

    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Engine::Text> label;

    void onEnable() override;
    void onDisable() override;

    ILvHeroPreview* setData(std::shared_ptr<RHero> hero);
    ILvHeroPreview* fadeStar();
    ILvHeroPreview* activateContainer(bool isActive);
    const RHero* hero() const { return hero_.get(); }
    int shownStars() const { return shownStars_; }

    void OnEvent(OnHeroUpdateHpEvent record) override;

protected:
    ILvHeroPreview(const ILvHeroPreview&) = default;

private:
    void refresh();
    std::shared_ptr<RHero> hero_;
    int shownStars_ = 0;
};

} // namespace Keldo
