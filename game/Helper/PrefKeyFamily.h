#pragma once
#include <string_view>

namespace Keldo {

// Member names become store key text, so they are part of the stored format.
#define KELDO_PREF_KEY_FAMILIES(X) \
    X(None, 0)                     \
    X(CurrentPick, 1)              \
    X(LevelHelper, 2)              \
    X(ReservedCard, 3)             \
    X(ResourceHelper, 4)           \
    X(HeroHelper, 5)               \
    X(FormationHelper, 6)          \
    X(RelicHelper, 7)              \
    X(TowerHelper, 8)              \
    X(DungeonClearedWave, 9)       \
    X(DifficultyClearedWave, 10)   \
    X(HeroSkin, 11)                \
    X(EquipmentHelper, 12)         \
    X(StageHelper, 13)

enum class PrefKeyFamily : int {
#define KELDO_PREF_KEY_FAMILY_VALUE(name, value) name = value,
    KELDO_PREF_KEY_FAMILIES(KELDO_PREF_KEY_FAMILY_VALUE)
#undef KELDO_PREF_KEY_FAMILY_VALUE
};

// The member's name; empty for a value that names no member.
constexpr std::string_view prefKeyFamilyName(PrefKeyFamily family) {
    switch (family) {
#define KELDO_PREF_KEY_FAMILY_NAME(name, value) \
    case PrefKeyFamily::name: return #name;
        KELDO_PREF_KEY_FAMILIES(KELDO_PREF_KEY_FAMILY_NAME)
#undef KELDO_PREF_KEY_FAMILY_NAME
    }
    return {};
}

} // namespace Keldo
