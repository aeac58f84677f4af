#include <gtest/gtest.h>

#include "Templates/GameScenes.h"
#include "engine/scene/Templates.h"
#include "engine/testing/TemplateCatalogueCheck.h"

namespace Keldo {
namespace {

// Every template the game registers builds headless; UI templates also bind and fit the screen.
TEST(GameCatalogue, EveryRegisteredTemplateBuilds) {
    registerGameScenes();
    const std::vector<std::string> names = Engine::Templates::names();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Engine::Testing::TestWorld world;
        std::vector<std::string> problems = Engine::Testing::checkTemplate(world, name);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    }
}

} // namespace
} // namespace Keldo
