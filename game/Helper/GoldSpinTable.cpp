/*
 * Builds the wheel's slots once, on the first call, and hands every caller a reference to that
 * same list.
 */
#include "Helper/GoldSpinTable.h"

namespace Keldo {

const std::vector<GoldSpinSlot>& GoldSpinTable::listSlot() {
    using T = RewardTypeInGame;
    static const std::vector<GoldSpinSlot> slots{{1, T::Hero},  {1, T::MagicCard}, {500, T::Gold}, {100, T::Diamond},
                                                 {1, T::Hero},  {1, T::MagicCard}, {1, T::Hero},   {1, T::MagicCard}};
    return slots;
}

} // namespace Keldo
