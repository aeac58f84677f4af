/*
 * Shows a card for the campaign and one for the dungeons and leads from the tapped card to the
 * stage selection. The kModes table ties together a card's id, its mode and the tab it opens:
 * modeSpec draws the cards from it, and bindMode gives each card a cell that carries the mode. On
 * the first frame onStart matches cells to the table by mode and hands each a callback into
 * choose, which closes this popup and opens the next.
 */
#include "Popup/PopupSelectPlayMode.h"

#include <string>

#include "AssetData/StageAsset.h"
#include "Helper/StageProgress.h"
#include "Popup/ILvSelectPlayMode.h"
#include "Popup/PopupLook.h"
#include "Popup/PopupSelectStageV2.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

namespace {

struct ModeCard {
    const char* id;
    PlayMode mode;
    const char* name;
    const char* icon;
    int tab; // of the stage selection
};

// modeSpec picks these rows by position, while bindMode walks the whole table. A new row therefore
// needs its card in modeSpec as well, or bindMode asks for an id that was not laid out.
const ModeCard kModes[] = {
    {"modeStage", PlayMode::Stage, "Campaign", "world map icon", 0},
    {"modeDungeon", PlayMode::Dungeon, "Dungeons", "select stage icon", 1},
};

// The index counts from 0 and the stage number from 1. Index 0 gives "Stage 1: " and the asset's
// display name, or just "Stage 1" when no asset is found.
std::string stageLine() {
    const int stage = StageProgress::currentStageIndex() + 1;
    const StageAsset* asset = AssetLoader::getStageAsset(stage);
    return "Stage " + std::to_string(stage) + (asset ? ": " + asset->displayName : std::string());
}

} // namespace

void PopupSelectPlayMode::onStart() {
    Popup::onStart();
    // The callbacks hold a Ref instead of a bare pointer, so one that runs after the popup is gone
    // does nothing.
    Ref<PopupSelectPlayMode> self(this);
    for (const Ref<ILvSelectPlayMode>& ref : listPlayMode) {
        ILvSelectPlayMode* cell = ref.get();
        if (!cell) continue;
        for (const ModeCard& card : kModes)
            if (card.mode == cell->playMode)
                cell->setCallBack([self, tab = card.tab] {
                    if (PopupSelectPlayMode* popup = self.get()) popup->choose(tab);
                });
        // The campaign card's note is laid out empty and filled here, so it names the stage that
        // is current when the popup starts.
        if (cell->playMode == PlayMode::Stage)
            if (GameObject* note = cell->gameObject()->findDescendant("modeStageNote"))
                if (Text* text = note->getComponent<Text>()) text->setText(stageLine());
    }
}

void PopupSelectPlayMode::choose(int tab) {
    // Without this check a second tap during closing would open another stage selection.
    if (isClosing()) return;
    close();
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) showPopupSelectStageV2(*canvas, tab);
}

void PopupSelectPlayMode::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    for (auto& ref : listPlayMode) ref = map.map(ref);
}

namespace {

using namespace Keldo::PopupLook;

// The Locked and Open badges share one rectangle, and bindMode joins them in an item node that
// switches between them. The images take no raycasts, so a tap on them reaches the card's button.
UiNode modeCard(const ModeCard& card, const char* note, float y) {
    const std::string id = card.id;
    return Ui::button({.id = id, .rect = UiRect::center({860, 300}, {0, y}), .skin = "plain", .tint = kCell,
                       .children = {Ui::image({.id = id + "Icon", .rect = UiRect::at({0, 0.5f}, {130, 0}, {180, 180}), .sprite = card.icon,
                                               .raycastTarget = false}),
                                    label(id + "Name", card.name, UiRect::at({0, 1}, {260, -40}, {560, 70}), "heading", 50),
                                    label(id + "Note", note, UiRect::at({0, 1}, {260, -120}, {560, 56}), "caption", 32),
                                    Ui::image({.id = id + "Locked", .rect = UiRect::at({1, 0}, {-40, 40}, {240, 80}), .color = Color::rgba8(90, 90, 100),
                                               .raycastTarget = false,
                                               .children = {label(id + "LockedLabel", "Locked", UiRect::fill(4), "button", 34)}}),
                                    Ui::image({.id = id + "Open", .rect = UiRect::at({1, 0}, {-40, 40}, {240, 80}), .color = Color::rgba8(67, 160, 71),
                                               .raycastTarget = false,
                                               .children = {label(id + "OpenLabel", "Choose", UiRect::fill(4), "button", 34)}})}});
}

UiNode modeSpec() {
    return frame("Select Play Mode", {1000, 880},
                 {modeCard(kModes[0], "", 110), modeCard(kModes[1], "Gold, soul and time dungeons", -220), UiPieces::closeButton()});
}

void bindMode(UiBindings& ui) {
    auto* popup = bindPopup<PopupSelectPlayMode>(ui);
    for (const ModeCard& card : kModes) {
        const std::string id = card.id;
        auto* cell = ui.object(id).addComponent<ILvSelectPlayMode>();
        cell->playMode = card.mode;
        // Locked is the positive side of the node and Open the negative one.
        cell->nodeUnLockPlayMode = Ref<ItemNode>(itemNode(ui, (id + "Locked").c_str(), (id + "Open").c_str()));
        ui.onClick(id, cell, &ILvSelectPlayMode::onClick);
        popup->listPlayMode.emplace_back(cell);
    }
    ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
}

} // namespace

void registerPopupSelectPlayModeLook() { PopupLook::add<PopupSelectPlayMode>(modeSpec, bindMode); }

// Opens the choice of mode; the stage selection itself follows when a card is tapped.
void showPopupSelectStage(CanvasGlobal& canvas) { canvas.open<PopupSelectPlayMode>(); }

} // namespace Keldo
