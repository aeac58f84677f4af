#pragma once
#include <cstdint>

#include "engine/scene/Component.h"

namespace Keldo {

enum class FacingSide : int32_t { Left = 0, Right = 1 };
enum class SiblingReorder : int32_t { None = 0, FirstSibling = 1, LastSibling = 2 };

// A facing setting carried by a template: the side, where the object goes among its siblings
// and the sorting order it takes. Nothing in the fights applies it yet.
struct FacingOrder {
    FacingSide faceDirection = FacingSide::Right;
    SiblingReorder reorder = SiblingReorder::None;
    bool resetSortingGroupOrder = false;
    int newSortingOrder = 0;
};

class FacingCollider : public Engine::Component {
public:
    KELDO_CLONEABLE(FacingCollider)
    FacingCollider() = default;
    FacingOrder facingOrder;

protected:
    FacingCollider(const FacingCollider&) = default;
};

} // namespace Keldo
