// Stored black-market offers JSON read back as the lobby reads them.
#include "Helper/BlackMarketPackageItem.h"
#include "Helper/BlackMarketStore.h"
#include "engine/store/PreferenceStore.h"
#include "tests/fuzz/FuzzSupport.h"

#include <stdexcept>

using namespace Keldo;

// Only std::invalid_argument counts as a proper refusal of bad input; another exception type
// escapes and ends the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::setUp();
    const std::string stored = Fuzz::text(data, size);
    try {
        const BlackMarketPackageCache cache = BlackMarketPackageCache::fromJson(stored);
        for (const BlackMarketPackageItem& offer : cache.listPackage) offer.toPackageItem();
        BlackMarketPackageCache::fromJson(cache.toJson());
    } catch (const std::invalid_argument&) {
    }
    // The raw text is stored even when parsing refused it, and the read sits outside the try, so
    // it has to cope with malformed JSON without throwing.
    Engine::PreferenceStore::setString(BlackMarketStore::kCacheKey, stored);
    BlackMarketStore::getListPackageFromCache();
    return 0;
}
