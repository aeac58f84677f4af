#pragma once
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Transform;
}

namespace Keldo {

class ILvHeroCard;
class ILvMagicCard;
class ILvRandomCard;

// A frame without rules yet: as many face-down cards as the template's hero and magic-card
// limits allow, in one row, and a close button. setData changes nothing; nothing in a run opens
// it.
class PopupSacrificeForStrength : public Popup {
public:
    KELDO_POPUP_CLASS(PopupSacrificeForStrength)
    PopupSacrificeForStrength() = default;

    int REWARD_HERO_CARD_LIMIT = 0;
    int REWARD_MAGIC_CARD_LIMIT = 0;
    Engine::Ref<Engine::Transform> layout;
    std::vector<Engine::Ref<ILvRandomCard>> listRandomCard;
    std::vector<Engine::Ref<ILvHeroCard>> listHeroCard;
    std::vector<Engine::Ref<ILvMagicCard>> listMagicCard;

    void setData() {}

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupSacrificeForStrength(const PopupSacrificeForStrength&) = default;
};

class CanvasGlobal;
Popup* showPopupSacrificeForStrength(CanvasGlobal& canvas);

} // namespace Keldo
