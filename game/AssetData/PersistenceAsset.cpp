/*
 * Holds the game's single data registry, loaded on first use or installed from outside, and picks
 * synergy buffs by hero count.
 */
#include "AssetData/PersistenceAsset.h"

#include "AssetData/DataLoader.h"
#include "engine/core/Application.h"

namespace Keldo {

namespace {
std::unique_ptr<PersistenceAsset>& installed() {
    static std::unique_ptr<PersistenceAsset> registry;
    return registry;
}

// With keys 2, 4, 6 and five heroes, 2 and then 4 are taken and 6 ends the walk, so the result is
// 4's buffs; one hero gives nullptr. Keys must be authored in ascending order for this to work.
const ListBuffFormation* tierFor(const BuffFormationAsset* table, int heroCount) {
    if (!table) return nullptr;
    const ListBuffFormation* tier = nullptr;
    for (const auto& [threshold, buffs] : table->mapBuffFormation) {
        if (threshold > heroCount) break;
        tier = &buffs;
    }
    return tier;
}
} // namespace

const ListBuffFormation* PersistenceAsset::getSynergyElemental(ElementType elemental, int heroCount) const {
    for (const BuffFormationAsset& table : listBuffFormationAsset)
        if (table.isBuffElemental && table.elemental == elemental) return tierFor(&table, heroCount);
    return nullptr;
}

const ListBuffFormation* PersistenceAsset::getSynergyProfession(Profession profession, int heroCount) const {
    for (const BuffFormationAsset& table : listBuffFormationAsset)
        if (!table.isBuffElemental && table.profession == profession) return tierFor(&table, heroCount);
    return nullptr;
}

PersistenceAsset& PersistenceAsset::instance() {
    auto& registry = installed();
    // If load throws, the slot stays empty and the next call tries again.
    if (!registry) registry = load(defaultFolder());
    return *registry;
}

// Destroys the registry held before, so references and asset pointers taken from it become
// invalid.
void PersistenceAsset::install(std::unique_ptr<PersistenceAsset> registry) { installed() = std::move(registry); }

std::unique_ptr<PersistenceAsset> PersistenceAsset::load(const std::string& folder) { return DataLoader(folder).load(); }

std::string PersistenceAsset::defaultFolder() { return Engine::Application::gameDataPath(); }

} // namespace Keldo
