#pragma once
#include "ZorvFoundation/Utility/SingletonBehaviour.h"

namespace Keldo {

// Marks an object that survives scene loads when its `isPersistence` flag is set.
class KeepAcrossScenes : public SingletonBehaviour<KeepAcrossScenes> {};

} // namespace Keldo
