/*
 * Runs the data check as a row of passes that print one line per fault to out: the tables through
 * DataLoader, the timed reward rows, the required records, the sprites and the folder's rules. The
 * passes do not stop each other, except that the required records are looked up only when the
 * tables loaded without a fault. Each pass keeps its result in its own variable, and the end
 * combines them into a verdict line and the return code.
 */
#include "AssetData/DataCheck.h"

#include <vector>

#include "AssetData/DataLoader.h"
#include "AssetData/SpriteCheck.h"
#include "AssetData/DataRules.h"
#include "Helper/TimedRewardRows.h"

namespace Keldo {

namespace {
constexpr int kHeroCount = 20;
constexpr int kStageCount = 6;
// The dungeons' stages as the dungeon progress numbers them: first id and count of each dungeon.
struct DungeonStages {
    const char* name;
    int firstId, count;
};
// firstId counts as the first stage: the Gold Dungeon covers stages 1001 to 1010, the Time Dungeon
// just 3001.
constexpr DungeonStages kDungeonStages[] = {{"Gold Dungeon", 1001, 10}, {"Soul Dungeon", 2001, 10}, {"Time Dungeon", 3001, 1}};
} // namespace

int checkGameData(const std::string& folder, std::ostream& out) {
    std::vector<DataError> errors;
    const auto registry = DataLoader(folder).loadCollecting(errors);
    for (const auto& error : errors) out << error.what() << '\n';
    bool rowsSound = true;
    try {
        // This reader reports a fault by throwing, so the pass prints one line at most.
        readTimedRewardRows(folder);
    } catch (const DataError& e) {
        out << e.what() << '\n';
        rowsSound = false;
    }

    std::vector<std::string> missing;
    // A table with faults stays empty in the registry, so one bad hero would otherwise add twenty
    // lines about missing heroes.
    if (errors.empty()) {
        for (int id = 1; id <= kHeroCount; ++id) {
            bool found = false;
            for (const auto& hero : registry->listHero) found = found || hero.id == id;
            if (!found) missing.push_back("heroes.json: no hero with id " + std::to_string(id));
        }
        for (int id = 1; id <= kStageCount; ++id) {
            if (!registry->getStageAsset(id)) missing.push_back("stages/: no stages/" + std::to_string(id) + ".json");
            if (!registry->getLevelAsset(id)) missing.push_back("levels/: no levels/" + std::to_string(id) + ".json");
        }
        // A dungeon entry pays its ticket for the board of its stage: each stage it can show needs its data.
        for (const DungeonStages& dungeon : kDungeonStages)
            for (int index = 0; index < dungeon.count; ++index) {
                const int id = dungeon.firstId + index;
                if (!registry->getStageAsset(id))
                    missing.push_back("stages/: no stages/" + std::to_string(id) + ".json (" + dungeon.name + " stage " +
                                      std::to_string(index + 1) + ")");
            }
    }
    for (const auto& line : missing) out << line << '\n';
    const std::vector<std::string> pictures = checkSprites(folder);
    for (const auto& line : pictures) out << line << '\n';
    const std::vector<DataError> ruleFaults = checkDataRules(folder);
    for (const auto& fault : ruleFaults) out << fault.what() << '\n';

    const bool sound = errors.empty() && missing.empty() && rowsSound && pictures.empty() && ruleFaults.empty();
    out << (sound ? "game data ok: " + folder : "game data has faults: " + folder) << '\n';
    return sound ? 0 : 1;
}

} // namespace Keldo
