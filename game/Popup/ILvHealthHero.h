#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class Image;
class Slider;
} // namespace Keldo::Engine

namespace Keldo {

class RHero;
struct HeroAsset;

// A hero of the heal list: its picture, element, profession, grade frame and HP.
class ILvHealthHero : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvHealthHero)
    ILvHealthHero() = default;

    Engine::Ref<Engine::Image> heroPreview, elemental, profession, frame;
    Engine::Ref<Engine::Slider> hpBar;

    void setData(std::shared_ptr<RHero> hero_);
    const RHero* hero() const { return hero_.get(); }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvHealthHero(const ILvHealthHero&) = default;

private:
    std::shared_ptr<RHero> hero_;
};

// A hero of the run result: its picture.
class ILvResultHero : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvResultHero)
    ILvResultHero() = default;

    Engine::Ref<Engine::Image> imageCard;

    void setData(const HeroAsset* heroAsset);
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvResultHero(const ILvResultHero&) = default;
};

} // namespace Keldo
