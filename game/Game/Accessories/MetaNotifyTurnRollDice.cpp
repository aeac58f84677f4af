#include "Game/Accessories/MetaNotifyTurnRollDice.h"

#include "Game/Core/Player.h"
#include "engine/ui/Text.h"

namespace Keldo {

void MetaNotifyTurnRollDice::OnEvent(OnPlayerRollDice record) {
    Engine::Text* text = noticePanel.get();
    if (!text) return;
    text->setText(record.player && record.player->isMain() ? "Your turn: roll the die" : "The other player rolls");
}

} // namespace Keldo
