/*
 * Lays out a six by six grid of mine cells and tells each cell its place. The spec names the cells
 * by row and column, the bind step attaches a CellMine to each and collects them into listRow, and
 * onCreate walks those rows to set the coordinates.
 */
#include "Popup/PopupMine.h"

#include <string>

#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/core/Random.h"

namespace Keldo {

using namespace Engine;

namespace {
constexpr int kRows = 6, kCols = 6;
} // namespace

void PopupMine::onCreate() {
    Popup::onCreate();
    // Coordinates are zero-based, row first, and follow the position in listRow. An empty
    // reference is skipped without shifting the cells after it.
    for (std::size_t r = 0; r < listRow.size(); ++r)
        for (std::size_t c = 0; c < listRow[r].listCol.size(); ++c)
            if (CellMine* cell = listRow[r].listCol[c].get()) cell->setCoordinates(int(r), int(c));
    if (listRow.empty() || listRow.front().listCol.empty()) return;
    for (int i = 0; i < COUNT_TREASURE; ++i) {
        Random::range(0, 3);
        Random::range(0, int(listRow.size()));
        Random::range(0, int(listRow.front().listCol.size()));
    }
}

void PopupMine::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    for (auto& row : listRow)
        for (auto& cell : row.listCol) cell = map.map(cell);
    // The spawn node is remapped along with the cells, so a clone refers to its own grid.
    spawn = map.map(spawn);
}

namespace {

using namespace Keldo::PopupLook;

UiNode mineSpec() {
    // Cells are added row by row, and the grid has kCols columns, so the order matches the ids:
    // row 2, column 3 is entry 2 * 6 + 3 = 15, named "cell2_3".
    std::vector<UiNode> cells;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            cells.push_back(Ui::image({.id = "cell" + std::to_string(r) + "_" + std::to_string(c), .rect = UiRect::center({120, 120}),
                                       .color = kCell, .raycastTarget = false}));
    // Six cells of 120 with five gaps of 10 need 770, which fits the 780 that kCols * 130 gives.
    return frame("Mine", {900, 1000},
                 {Ui::grid({.id = "spawn", .rect = UiRect::center({kCols * 130.f, kRows * 130.f}, {0, -40}), .cellSize = {120, 120},
                            .spacing = {10, 10}, .align = TextAnchor::MiddleCenter, .columns = kCols, .children = std::move(cells)}),
                  UiPieces::closeButton()});
}

void bindMine(UiBindings& ui) {
    auto* popup = bindPopup<PopupMine>(ui);
    popup->rowCell = kRows;
    popup->colCell = kCols;
    popup->spawn = Ref<Transform>(ui.object("spawn").transform());
    // Uses the same loops and id pattern as mineSpec. A change to either must be made in both, or
    // the lookup by id fails to match.
    for (int r = 0; r < kRows; ++r) {
        CellMatrixRow row;
        for (int c = 0; c < kCols; ++c)
            row.listCol.emplace_back(ui.object("cell" + std::to_string(r) + "_" + std::to_string(c)).addComponent<CellMine>());
        popup->listRow.push_back(std::move(row));
    }
    ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
}

} // namespace

void registerPopupMineLook() { PopupLook::add<PopupMine>(mineSpec, bindMine); }

Popup* showPopupMine(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupMine>();
    return popup;
}

} // namespace Keldo
