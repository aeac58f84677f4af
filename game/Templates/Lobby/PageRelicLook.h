#pragma once
#include "engine/ui/UiSpec.h"

namespace Keldo {

// The relic page's content: the equipped slots, the selected relic's panel and the list of relics.
Engine::UiNode relicPageContent();
void bindRelicPage(Engine::UiBindings& ui);
// The list's cell.
void registerRelicPageTemplates();

} // namespace Keldo
