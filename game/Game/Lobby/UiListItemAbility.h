#pragma once
#include "AssetData/BuffFormation.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"

#include <vector>

namespace Keldo {

// One ability of the research page; its index in the page's list is its id.
struct AbilityHolder {
    int id = 0;
    int ringIndex = 0;
    BuffFormation buffFormation;

    // Marks the ability learned and refreshes the live page; the caller has paid its prices.
    void learnAbility() const;
};

// The research page's ability list, reached through its live copy (`instance()`) or, when none
// is live, through its template.
class UiListItemAbility : public SingletonBehaviour<UiListItemAbility> {
public:
    KELDO_CLONEABLE(UiListItemAbility)

    static constexpr const char* className = "UiListItemAbility";

    std::vector<AbilityHolder> listHolder;

    // Appends an ability with the next id.
    AbilityHolder& addAbility(int ringIndex, const BuffFormation& buffFormation);
    void refresh() {}
};

} // namespace Keldo
