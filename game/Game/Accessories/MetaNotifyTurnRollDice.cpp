/*
 * Turns a roll event into one of two banner texts; a null player counts as the other one.
 */
#include "Game/Accessories/MetaNotifyTurnRollDice.h"

#include "Game/Core/Player.h"

namespace Keldo {

void MetaNotifyTurnRollDice::OnEvent(OnPlayerRollDice record) {
    if (showNotice) showNotice(record.player && record.player->isMain() ? "Your turn: roll the die" : "The other player rolls");
}

} // namespace Keldo
