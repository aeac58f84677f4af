#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Component.h"

namespace Keldo {

// Pieces of the grid mini-games: cells that know their place, mine cells, and treasure shapes
// made of cell offsets. DraggableBlock (its own file) is the pointer-driven block.

class Cell : public Engine::Component {
public:
    KELDO_CLONEABLE(Cell)
    Cell() = default;

    static constexpr float CELL_WIDTH = 0.98f;
    static constexpr float CELL_HEIGHT = 0.73f;

    // The cell's hit area for pointer rays.
    Engine::Ref<Engine::BoxCollider2D> raycastCollider;
    int row = 0, col = 0;

    void setData(int newRow, int newCol) {
        row = newRow;
        col = newCol;
    }
    // A grid turns its cells' hit areas on while a block is dragged over it.
    void checkToEnablebRaycast(bool isDraging) {
        if (Engine::BoxCollider2D* collider = raycastCollider.get()) collider->setEnabled(isDraging);
    }
    void remapReferences(const Engine::CloneMap& map) override { raycastCollider = map.map(raycastCollider); }

protected:
    Cell(const Cell&) = default;
};

class CellMine : public Engine::Component {
public:
    KELDO_CLONEABLE(CellMine)
    CellMine() = default;

    bool isEmpty = false;

    void setCoordinates(int newRow, int newCol) {
        row_ = newRow;
        col_ = newCol;
    }
    int row() const { return row_; }
    int col() const { return col_; }

protected:
    CellMine(const CellMine&) = default;

private:
    int row_ = 0, col_ = 0;
};

class CellShape : public Engine::Component {
public:
    KELDO_CLONEABLE(CellShape)
    CellShape() = default;

    // The cell's offset within its shape.
    Engine::Vec2 offset{};

protected:
    CellShape(const CellShape&) = default;
};

class ShapeTreasure : public Engine::Component {
public:
    KELDO_CLONEABLE(ShapeTreasure)
    ShapeTreasure() = default;

    std::vector<Engine::Ref<CellShape>> listCellShape;
    Engine::Vec3 anchorPosition{};

    void setData(const Engine::Transform* anchor) {
        if (anchor) anchorPosition = anchor->position();
    }
    void remapReferences(const Engine::CloneMap& map) override {
        for (auto& c : listCellShape) c = map.map(c);
    }

protected:
    ShapeTreasure(const ShapeTreasure&) = default;
};

} // namespace Keldo
