#pragma once
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"

namespace Keldo::Engine::Testing {

// Builds the registered template `name` headless and lists what is wrong with it; empty when
// nothing is. Every template must build without throwing. A UI template (UiCatalogue) is built
// under a design canvas, laid out for one frame, and must also carry ids, have every button
// bound, and keep every rectangle outside scroll contents on the screen's safe area. The
// built copy is destroyed before returning. Needs a live TestWorld.
std::vector<std::string> checkTemplate(TestWorld& world, const std::string& name);

} // namespace Keldo::Engine::Testing
