#pragma once
#include <memory>
#include <vector>

#include "Game/Accessories/HeroSpinePreview.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class Image;
class Slider;
class Text;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {


class RHero;

// The cell of one run hero (the run inventory, the result, rescue and evolution popups): its
// skeletal figure, name, stars, element, profession, grade shadow and HP bar. The HP bar follows
// OnHeroUpdateHpEvent for a hero of the same asset while the cell is enabled. A cell given
// another hero shows that hero's figure: the previous one is replaced.
class ILvHeroPreview : public Engine::Component, public IEventListener<OnHeroUpdateHpEvent> {
public:
    KELDO_CLONEABLE(ILvHeroPreview)
    ILvHeroPreview() = default;

    static constexpr float kStarFadeDelay = 0.2f;
    static constexpr float kStarFadeDuration = 1.f;

    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Engine::Text> label;
    std::vector<Engine::Ref<Engine::Image>> listStar;
    Engine::Ref<Engine::Image> elemental, profession, shadow;
    Engine::Ref<Engine::Slider> hpBar;
    Engine::Ref<Engine::Transform> previewContainer;
    Engine::Ref<Engine::GameObject> groupClass, groupStar;

    void onEnable() override;
    void onDisable() override;

    ILvHeroPreview* setData(std::shared_ptr<RHero> hero);
    ILvHeroPreview* fadeStar();
    void updateUi();
    void onClick();
    ILvHeroPreview* activateContainer(bool isActive);
    ILvHeroPreview* activateShadow(bool isActive);
    ILvHeroPreview* activateHpBar(bool isActive);
    ILvHeroPreview* activateGroupClass(bool isActive);
    ILvHeroPreview* activateGroupStar(bool isActive);

    const RHero* hero() const { return hero_.get(); }
    const std::shared_ptr<RHero>& rHero() const { return hero_; }
    HeroSpinePreview* heroSpinePreview() const { return heroSpinePreview_.get(); }
    // The asset id of the hero whose figure is shown; 0 when none is.
    int previewHeroId() const { return previewHeroId_; }
    int shownStars() const { return shownStars_; }

    void OnEvent(OnHeroUpdateHpEvent record) override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvHeroPreview(const ILvHeroPreview&) = default;

private:
    void refresh();
    void showPreview();
    std::shared_ptr<RHero> hero_;
    Engine::Ref<HeroSpinePreview> heroSpinePreview_;
    int previewHeroId_ = 0;
    int shownStars_ = 0;
};

} // namespace Keldo
