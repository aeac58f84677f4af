#pragma once
#include <vector>

#include "AssetData/EnumNames.h"
#include "Game/Core/BlockPuzzle.h"
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

#define KELDO_MINE_BLOCK_SHAPE_LIST(X) X(Square, 0) X(FourT, 1) X(FourL, 2)
KELDO_DATA_ENUM(MineBlockShape, KELDO_MINE_BLOCK_SHAPE_LIST)

struct CellMatrixRow {
    std::vector<Engine::Ref<CellMine>> listCol;
};

// The beginnings of a digging game: a grid whose cells know their place. Five treasure draws
// (a shape, a row, a column) are made when it is created and placed nowhere yet.
class PopupMine : public Popup {
public:
    KELDO_POPUP_CLASS(PopupMine)
    PopupMine() = default;

    static constexpr int COUNT_TREASURE = 5;

    int rowCell = 0, colCell = 0;
    std::vector<CellMatrixRow> listRow;
    Engine::Ref<Engine::Transform> spawn;

    void onCreate() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupMine(const PopupMine&) = default;
};

class CanvasGlobal;
Popup* showPopupMine(CanvasGlobal& canvas);

} // namespace Keldo
