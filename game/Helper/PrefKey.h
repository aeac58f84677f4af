#pragma once
#include "Helper/PrefKeyFamily.h"

#include <string>
#include <vector>

namespace Keldo {

// A store key built from a family (or a text) and suffix keys, so that two stores of one kind
// never collide: family + kSeparator + each suffix's key in order, nothing between suffixes.
// Built once (constructor, then at most one init) and then only read.
class PrefKey {
public:
    static constexpr const char* kSeparator = "_";

    explicit PrefKey(PrefKeyFamily family);
    explicit PrefKey(std::string text);

    void init(const std::vector<PrefKey>& suffixKeys);
    // The given keys in order followed by this one; `keys` is not changed.
    std::vector<PrefKey> addTo(const std::vector<PrefKey>& keys) const;
    const std::string& ToString() const { return key; }

    std::string key;
};

} // namespace Keldo
