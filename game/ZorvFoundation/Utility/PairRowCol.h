#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Assert.h"

namespace Keldo {

// A cell of a grid by row and column.
struct PairRowCol {
    int32_t row = 0;
    int32_t col = 0;

    PairRowCol() = default;
    PairRowCol(int32_t row_, int32_t col_) : row(row_), col(col_) {}

    PairRowCol& set(int32_t row_, int32_t col_) {
        row = row_;
        col = col_;
        return *this;
    }
    // The cell of a row-major index in rows of sizeX cells (division truncating toward zero).
    // Raises AssertionFailure for a row length of 0 or less.
    static PairRowCol fromMatrixIndex(int32_t index, int32_t sizeX) {
        KELDO_ASSERT(sizeX > 0, "a grid row holds at least one cell");
        return {index / sizeX, index % sizeX};
    }

    std::string ToString() const { return "(" + std::to_string(row) + ", " + std::to_string(col) + ")"; }

    bool operator==(const PairRowCol&) const = default;
};

} // namespace Keldo
