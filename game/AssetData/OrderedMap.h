#pragma once
#include <utility>
#include <vector>

namespace Keldo {

// A data map whose entries enumerate in authored order. Keys are unique (checked at load);
// lookups walk the entries, which is fine for the few entries a data map holds.
template <typename K, typename V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    std::vector<Entry> entries;

    // The value of the key; nullptr when absent.
    const V* find(const K& key) const {
        for (const auto& entry : entries)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    bool contains(const K& key) const { return find(key) != nullptr; }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
};

} // namespace Keldo
