#pragma once
#include "ZorvFoundation/Ui/Popup.h"
#include "AssetData/BattleEnums.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Image;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

class ItemNode;
struct BonusCardAsset;

// A held bonus card: its picture and effect, and a use button, offered only for a card with an
// effect to give (the Discount card is used by the shops on its own, the Revival card has none). Use closes the popup; when the close has completed the effect applies and
// the card leaves its slot: Move1Tile..Move6Tile move the token, Healing heals every hero by its
// value of max HP, Gold and Diamond pay run coins and diamonds.
class PopupBonusCard : public Popup {
public:
    KELDO_POPUP_CLASS(PopupBonusCard)
    PopupBonusCard() = default;

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> textName;
    Engine::Ref<Engine::Text> textDescription;
    Engine::Ref<Engine::Text> textUseAuto;
    Engine::Ref<ItemNode> nodeUse;

    void setData(const BonusCardAsset* bonusCardAsset_);
    void onClickClose();
    void onClickUse();
    const BonusCardAsset* bonusCardAsset() const { return card_; }
    static bool hasUseEffect(BonusCardId id);
    // Applies the card's effect and empties its slot.
    static void useCard(const BonusCardAsset* card, Engine::Vec3 from = {});

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupBonusCard(const PopupBonusCard&) = default;

private:
    const BonusCardAsset* card_ = nullptr;
};

class CanvasGlobal;
Popup* showPopupBonusCard(CanvasGlobal& canvas, const BonusCardAsset* bonusCardAsset);

} // namespace Keldo
