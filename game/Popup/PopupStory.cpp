/*
 * Tells the story as a chain of pages that fade in and out, then offers Start. The popup owns the
 * position in pageIndex and calls show and hide on the pages; each page runs its own fade as a
 * sequence and reveals its Next button when the text time is over. Next moves the popup on by one
 * page, and after the last one the Start button appears and leads into the first stage.
 */
#include "Popup/PopupStory.h"

#include <algorithm>
#include <string>

#include "Helper/BattleSession.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/ui/CanvasGroup.h"

namespace Keldo {

using namespace Engine;

// Alpha is set to zero here because the fade waits a frame before its first write; the page would
// otherwise flash at its old alpha.
void UiStory::show() {
    gameObject()->setActive(true);
    if (GameObject* next = buttonNext.get()) next->setActive(false);
    if (CanvasGroup* group = canvasGroup.get()) {
        group->setAlpha(0.f);
        group->setBlocksRaycasts(true);
    }
    // A fade-out still running would compete for the alpha and switch the page off at its end.
    stopAllSequences();
    startSequence(fade(0.f, 1.f, 0.5f, true));
}

// Raycasts go off at once, so Next cannot be tapped again during the 0.3 second fade. Stopping the
// sequences also drops a pending text wait. The object itself is deactivated only when the fade
// ends.
void UiStory::hide() {
    if (CanvasGroup* group = canvasGroup.get()) group->setBlocksRaycasts(false);
    stopAllSequences();
    startSequence(fade(1.f, 0.f, 0.3f, false));
}

// Changes alpha linearly over time. The time is clamped, so the last write lands exactly on the
// target: for 0 to 1 in 0.5 seconds with frames of 0.2, t runs 0.2, 0.4, 0.5 and alpha 0.4, 0.8,
// 1.
Sequence UiStory::fade(float from, float to, float seconds, bool revealText) {
    for (float t = 0.f; t < seconds;) {
        co_await nextFrame();
        t = std::min(seconds, t + Time::deltaTime());
        if (CanvasGroup* group = canvasGroup.get()) group->setAlpha(from + (to - from) * t / seconds);
    }
    if (!revealText) {
        gameObject()->setActive(false);
        co_return;
    }
    // Counted from the end of the fade-in, so without a tap Next appears about two seconds after
    // show.
    co_await waitSeconds(kTextSeconds);
    onFadedInEntireText();
}

void UiStory::onFadedInEntireText() {
    if (GameObject* next = buttonNext.get()) next->setActive(true);
}

// The sequence keeps running after a skip and calls onFadedInEntireText again later; that second
// call changes nothing, since the button is already active.
void UiStory::skipTextAnimation() { onFadedInEntireText(); }

void UiStory::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    anchorPoint = map.map(anchorPoint);
    image = map.map(image);
    text = map.map(text);
    canvasGroup = map.map(canvasGroup);
    buttonNext = map.map(buttonNext);
}

void PopupStory::onStart() {
    Popup::onStart();
    if (GameObject* start = buttonStart.get()) start->setActive(false);
    // Every page is switched off first, so only the first one, matching pageIndex 0, is visible at
    // the start.
    for (auto& page : listUiStory)
        if (UiStory* p = page.get()) p->gameObject()->setActive(false);
    if (!listUiStory.empty())
        if (UiStory* first = listUiStory.front().get()) first->show();
}

// The old page fades out while the next fades in. With three pages the index goes 0, 1, 2, 3; at 3
// there is no page left and Start is shown. The first check keeps a further call from reading past
// the list.
void PopupStory::onClickButtonNextStory() {
    if (pageIndex < int(listUiStory.size()))
        if (UiStory* page = listUiStory[std::size_t(pageIndex)].get()) page->hide();
    ++pageIndex;
    if (pageIndex < int(listUiStory.size())) {
        if (UiStory* page = listUiStory[std::size_t(pageIndex)].get()) page->show();
    } else if (GameObject* start = buttonStart.get()) {
        start->setActive(true);
    }
}

void PopupStory::onClickButtonStart() {
    // The grant can be taken once, so a second tap does not enter the stage again.
    if (!takeGrant()) return;
    close();
    BattleSession::checkToEnterGameStage(0);
}

void PopupStory::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    buttonStart = map.map(buttonStart);
    container = map.map(container);
    for (auto& page : listUiStory) page = map.map(page);
}

namespace {

using namespace Keldo::PopupLook;

// Spec and binding both loop to a fixed 3; a further text needs both loops changed.
const char* const kPages[] = {
    "Long ago the islands of Keldo lived in peace under the watch of their heroes.",
    "Then the dark tide rose: monsters poured from the sea and the heroes were scattered.",
    "Gather the heroes again, roll the die across the islands and drive the tide back!",
};

UiNode storySpec() {
    std::vector<UiNode> pages;
    for (int i = 0; i < 3; ++i) {
        const std::string id = "page" + std::to_string(i);
        pages.push_back(Ui::panel({.id = id, .rect = UiRect::fill(0),
                                   .children = {Ui::panel({.id = id + "Anchor", .rect = UiRect::center({10, 10}, {0, 200})}),
                                                Ui::image({.id = id + "Image", .rect = UiRect::center({600, 500}, {0, 200}), .color = kCell,
                                                           .sprite = "hero figure", .raycastTarget = false}),
                                                button(id + "Text", kPages[i], UiRect::center({860, 260}, {0, -200}), "secondary"),
                                                button(id + "Next", "Next", UiRect::center({340, 120}, {0, -440}))}}));
    }
    // Start takes the same place as the Next buttons and is added after the pages, so it lies on
    // top of them.
    pages.push_back(button("buttonStart", "Start", UiRect::center({400, 130}, {0, -440})));
    return frame("Story", {980, 1200}, {Ui::panel({.id = "container", .rect = UiRect::fill(0), .children = std::move(pages)})});
}

void bindStory(UiBindings& ui) {
    auto* popup = bindPopup<PopupStory>(ui);
    popup->buttonStart = Ref<GameObject>(&ui.object("buttonStart"));
    popup->container = Ref<Transform>(ui.object("container").transform());
    for (int i = 0; i < 3; ++i) {
        const std::string id = "page" + std::to_string(i);
        auto* page = ui.object(id).addComponent<UiStory>();
        page->anchorPoint = Ref<Transform>(ui.object(id + "Anchor").transform());
        page->image = Ref<Transform>(ui.object(id + "Image").transform());
        page->text = Ref<Text>(labelOf(ui, (id + "Text").c_str()));
        // show, hide and fade reach alpha and raycasts through this group; without it a page would
        // appear and vanish abruptly.
        page->canvasGroup = Ref<CanvasGroup>(ui.object(id).addComponent<CanvasGroup>());
        page->buttonNext = Ref<GameObject>(&ui.object(id + "Next"));
        ui.onClick(id + "Text", page, &UiStory::skipTextAnimation);
        // All Next buttons call the same method without an index, because the popup knows its
        // current page from pageIndex.
        ui.onClick(id + "Next", popup, &PopupStory::onClickButtonNextStory);
        popup->listUiStory.emplace_back(page);
    }
    ui.onClick("buttonStart", popup, &PopupStory::onClickButtonStart);
}

} // namespace

void registerPopupStoryLook() { PopupLook::add<PopupStory>(storySpec, bindStory); }

void showPopupStory(CanvasGlobal& canvas) {
    canvas.open<PopupStory>();
}

} // namespace Keldo
