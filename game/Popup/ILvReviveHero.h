#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class Image;
}

namespace Keldo {

class ButtonText;
class RHero;

// A fallen hero in the revival list: greyed, with its revival price in run diamonds (the
// grade's diamond price). Reviving refills its HP, puts it back in its player's party and pays;
// short of diamonds the player sees a toast and nothing changes.
class ILvReviveHero : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvReviveHero)
    ILvReviveHero() = default;

    static constexpr const char* kTemplate = "Ui/ILvReviveHero";
    static constexpr const char* kShortToast = "Not enough diamonds";
    static constexpr float kToastSeconds = 1.5f;
    static inline const Engine::Color kGrey{0.45f, 0.45f, 0.45f, 1.f};

    Engine::Ref<Engine::Image> heroPreview;
    Engine::Ref<ButtonText> buttonRevive;

    void setData(std::shared_ptr<RHero> hero_);
    void onClickRevive();

    const std::shared_ptr<RHero>& hero() const { return hero_; }
    int price() const { return price_; }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvReviveHero(const ILvReviveHero&) = default;

private:
    std::shared_ptr<RHero> hero_;
    int price_ = 0;
};

} // namespace Keldo
