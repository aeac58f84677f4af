#pragma once
#include <functional>
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Transform;
}

namespace Keldo {

struct HeroAsset;
class ILvHeroSummon;

// The summon's hero choice: one cell per hero of the reached grade (none for a hero the run holds
// at three stars). The chosen hero joins the run through the run player (a held hero gains a
// star; with six others held the release popup comes first); then the popup closes and the
// call-back runs.
class PopupSelectSummonMercenary : public Popup {
public:
    KELDO_POPUP_CLASS(PopupSelectSummonMercenary)
    PopupSelectSummonMercenary() = default;

    static constexpr const char* kCellTemplate = "Ui/ILvHeroSummon";

    Engine::Ref<Engine::Transform> container;
    std::vector<const HeroAsset*> listHeroAsset{};
    std::function<void()> callback{};

    void setData(std::vector<const HeroAsset*> listHeroAsset_, std::function<void()> callback_);
    // The heroes of `list` the run player could still take (not held at three stars).
    static std::vector<const HeroAsset*> offerable(std::vector<const HeroAsset*> list);
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction step) override;
    std::vector<ILvHeroSummon*> cells() const;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupSelectSummonMercenary(const PopupSelectSummonMercenary&) = default;

private:
    void choose(ILvHeroSummon& cell);
    bool chosen_ = false;
};

class CanvasGlobal;
Popup* showPopupSelectSummonMercenary(CanvasGlobal& canvas, std::vector<const HeroAsset*> listHeroAsset, std::function<void()> action);

} // namespace Keldo
