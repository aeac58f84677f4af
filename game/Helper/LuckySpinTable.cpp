/*
 * Holds the fixed wheel and derives a round's prizes from a copy of it, so the shared list keeps
 * its base amounts.
 */
#include "Helper/LuckySpinTable.h"

namespace Keldo {

const std::vector<LuckySpinItem>& LuckySpinTable::listLuckySpin() {
    using T = RewardTypeInGame;
    static const std::vector<LuckySpinItem> prizes{{25, T::Diamond}, {800, T::Gold},  {50, T::Diamond}, {1500, T::Gold},
                                                   {25, T::Diamond}, {800, T::Gold},  {50, T::Diamond}, {1500, T::Gold}};
    return prizes;
}

std::vector<LuckySpinItem> LuckySpinTable::getListLuckySpinByAmount(int round) {
    // Any round but 1 and 2, 0 included, takes factor 3: the 800 gold prize becomes 2400.
    const int factor = round == 1 ? 1 : round == 2 ? 2 : 3;
    std::vector<LuckySpinItem> list = listLuckySpin();
    for (LuckySpinItem& item : list) item.amount *= factor;
    return list;
}

int LuckySpinTable::getReachingState(int round) { return round == 1 ? 0 : round == 2 ? 1 : 2; }

} // namespace Keldo
