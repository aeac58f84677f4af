#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Popup/ILvReviveHero.h"
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

class RHero;

// The revival offer after a won fight in which heroes fell: one row per fallen hero, in list
// order, under layoutSpawn, made from the row template. It closes by the base behaviour.
class PopupMecenaryRevival : public Popup {
public:
    KELDO_POPUP_CLASS(PopupMecenaryRevival)
    PopupMecenaryRevival() = default;

    // The row template (an ILvReviveHero).
    std::string iLvReviveHero = ILvReviveHero::kTemplate;
    Engine::Ref<Engine::Transform> layoutSpawn;
    std::vector<std::shared_ptr<RHero>> listHero{};

    void setData(std::vector<std::shared_ptr<RHero>> listHero_);
    void remapReferences(const Engine::CloneMap& map) override { layoutSpawn = map.map(layoutSpawn); }

protected:
    PopupMecenaryRevival(const PopupMecenaryRevival&) = default;
};

class CanvasGlobal;
Popup* showPopupMecenaryRevival(CanvasGlobal& canvas, std::vector<std::shared_ptr<RHero>> hero);

} // namespace Keldo
