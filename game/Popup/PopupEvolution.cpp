#include "Popup/PopupEvolution.h"

#include "Game/Core/Player.h"
#include "Game/Core/RHero.h"
#include "Popup/ILvEvolution.h"
#include "Popup/ILvHeroPreview.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

using namespace Engine;

void PopupEvolution::remapReferences(const CloneMap& map) {
    for (auto& o : listILvEvolution) o = map.map(o);
    heroPreview = map.map(heroPreview);
    panelShowHeroesEvoluable = map.map(panelShowHeroesEvoluable);
}

void PopupEvolution::setData(RHero* hero_) {
    hero = hero_;
    std::shared_ptr<RHero> held;
    if (hero && hero->player())
        for (const auto& h : hero->player()->listHero)
            if (h.get() == hero) held = h;
    if (PanelShowHeroesEvoluable* panel = panelShowHeroesEvoluable.get()) panel->Close();
    Ref<PopupEvolution> self(this);
    for (const auto& ref : listILvEvolution)
        if (ILvEvolution* option = ref.get()) {
            option->setData(panelShowHeroesEvoluable, held);
            option->setListenerOnClickEvolutionEvent([self] {
                if (PopupEvolution* popup = self.get()) popup->close();
            });
        }
    if (ILvHeroPreview* preview = heroPreview.get()) preview->setData(held);
}

} // namespace Keldo
