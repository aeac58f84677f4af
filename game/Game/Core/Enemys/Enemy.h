#pragma once
#include "Game/Core/Character.h"

namespace Keldo {

// An enemy fighter; the fights fill it in.
class Enemy : public Character {
public:
    KELDO_CLONEABLE(Enemy)
    Enemy() = default;

protected:
    Enemy(const Enemy&) = default;
};

} // namespace Keldo
