#pragma once
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class GameObject;
class Image;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

struct EquipmentAsset;
class ItemNode;

// The name, effect and icon of the selected piece of equipment.
class PanelEquipmentEffect : public Engine::Component {
public:
    KELDO_CLONEABLE(PanelEquipmentEffect)
    PanelEquipmentEffect() = default;

    Engine::Ref<Engine::Text> textName, textEffect;
    Engine::Ref<Engine::Image> frame, icon;

    void setData(const EquipmentAsset& equipment);
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PanelEquipmentEffect(const PanelEquipmentEffect&) = default;
};

// One piece of equipment of the list; one cell is selected at a time.
class ILvEquipment : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvEquipment)
    ILvEquipment() = default;

    Engine::Ref<Engine::Image> frame, icon;
    Engine::Ref<Engine::GameObject> markerSelecting;
    const EquipmentAsset* equipmentAsset = nullptr;

    static ILvEquipment* selected() { return selected_.get(); }
    void setEquipment(const EquipmentAsset* equipment);
    void onClick();
    void setSelecting();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvEquipment(const ILvEquipment&) = default;

private:
    static inline Engine::Ref<ILvEquipment> selected_;
};

// An equipment list with the effect of the selected piece. Nothing in the game fills the list
// yet: it then says so.
class PopupListEquipment : public Popup {
public:
    KELDO_POPUP_CLASS(PopupListEquipment)
    PopupListEquipment() = default;

    static PopupListEquipment* instance() { return instance_.get(); }
    Engine::Ref<PanelEquipmentEffect> panelEquipmentEffect;
    Engine::Ref<ItemNode> nodePanelEffect_NoEquipment;
    std::vector<Engine::Ref<ILvEquipment>> listEquipmentCell;

    void onCreate() override;
    void onStart() override;
    void onSelectItem(ILvEquipment* cell);
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupListEquipment(const PopupListEquipment&) = default;

private:
    static inline Engine::Ref<PopupListEquipment> instance_;
};

class CanvasGlobal;
Popup* showPopupListEquipment(CanvasGlobal& canvas);

} // namespace Keldo
