#include "Popup/PopupRaidDungeon.h"

namespace Keldo {

void PopupRaidDungeon::setData(DungeonType dungeonType_) {
    dungeonType = dungeonType_;
}
} // namespace Keldo
