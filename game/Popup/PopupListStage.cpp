/*
 * Builds the stage picker and runs it from first frame to destruction. onStart hooks the
 * carousel's events and takes the player's progress from StageProgress; every finished scroll then
 * comes back through onScrollEnd, the one place that moves selectedIndex afterwards and switches
 * the title, the lock message and the Select button. The arrows only ask the carousel to scroll,
 * while Select writes the choice to StageProgress and announces it on the EventBus. listSpec and
 * bindList supply the widgets, tied together by id strings that must match.
 */
#include "Popup/PopupListStage.h"

#include "Game/Lobby/ItemStageInfo.h"
#include "Game/Lobby/ScrollIntListStageCtrl.h"
#include "Helper/StageProgress.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollView.h"

namespace Keldo {

using namespace Engine;

void PopupListStage::onStart() {
    Popup::onStart();
    ScrollIntListStageCtrl* carousel = scrollRect.get();
    if (!carousel) return;
    carousel->Speed = 1.f;
    carousel->mScrollChild = scrollChild;
    // The handlers hold a Ref and test it on each call, so an event arriving after the popup is
    // gone does nothing.
    Ref<PopupListStage> self(this);
    carousel->OnUpdateOne = [self](int index, ItemStageInfo* card) {
        // The flag means locked: with reachedStageIndex 2, cards 0 to 2 get false and card 3 gets
        // true.
        if (PopupListStage* popup = self.get(); popup && card) card->setStage(index, index > popup->reachedStageIndex);
    };
    // A drag hides the title by scaling it to zero, leaving its object active; onScrollEnd scales
    // it back.
    carousel->OnBeginDragEvent = [self] {
        if (PopupListStage* popup = self.get())
            if (Transform* t = popup->groupTitle.get()) t->setLocalScale({0, 0, 1});
    };
    carousel->OnScrollEnd = [self](int index, ItemStageInfo*) {
        if (PopupListStage* popup = self.get()) popup->onScrollEnd(index);
    };
    if (Transform* t = groupTitle.get()) t->setLocalScale({1, 1, 1});
    // Both values are set before Init, so a card filled during Init is already compared with the
    // real reached index.
    stageCount = StageProgress::kPlayableStageCount;
    reachedStageIndex = StageProgress::reachedIndex();
    carousel->Init(cardTemplate.get(), stageCount);
    // Set by hand so that the arrows and Select have a valid index even before the first scroll
    // has ended.
    selectedIndex = StageProgress::currentStageIndex();
    carousel->GotoInt(selectedIndex, false);
}

// Indexes count from 0. With 6 stages, 2 reached and 1 current, page 1 shows as open without
// Select, page 2 offers Select, and page 3 is locked, reading "Stage 4" and "Clear stage 3 to
// unlock".
void PopupListStage::onScrollEnd(int index) {
    if (Transform* t = groupTitle.get()) t->setLocalScale({1, 1, 1});
    selectedIndex = index;
    ItemNode* unlock = nodeUnlock.get();
    ItemNode* select = nodeSelect.get();
    // The carousel is unrestricted, so an index past the last stage is handled too: neither the
    // open nor the locked side is shown.
    if (index >= stageCount) {
        if (unlock) unlock->setInactive();
        if (select) select->setPositive(false);
    } else if (index > reachedStageIndex) {
        if (unlock) unlock->setPositive(false);
        // A locked stage never offers Select: choosing it would let Play pay for a stage not open.
        if (select) select->setPositive(false);
        // The 0-based index of a locked stage equals the 1-based number of the stage before it, so
        // it goes in without + 1.
        if (Text* text = textLocked.get()) text->setText(StringUtils::FormatString(kLockedFormat, index));
    } else {
        if (unlock) unlock->setPositive(true);
        if (select) select->setPositive(index != StageProgress::currentStageIndex());
    }
    if (Text* text = textTitle.get()) text->setText(StringUtils::FormatString(kTitleFormat, index + 1));
}

void PopupListStage::onClickButtonSelect() {
    // Repeats the lock and range checks whatever the button shows, and ignores a click once the
    // popup is closing.
    if (selectedIndex > reachedStageIndex || selectedIndex >= stageCount || isClosing()) return;
    StageProgress::setCurrentSelected(selectedIndex);
    // Sent after the new stage is stored, so a listener that asks StageProgress gets the new
    // choice.
    EventBus::TriggerEvent(SelectingStageChangedEvent{});
    close();
}

// selectedIndex changes only when the scroll ends, so a second press during the scroll aims at the
// same page again.
void PopupListStage::onClickButtonPrev() {
    if (ScrollIntListStageCtrl* c = scrollRect.get(); c && selectedIndex > 0) c->GotoInt(selectedIndex - 1, true);
}

void PopupListStage::onClickButtonNext() {
    if (ScrollIntListStageCtrl* c = scrollRect.get(); c && selectedIndex < stageCount - 1) c->GotoInt(selectedIndex + 1, true);
}

// The carousel is released only at Closed, so its cards last through the closing animation.
void PopupListStage::onPopupAction(PopupAction action) {
    if (action == PopupAction::Closed)
        if (ScrollIntListStageCtrl* c = scrollRect.get()) c->DeInit();
}

void PopupListStage::finishHide() { Keldo::Engine::destroy(gameObject()); }

// A copied popup starts with Refs to the objects of its source; each is swapped here for its
// counterpart in the copy. A new Ref field needs its own line, or the copy would drive the
// source's widgets.
void PopupListStage::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    groupTitle = map.map(groupTitle);
    nodeSelect = map.map(nodeSelect);
    nodeUnlock = map.map(nodeUnlock);
    scrollChild = map.map(scrollChild);
    scrollRect = map.map(scrollRect);
    textLocked = map.map(textLocked);
    textTitle = map.map(textTitle);
    cardTemplate = map.map(cardTemplate);
}

namespace {

using namespace Keldo::PopupLook;

// "unlocked" and "locked" share one spot because only one of them shows at a time. "card" starts
// inactive, being just the pattern the carousel's cards are made from.
UiNode listSpec() {
    return frame(
        "Stages", {1000, 1300},
        {Ui::panel({.id = "groupTitle", .rect = UiRect::center({800, 90}, {0, 430}),
                    .children = {label("textTitle", "", UiRect::fill(0), "heading", 60)}}),
         Ui::image({.id = "carousel", .rect = UiRect::center({900, 520}, {0, 60}), .color = Color::rgba8(0, 0, 0, 1),
                    .children = {Ui::panel({.id = "content", .rect = {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}},
                                            .children = {Ui::panel({.id = "items", .rect = {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}}})}}),
                                 Ui::image({.id = "card", .rect = UiRect::at({0, 0.5f}, {0, 0}, {360, 460}), .active = false, .color = kCell,
                                            .children = {Ui::panel({.id = "cardIsland", .rect = UiRect::center({300, 300}, {0, 40})}),
                                                         label("cardRounds", "", UiRect::at({0.5f, 0}, {0, 20}, {340, 60}), "body", 36),
                                                         Ui::image({.id = "cardLock", .rect = UiRect::center({140, 140}, {0, 40}), .active = false,
                                                                    .color = Color::rgba8(0, 0, 0, 160),
                                                                    .children = {label("cardLockText", "Locked", UiRect::fill(0), "heading", 34)}})}})}}),
         button("prev", "<", UiRect::center({110, 110}, {-420, 60}), "secondary"),
         button("next", ">", UiRect::center({110, 110}, {420, 60}), "secondary"),
         Ui::panel({.id = "unlocked", .rect = UiRect::center({600, 140}, {0, -340}),
                    .children = {button("buttonSelect", "Select", UiRect::center({400, 130})),
                                 Ui::panel({.id = "selectHidden", .rect = UiRect::center({10, 10})})}}),
         Ui::panel({.id = "locked", .rect = UiRect::center({800, 140}, {0, -340}),
                    .children = {label("textLocked", "", UiRect::fill(0), "heading", 44)}}),
         UiPieces::closeButton()});
}

void bindList(UiBindings& ui) {
    auto* popup = bindPopup<PopupListStage>(ui);
    popup->groupTitle = Ref<Transform>(ui.object("groupTitle").transform());
    popup->textTitle = ref<Text>(ui, "textTitle");
    popup->textLocked = ref<Text>(ui, "textLocked");
    // Two nested switches: the outer picks the open or locked side, the inner shows or hides
    // Select within the open side. "selectHidden" is an empty panel, so the inner negative state
    // simply shows nothing.
    popup->nodeUnlock = Ref<ItemNode>(itemNode(ui, "unlocked", "locked"));
    popup->nodeSelect = Ref<ItemNode>(itemNode(ui, "buttonSelect", "selectHidden"));
    auto* card = ui.object("card").addComponent<ItemStageInfo>();
    card->textContent = ref<Text>(ui, "cardRounds");
    card->islandContainer = Ref<Transform>(ui.object("cardIsland").transform());
    card->markerLocked = Ref<GameObject>(&ui.object("cardLock"));
    popup->cardTemplate = Ref<ItemStageInfo>(card);
    auto* carousel = ui.object("carousel").addComponent<ScrollIntListStageCtrl>();
    carousel->horizontal = true;
    carousel->vertical = false;
    carousel->movementType = ScrollView::MovementType::Unrestricted;
    // "content" is what the scroll view moves; "items", inside it, is handed over in onStart as
    // mScrollChild.
    carousel->setContent(RectTransform::of(ui.object("content").transform()));
    popup->scrollRect = Ref<ScrollIntListStageCtrl>(carousel);
    popup->scrollChild = Ref<RectTransform>(RectTransform::of(ui.object("items").transform()));
    ui.onClick("buttonSelect", popup, &PopupListStage::onClickButtonSelect);
    ui.onClick("prev", popup, &PopupListStage::onClickButtonPrev);
    ui.onClick("next", popup, &PopupListStage::onClickButtonNext);
    ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
}

} // namespace

void registerPopupListStageLook() { PopupLook::add<PopupListStage>(listSpec, bindList); }

Popup* showPopupListStage(CanvasGlobal& canvas) { return canvas.open<PopupListStage>(); }

} // namespace Keldo
