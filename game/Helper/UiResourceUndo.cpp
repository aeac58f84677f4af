#include "Helper/UiResourceUndo.h"

#include "Helper/ResourceUndo.h"

namespace Keldo {

int UiResourceUndo::getValue() const { return ResourceUndo::value(); }

} // namespace Keldo
