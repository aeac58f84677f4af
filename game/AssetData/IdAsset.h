#pragma once

namespace Keldo {

// Base of every asset that carries an identifier, unique within its asset class.
struct IdAsset {
    int id = 0;
};

} // namespace Keldo
