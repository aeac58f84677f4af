#pragma once
#include <memory>
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

class ILvEvolution;
class ILvHeroPreview;
class PanelShowHeroesEvoluable;
class RHero;

// Evolves a run hero for run diamonds (see ILvEvolution): the hero, its options and their
// candidates. A paid evolution closes the popup.
class PopupEvolution : public Popup {
public:
    KELDO_POPUP_CLASS(PopupEvolution)
    PopupEvolution() = default;

    std::vector<Engine::Ref<ILvEvolution>> listILvEvolution;
    Engine::Ref<ILvHeroPreview> heroPreview;
    Engine::Ref<PanelShowHeroesEvoluable> panelShowHeroesEvoluable;

    // The hero is looked up in its player's party; a hero the party does not hold is shown
    // without options.
    void setData(RHero* hero_);

    RHero* hero = nullptr;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupEvolution(const PopupEvolution&) = default;
};

class CanvasGlobal;
Popup* showPopupEvolution(CanvasGlobal& canvas, RHero* hero);

} // namespace Keldo
