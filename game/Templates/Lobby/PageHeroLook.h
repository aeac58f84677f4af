#pragma once
#include "engine/ui/UiSpec.h"

namespace Keldo {

// The hero page's content: the title count, the two tabs, the element filter and sorts, the
// grid of hero cards and the hero list over it.
Engine::UiNode heroPageContent();
void bindHeroPage(Engine::UiBindings& ui);
// The grid's card and the list's row.
void registerHeroPageTemplates();

} // namespace Keldo
