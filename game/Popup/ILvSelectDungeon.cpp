/*
 * Lets the player browse a dungeon's stages and start or raid them. showStage is the centre: it
 * stores the chosen stage in info, which the arrow, enter and raid-dialog paths build on, and sets
 * which buttons are visible. Entering goes through a ticket check, then a choice dialog if the
 * stage is already cleared, and ends in enter(), which starts the session and closes the stage
 * popup.
 */
#include "Popup/ILvSelectDungeon.h"

#include <algorithm>

#include "Helper/BattleSession.h"
#include "Popup/DialogPopups.h"
#include "Popup/PlainPopups.h"
#include "Popup/PopupRaidDungeon.h"
#include "Popup/PopupSelectStageV2.h"
#include "Popup/PanelSelectStageV2.h"
#include "ZorvFoundation/Ui/ButtonText.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

// Stages are numbered across the dungeon's maps, so maps of 10 and 5 stages give 15.
int ILvSelectDungeon::stageCount(DungeonType type) {
    int count = 0;
    for (const DungeonMapSize& map : DungeonProgress::listMap(type)) count += map.stageCount;
    return count;
}

void ILvSelectDungeon::onStart() {
    if (Text* text = textName.get()) text->setText(DungeonProgress::getDungeonName(dungeonType));
    // The cleared count doubles as the zero-based index of the next stage: with 3 cleared, index 3
    // opens and is shown as number 4. When all are cleared, showStage clamps to the last one.
    showStage(DungeonProgress::getMaxClearedStage(dungeonType));
}

void ILvSelectDungeon::showStage(int index) {
    const int count = stageCount(dungeonType);
    const int cleared = DungeonProgress::getMaxClearedStage(dungeonType);
    // The inner max keeps the upper bound at 0 for a dungeon without stages; std::clamp requires
    // that it is not below the lower bound.
    index = std::clamp(index, 0, std::max(0, count - 1));
    info = DungeonProgress::getStageInfo(dungeonType, index);
    if (GameObject* b = buttonPrevStage.get()) b->setActive(index > 0);
    // With 15 stages and 3 cleared, the button shows on indexes 0 to 2 and hides on 3, the first
    // uncleared stage. The clamp above does not apply this limit, so a direct showStage call can
    // go further.
    if (GameObject* b = buttonNextStage.get()) b->setActive(index < cleared && index < count - 1);
    if (Text* text = textStage.get()) text->setText(StringUtils::FormatString(PanelSelectStageV2::kStageFormat, index + 1));
    if (ButtonText* b = buttonRaid.get()) b->gameObject()->setActive(cleared > 0);
}

void ILvSelectDungeon::onClickButtonPrevStage() { showStage(info.stageIndex - 1); }
void ILvSelectDungeon::onClickButtonNextStage() { showStage(info.stageIndex + 1); }

void ILvSelectDungeon::onClickButtonEnter() {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas) return;
    if (PopupRaidDungeon::ownedTickets(dungeonType) <= 0) {
        showPopupGetDungeonTicket(*canvas);
        return;
    }
    if (DungeonProgress::getClearedState(dungeonType, info.stageIndex) == TriState::State3) {
        // The type is copied and the card held by Ref, because the dialog's buttons may be pressed
        // after this card is gone. Raiding needs just the type; playing needs the living card.
        const DungeonType type = dungeonType;
        Ref<ILvSelectDungeon> self(this);
        if (DialogListener* dialog = showDialogTwoButton(*canvas, kClearedTitle, kClearedContent, kClearedRaid, kClearedPlay)) {
            dialog->setActionOnLeftButtonClick([type] {
                if (CanvasGlobal* c = CanvasGlobal::instance()) showPopupRaidDungeon(*c, type);
            });
            dialog->setActionOnRightButtonClick([self] {
                if (ILvSelectDungeon* card = self.get()) card->enter();
            });
        }
        return;
    }
    enter();
}

void ILvSelectDungeon::enter() {
    // A refused entry (no ticket, no stage data) leaves the card usable.
    if (!Popup::canGrant(this) || !BattleSession::checkToEnterGameDungeon(info)) return;
    // Taken after both checks pass, and canGrant is asked first, so a card that may not grant
    // never reaches the session check.
    Popup::takeGrant(this);
    if (PopupSelectStageV2* popup = PopupSelectStageV2::instance()) popup->close();
}

void ILvSelectDungeon::onClickButtonRaid() {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas) return;
    // Checked here as well as in showStage, so a press with no stage cleared gets a toast instead
    // of the raid popup.
    if (DungeonProgress::getMaxClearedStage(dungeonType) > 0)
        showPopupRaidDungeon(*canvas, dungeonType);
    else
        canvas->showToast(kNoClearedText, kToastSeconds);
}

void ILvSelectDungeon::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    buttonNextStage = map.map(buttonNextStage);
    buttonPrevStage = map.map(buttonPrevStage);
    textStage = map.map(textStage);
    textName = map.map(textName);
    buttonRaid = map.map(buttonRaid);
    buttonEnter = map.map(buttonEnter);
}

} // namespace Keldo
