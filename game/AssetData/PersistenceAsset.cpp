#include "AssetData/PersistenceAsset.h"

#include "AssetData/DataLoader.h"

namespace Keldo {

namespace {
std::unique_ptr<PersistenceAsset>& installed() {
    static std::unique_ptr<PersistenceAsset> registry;
    return registry;
}
} // namespace

PersistenceAsset& PersistenceAsset::instance() {
    auto& registry = installed();
    if (!registry) registry = load(defaultFolder());
    return *registry;
}

void PersistenceAsset::install(std::unique_ptr<PersistenceAsset> registry) { installed() = std::move(registry); }

std::unique_ptr<PersistenceAsset> PersistenceAsset::load(const std::string& folder) { return DataLoader(folder).load(); }

std::string PersistenceAsset::defaultFolder() { return KELDO_SOURCE_DIR "/data"; }

} // namespace Keldo
