/*
 * Declares the components of the lobby's relic page and the data they share. List cells and slot
 * views point at relic assets they do not own and redraw when events arrive. The selected-relic
 * panel is reached through a static instance, so a cell can pass its relic on without holding a
 * reference to the panel. The panel in turn drives a stat box and the slot list through its
 * references.
 */
#pragma once
#include <string>
#include <vector>

#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
// Forward declarations are enough for the Ref fields; the .cpp includes the full types.
class Button;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {

struct RelicAsset;
class ItemNode;
class UiSliderReservedCard;

// One relic of the relic page's list. A tap on an owned relic selects it in the selected-relic
// panel and opens its information popup; a relic not owned only says how to get it.
class ILvLobbyRelic : public Engine::Component,
                      public IEventListener<OnRelicDataChanged>,
                      public IEventListener<OnFormationIdChangedEvent> {
public:
    KELDO_CLONEABLE(ILvLobbyRelic)
    ILvLobbyRelic() = default;
    static constexpr const char* kNotOwnedToast = "Find this relic's card to unlock it";

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> textLevel, textName;
    Engine::Ref<UiSliderReservedCard> sliderReservedCard;
    // updateUiMarkerUpgradable() sets the first two, updateUi() the last two.
    Engine::Ref<Engine::GameObject> markPickedUp, frameSelecting, markerUpgradable, markerLocked;

    // Points into the relic data and is not owned; null until setData() is called.
    const RelicAsset* relicAsset = nullptr;
    bool isOwned = false;

    void setData(const RelicAsset* relic);
    void updateUi();
    void updateUiMarkerUpgradable();
    void onClick();
    void OnEvent(OnRelicDataChanged e) override;
    // The event's content is not used: any formation or selection change simply makes the cell
    // check its marks again.
    void OnEvent(OnFormationIdChangedEvent) override { updateUiMarkerUpgradable(); }
    void onEnable() override;
    void onDisable() override;
    // A copied cell starts with the references of its source, so a new Ref field must be added
    // here too, or the copy would go on changing the source's widgets.
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvLobbyRelic(const ILvLobbyRelic&) = default;
};

// Every relic of the data, one cell each, in data order.
class UiLobbyListRelic : public Engine::Component {
public:
    KELDO_CLONEABLE(UiLobbyListRelic)
    UiLobbyListRelic() = default;
    // The object made from this template must carry an ILvLobbyRelic, or filling the list stops at
    // it.
    static constexpr const char* kCellTemplate = "Lobby/RelicCell";

    Engine::Ref<Engine::Transform> layout;
    // Also tells onStart() whether the list has been filled: anything in it prevents a second
    // filling.
    std::vector<Engine::Ref<ILvLobbyRelic>> listItem;

    void onStart() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiLobbyListRelic(const UiLobbyListRelic&) = default;
};

// One slot of the relic formation.
class ILvLobbyEquippedRelic : public Engine::Component, public IEventListener<OnRelicDataChanged> {
public:
    KELDO_CLONEABLE(ILvLobbyEquippedRelic)
    ILvLobbyEquippedRelic() = default;

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> textLevel;
    Engine::Ref<Engine::GameObject> frameSelecting;
    // Null stands for an empty slot.
    const RelicAsset* relicAsset = nullptr;

    void setData(const RelicAsset* relic);
    void updateUi();
    void OnEvent(OnRelicDataChanged e) override;
    void onEnable() override;
    void onDisable() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvLobbyEquippedRelic(const ILvLobbyEquippedRelic&) = default;
};

// Copies the relic formation into the slot views. It listens to no event, so whoever changes the
// formation must call refresh() afterwards.
class UiLobbyEquippedRelic : public Engine::Component {
public:
    KELDO_CLONEABLE(UiLobbyEquippedRelic)
    UiLobbyEquippedRelic() = default;

    // Null entries are skipped in refresh(), and the other views keep their index.
    std::vector<Engine::Ref<ILvLobbyEquippedRelic>> listItemEquipped;

    void onStart() override { refresh(); }
    // Slot view i shows formation slot i.
    void refresh();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiLobbyEquippedRelic(const UiLobbyEquippedRelic&) = default;
};

// A relic's level and effect text at a previewed level.
class UiLobbyRelicStat : public Engine::Component {
public:
    KELDO_CLONEABLE(UiLobbyRelicStat)
    UiLobbyRelicStat() = default;

    Engine::Ref<Engine::Text> textEffect, textLevel;
    // The level on display, which may be above the relic's own. The panel's simulate buttons read
    // it back as their starting point.
    int level = 1;

    void simulate(const RelicAsset& relic, int level_);
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiLobbyRelicStat(const UiLobbyRelicStat&) = default;
};

// The selected relic: equip or unequip it in the formation and preview its effect at levels up to 20.
class UiLobbySelectedRelic : public Engine::Component {
public:
    KELDO_CLONEABLE(UiLobbySelectedRelic)
    UiLobbySelectedRelic() = default;
    static constexpr const char* kFormationFullToast = "Every relic slot is taken: unequip one first";
    static constexpr const char* kUnlockToast = "Relics are unlocked by their first card";

    // Callers test the result for null, since a cell may be used when no panel has been created.
    static UiLobbySelectedRelic* instance() { return instance_.get(); }

    Engine::Ref<Engine::Text> textName;
    Engine::Ref<Engine::Image> iconRelic;
    Engine::Ref<UiSliderReservedCard> sliderReservedCard;
    // nodeUnlocked is positive for an owned relic, nodeButtonEquip for one that is owned and not
    // yet equipped.
    Engine::Ref<ItemNode> nodeUnlocked, nodeButtonEquip;
    Engine::Ref<Engine::Button> buttonUpgrade, buttonUnlock;
    Engine::Ref<UiLobbyRelicStat> uiStat;
    Engine::Ref<Engine::GameObject> buttonSimulateNext;
    Engine::Ref<UiLobbyEquippedRelic> uiEquippedRelic;

    const RelicAsset* relicAsset = nullptr;
    // The relic's own level as of the last refresh(), 0 when not owned. It is the floor and reset
    // point of the preview, not the previewed level, which lives in uiStat.
    int level = 0;

    // A panel created later replaces the earlier one as the target of taps.
    void onCreate() override { instance_ = Engine::Ref<UiLobbySelectedRelic>(this); }
    void onEnable() override;
    void setData(const RelicAsset* relic);
    void refresh();
    void preview(int level_);
    void onClickButtonEquip();
    void onClickButtonUnequip();
    void onClickButtonUpgrade();
    void onClickButtonUnlock();
    void onClickButtonSimulateNextLevel();
    void onClickButtonSimulatePrevLevel();
    void onClickButtonResetLevel();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiLobbySelectedRelic(const UiLobbySelectedRelic&) = default;

private:
    static inline Engine::Ref<UiLobbySelectedRelic> instance_;
};

} // namespace Keldo
