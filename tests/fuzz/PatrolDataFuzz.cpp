// Stored patrol-reward JSON read back by the patrol accrual, as after any stretch of patrol.
#include "AssetData/PersistenceAsset.h"
#include "Helper/GameConstants.h"
#include "Helper/PatrolRewardData.h"
#include "Helper/PatrolRewards.h"
#include "engine/store/PreferenceStore.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace Keldo;

namespace {
void installHeroes() {
    auto registry = std::make_unique<PersistenceAsset>();
    for (int id = 1; id <= 12; ++id) {
        HeroAsset hero;
        hero.id = id;
        hero.grade = Grade((id - 1) % 4 + 1);
        registry->listHero.push_back(hero);
    }
    PersistenceAsset::install(std::move(registry));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool installed = (installHeroes(), true);
    (void)installed;
    Fuzz::setUp();
    if (size == 0) return 0;
    // The first byte picks how long ago the last claim was, up to a day.
    const Engine::DateTime now(2026, 6, 15, 10, 0, 0);
    Fuzz::deviceTime() = now;
    Engine::PreferenceStore::setString(PatrolRewards::kFreeClaimKey,
                                       GameConstants::fixedCulture().formatDateTime(now.addSeconds(-double(data[0]) * 340.0)));
    const std::string stored = Fuzz::text(data + 1, size - 1);
    PatrolRewards::savePatrolRewardOverTimeData(stored);
    PatrolRewards::buildListPackageRewardOverTime();
    try {
        PatrolRewardData::fromJson(stored);
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
