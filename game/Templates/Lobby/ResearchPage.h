#pragma once
#include "engine/ui/UiSpec.h"

namespace Keldo {

// The research page's content: the tab bar, the ability tree with its detail panel and counters,
// and the second tab's group. Its ids sit under the page's own panel.
Engine::UiNode researchPageContent();
// Wires the content built from researchPageContent (the page object carries PageResearch).
void bindResearchPage(Engine::UiBindings& ui);

} // namespace Keldo
