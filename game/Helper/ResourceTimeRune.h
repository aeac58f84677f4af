#pragma once
#include "Helper/ResourceRedBean.h"

namespace Keldo {

// Time runes and red beans are one counter; see ResourceRedBean.
using ResourceTimeRune = ResourceRedBean;

} // namespace Keldo
