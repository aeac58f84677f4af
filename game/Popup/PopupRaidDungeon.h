#pragma once
#include <vector>

#include "Helper/DungeonProgress.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Utility/MinMax.h"

namespace Keldo::Engine {
class Text;
} // namespace Keldo::Engine

namespace Keldo {

class ButtonText;

// Sweeps a cleared dungeon: the player picks how many of its tickets to spend (never more than
// owned), pays them and receives a random amount in the per-ticket range times the count,
// credited by the reward list in the same store change as the payment. The count starts at 0 with
// each popup and stays where it was after a raid, clamped to the tickets left.
class PopupRaidDungeon : public Popup {
public:
    KELDO_POPUP_CLASS(PopupRaidDungeon)
    PopupRaidDungeon() = default;

    static constexpr const char* kRewardFormat = "{0} - {1} per ticket";
    static constexpr const char* kBestScoreFormat = "Best: stage {0}";
    static constexpr const char* kDescription = "Raid rewards";

    std::vector<Engine::Ref<Engine::GameObject>> listUiGoldDungeon, listUiSoulDungeon, listUiTimeDungeon;
    Engine::Ref<Engine::Text> textRewardAmount, textTicketAmount, bestScore;
    Engine::Ref<ButtonText> buttonRaid;

    DungeonType dungeonType = DungeonType::Gold;
    int ticketCount = 0;
    int ticketOwned = 0;
    MinMaxInt rewardRange;

    void setData(DungeonType dungeonType_);
    void refresh();
    void onClickButtonToUpdateTicket(int amount);
    void onClickButtonRaid();

    static int ownedTickets(DungeonType type);
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupRaidDungeon(const PopupRaidDungeon&) = default;

private:
    void raid();
};

class CanvasGlobal;
void showPopupRaidDungeon(CanvasGlobal& canvas, DungeonType dungeonType);

} // namespace Keldo
