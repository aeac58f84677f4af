/*
 * Times string formatting, a preference write with its save to disk, and an int array stored and
 * read back in memory. The two store benchmarks open the store before their loop and close it
 * afterwards, so neither step is part of the measured time.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "ZorvFoundation/Utility/PrefsArrays.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/store/PreferenceStore.h"

using namespace Keldo;

namespace {

void BM_FormatString(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(StringUtils::FormatString("{0} x{1:0.#} ({2:P0}) {3,6:N0}", "Atk", 1.25f, 0.15, 123456));
    }
}
BENCHMARK(BM_FormatString);

// A helper's write and save, as every change of player data does, on a file with WAL.
void BM_StoreSetAndSave(benchmark::State& state) {
    auto folder = std::filesystem::temp_directory_path() / "keldo-bench-store";
    std::filesystem::create_directories(folder);
    Engine::openStores(folder.string());
    int i = 0;
    for (auto _ : state) {
        // The key repeats every 64 writes while the value keeps changing: i = 64 rewrites
        // bench_key_0 with 64, so the store stops growing.
        Engine::PreferenceStore::setInt("bench_key_" + std::to_string(i % 64), i);
        ++i;
        Engine::PreferenceStore::save();
    }
    // Closed first, so the store is done with the folder before it is deleted.
    Engine::closeStores();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreSetAndSave);

void BM_IntArrayRoundTrip(benchmark::State& state) {
    Engine::PreferenceStore::openInMemory();
    std::vector<int> values(size_t(state.range(0)));
    for (size_t i = 0; i < values.size(); ++i) values[i] = int(i * 7);
    for (auto _ : state) {
        PrefsArrays::SetIntArray("bench_array", values);
        benchmark::DoNotOptimize(PrefsArrays::GetIntArray("bench_array"));
    }
    Engine::PreferenceStore::close();
}
BENCHMARK(BM_IntArrayRoundTrip)->Arg(20)->Arg(500);

} // namespace
