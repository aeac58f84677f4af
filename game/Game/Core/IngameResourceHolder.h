#pragma once
#include "ZorvFoundation/Utility/SingletonBehaviour.h"

#include <string>
#include <vector>

namespace Keldo {

// The run's resource holder on the board scene. `rootName` lists the board's top-level objects
// that the fight set-up hides and the return from the fight shows again (empty: all of them).
class IngameResourceHolder : public SingletonBehaviour<IngameResourceHolder> {
public:
    KELDO_CLONEABLE(IngameResourceHolder)
    IngameResourceHolder() = default;

    std::vector<std::string> rootName;

protected:
    IngameResourceHolder(const IngameResourceHolder&) = default;
};

} // namespace Keldo
