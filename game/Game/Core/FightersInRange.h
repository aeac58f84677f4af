#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

namespace Keldo::FightersInRange {

// A fighter's list of opponents inside its attack range, shared by heroes and enemies: each
// opponent once, gone ones dropped as they are met.

template <typename T> void add(std::vector<Engine::Ref<T>>& list, T* fighter) {
    for (const auto& f : list)
        if (f.get() == fighter) return;
    list.emplace_back(fighter);
}

template <typename T> void remove(std::vector<Engine::Ref<T>>& list, const T* fighter) {
    std::erase_if(list, [&](const Engine::Ref<T>& f) { return f.get() == fighter; });
}

// For a death: the fallen one and any gone ones leave the list.
template <typename T> void removeFallen(std::vector<Engine::Ref<T>>& list, const T* fighter) {
    std::erase_if(list, [&](const Engine::Ref<T>& f) { return !f || f.get() == fighter; });
}

// The one furthest along x among those present that `keep` accepts; the rest are dropped.
template <typename T, typename Keep> T* largestX(std::vector<Engine::Ref<T>>& list, Keep keep) {
    std::erase_if(list, [&](const Engine::Ref<T>& f) { return !f || !keep(*f); });
    if (list.empty()) return nullptr;
    // A stable insertion sort: in place, where std::stable_sort takes a buffer on every call, and
    // the lists hold a few fighters.
    auto x = [](const Engine::Ref<T>& f) { return f->gameObject()->transform()->position().x; };
    for (size_t i = 1; i < list.size(); ++i)
        for (size_t j = i; j > 0 && x(list[j]) < x(list[j - 1]); --j) std::swap(list[j], list[j - 1]);
    return list.back().get();
}

} // namespace Keldo::FightersInRange
