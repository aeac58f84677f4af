/*
 * Builds a gallery of stage cells and describes its look. onStart walks the stages in order and
 * makeCell puts copies of one cell template under the holder of each stage's index; setHeader or
 * setData then decides which kind of cell a copy is. The specs further down create the objects and
 * the bind functions hand them to the fields used above, so an id has to change in both places
 * together. The cell template has to be registered before the popup starts, because makeCell looks
 * it up by name and gives null when it is not there.
 */
#include "Popup/PopupTravel.h"

#include "AssetData/LevelAsset.h"
#include "Game/Accessories/BackgroundImageLoader.h"
#include "Helper/StageProgress.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

// The same template serves headers and stages, so a header has to switch off every stage part
// itself; a new part added to the stage cell belongs in this list too. Parts left unbound are
// skipped.
void ILvTravel::setHeader(const std::string& mapName) {
    isHeader_ = true;
    if (GameObject* g = groupCountry.get()) g->setActive(true);
    for (auto* g : {groupUnlocked.get(), groupLocked.get(), groupLevel.get(), markerCompleted.get(), markerVip.get(), markerSpecial.get()})
        if (g) g->setActive(false);
    if (Text* t = textCountry.get()) t->setText(mapName);
}

void ILvTravel::setData(const LevelAsset& levelAsset, const StageInfo& stageInfo) {
    // Only the address is kept, so the level asset has to outlive the cell; the stage info is
    // copied.
    levelAsset_ = &levelAsset;
    stageInfo_ = stageInfo;
    isHeader_ = false;
    if (GameObject* g = groupCountry.get()) g->setActive(false);
    if (GameObject* g = groupLevel.get()) g->setActive(true);
    if (Text* t = textLevel.get()) t->setText(std::to_string(stageInfo.stageId));
    // Progress is asked by stageIndex, while the number shown to the player is stageId. The two
    // are not interchangeable.
    const bool reached = StageProgress::isReachedToStage(stageInfo.stageIndex);
    if (GameObject* g = groupUnlocked.get()) g->setActive(reached);
    if (GameObject* g = groupLocked.get()) g->setActive(!reached);
    // The picture is requested only for a reached stage, so a locked cell never starts a load for
    // a face that is hidden.
    if (reached)
        if (BackgroundImageLoader* loader = imageLoader.get()) loader->load(levelAsset);
    isCompleted_ = StageProgress::isStageCompleted(stageInfo.stageIndex);
    if (GameObject* m = markerCompleted.get()) m->setActive(isCompleted_);
    if (GameObject* m = markerVip.get()) m->setActive(levelAsset.state == LevelState::Vip);
    if (GameObject* m = markerSpecial.get()) m->setActive(levelAsset.state == LevelState::Special);
}

// Copying a cell copies its references as they are, so each one goes through the clone map here. A
// reference field added to the class needs its own line, or the copy keeps the one it was copied
// with.
void ILvTravel::remapReferences(const CloneMap& map) {
    groupCountry = map.map(groupCountry);
    groupUnlocked = map.map(groupUnlocked);
    groupLocked = map.map(groupLocked);
    markerCompleted = map.map(markerCompleted);
    markerVip = map.map(markerVip);
    markerSpecial = map.map(markerSpecial);
    groupLevel = map.map(groupLevel);
    textCountry = map.map(textCountry);
    textLevel = map.map(textLevel);
    imageLoader = map.map(imageLoader);
}

ILvTravel* PopupTravel::makeCell(int stageIndex) {
    // The index is checked before it is converted to size_t, where a negative value would become a
    // huge one. The log key contains the index, so each holder that is missing is reported on its
    // own.
    if (stageIndex < 0 || stageIndex >= int(listItemHolder.size()) || !listItemHolder[size_t(stageIndex)]) {
        Log::once("travel:holder" + std::to_string(stageIndex), "PopupTravel: no holder for stage index " + std::to_string(stageIndex));
        return nullptr;
    }
    if (!Templates::has(kCellTemplate)) {
        Log::once("travel:cell", std::string("PopupTravel: no cell template '") + kCellTemplate + "'");
        return nullptr;
    }
    GameObject* copy = Templates::instantiate(kCellTemplate, listItemHolder[size_t(stageIndex)].get());
    ILvTravel* cell = copy ? copy->getComponent<ILvTravel>() : nullptr;
    // Headers and stages go into the same list in creation order, so a position in listItems is
    // not a stage index; isHeader tells the two apart.
    if (cell) listItems.emplace_back(cell);
    return cell;
}

void PopupTravel::onStart() {
    Popup::onStart();
    // A header is made whenever the map index differs from that of the stage before. With map
    // indices 0, 0, 0, 1, 1, 1 the headers come at i = 0 and i = 3. Starting at -1 gives the first
    // stage of map 0 its header as well.
    int previousMap = -1;
    const auto& maps = StageProgress::listWorldMap();
    for (int i = 0; i < kStageCount; ++i) {
        // Level assets are numbered from 1 and stage infos from 0, so both calls in this pass
        // refer to the same stage.
        const LevelAsset* level = AssetLoader::getLevelAsset(i + 1);
        const StageInfo info = StageProgress::getStageInfo(i);
        if (info.mapIndex != previousMap)
            if (ILvTravel* header = makeCell(i))
                header->setHeader(info.mapIndex >= 0 && info.mapIndex < int(maps.size()) ? maps[size_t(info.mapIndex)].name : "");
        // Made after the header so that it is added to the same holder second and the box lists it
        // below the map's name.
        if (ILvTravel* cell = makeCell(i); cell && level) cell->setData(*level, info);
        previousMap = info.mapIndex;
    }
}

void PopupTravel::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    for (auto& h : listItemHolder) h = map.map(h);
    for (auto& c : listItems) c = map.map(c);
}

namespace {

using namespace Keldo::PopupLook;

// Shared by the cell and the holders, so that a holder is exactly as wide as what it holds.
constexpr float kCellW = 400, kCellH = 200;

UiNode travelCellSpec() {
    return Ui::panel(
        {.id = "cell",
         .rect = UiRect::center({kCellW, kCellH}),
         .element = UiElement{.preferredWidth = kCellW, .preferredHeight = kCellH},
         .children = {Ui::image({.id = "groupCountry", .rect = UiRect::fill(), .color = Color::rgba8(90, 70, 40),
                                 .children = {label("textCountry", "", UiRect::fill(10), "heading")}}),
                      Ui::image({.id = "groupUnlocked", .rect = UiRect::fill(), .color = kCell,
                                 .children = {Ui::image({.id = "levelPicture", .rect = UiRect::fill(16), .raycastTarget = false})}}),
                      Ui::image({.id = "groupLocked", .rect = UiRect::fill(), .color = Color::rgba8(40, 40, 48),
                                 .children = {Ui::image({.id = "lock", .rect = UiRect::center({110, 110}), .sprite = "lock icon", .raycastTarget = false})}}),
                      Ui::image({.id = "levelBadge", .rect = UiRect::at({0, 1}, {50, -40}, {80, 60}), .color = Color::rgba8(20, 20, 28, 200), .raycastTarget = false,
                                 .children = {label("textLevel", "", UiRect::fill(), "button")}}),
                      label("markerCompleted", "Completed", UiRect::at({0, 0}, {20, 12}, {180, 44}), "caption"),
                      label("markerVip", "VIP", UiRect::at({1, 1}, {-16, -16}, {90, 44}), "caption"),
                      label("markerSpecial", "Special", UiRect::at({1, 0}, {-16, 12}, {130, 44}), "caption")}});
}

void bindTravelCell(UiBindings& ui) {
    auto* cell = ui.root().addComponent<ILvTravel>();
    cell->groupCountry = &ui.object("groupCountry");
    cell->groupUnlocked = &ui.object("groupUnlocked");
    cell->groupLocked = &ui.object("groupLocked");
    cell->markerCompleted = &ui.object("markerCompleted");
    cell->markerVip = &ui.object("markerVip");
    cell->markerSpecial = &ui.object("markerSpecial");
    cell->groupLevel = &ui.object("levelBadge");
    cell->textCountry = &ui.get<Text>("textCountry");
    cell->textLevel = &ui.get<Text>("textLevel");
    // The loader sits on the picture's own object and is given its image here, before setData can
    // ask it to load.
    auto* loader = ui.object("levelPicture").addComponent<BackgroundImageLoader>();
    loader->image = &ui.get<Image>("levelPicture");
    cell->imageLoader = loader;
}

UiNode travelSpec() {
    std::vector<UiNode> holders;
    // Two columns 430 apart leave 30 between cells 400 wide. i / 2 is an integer division that
    // gives the row: stage index 5 lands in the right column at -150 - 2 * 480 = -1110. A holder
    // with a header and a stage is 200 + 10 + 200 = 410 high, which fits the row step of 480.
    for (int i = 0; i < PopupTravel::kStageCount; ++i)
        holders.push_back(Ui::vbox({.id = "holder" + std::to_string(i),
                                    .rect = UiRect::at({0.5f, 1}, {(i % 2 == 0 ? -215.f : 215.f), -150.f - float(i / 2) * 480.f}, {kCellW, 0}),
                                    .spacing = 10,
                                    .align = TextAnchor::UpperCenter,
                                    .fit = UiFit::Height}));
    std::vector<UiNode> body;
    body.push_back(Ui::panel({.id = "holders", .rect = UiRect::fill(), .children = std::move(holders)}));
    body.push_back(UiPieces::closeButton());
    return frame("Travel", {960, 1700}, std::move(body));
}

void bindTravel(UiBindings& ui) {
    auto* popup = bindPopup<PopupTravel>(ui);
    // The holders are added in index order because makeCell uses the stage index as the position
    // in this list.
    for (int i = 0; i < PopupTravel::kStageCount; ++i) popup->listItemHolder.emplace_back(ui.object("holder" + std::to_string(i)).transform());
    ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
}

} // namespace

void registerPopupTravelLook() {
    UiCatalogue::add(PopupTravel::kCellTemplate, {.spec = travelCellSpec, .bind = bindTravelCell});
    PopupLook::add<PopupTravel>(travelSpec, bindTravel);
}

Popup* showPopupTravel(CanvasGlobal& canvas) { return canvas.open<PopupTravel>(); }

} // namespace Keldo
