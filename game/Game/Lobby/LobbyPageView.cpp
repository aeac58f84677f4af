/*
 * Switches lobby pages on and off, and adds the research page's tabs and its nested talent page. A
 * hide is delayed and a show is immediate, so show first stops the component's running sequences.
 */
#include "Game/Lobby/LobbyPageView.h"

#include "ZorvFoundation/Ui/UiButtonTab.h"
#include "Game/Lobby/ItemPackageIap.h"
#include "Game/Lobby/UiListTalent.h"

#include "engine/scene/GameObject.h"

namespace Keldo {

void LobbyPageView::hide(float delay) {
    if (!gameObject()->activeSelf()) return;
    invoke([this] { gameObject()->setActive(false); }, delay);
}

void LobbyPageView::show() {
    // Without this, a page reopened during the hide delay would be deactivated when the delay ran
    // out. It stops the page's other sequences too.
    stopAllSequences();
    gameObject()->setActive(true);
}

Engine::Sequence LobbyPageView::init(int pageIndex_, OztCallback<bool, int> stageToUnlockGetter) {
    pageIndex = pageIndex_;
    pageUnlockedChecker = std::move(stageToUnlockGetter);
    co_await Engine::nextFrame();
    gameObject()->setActive(false);
}

Engine::Sequence PageResearch::init(int pageIndex_, OztCallback<bool, int> stageToUnlockGetter) {
    // The checker is passed to the talent page before the std::move below gives it away, so this
    // order matters.
    if (PageTalent* talent = pageTalent.get()) co_await talent->init(pageIndex_, stageToUnlockGetter);
    co_await LobbyPageView::init(pageIndex_, std::move(stageToUnlockGetter));
}

void PageResearch::onStart() {
    if (UiButtonTab* tabs = uiTab.get()) tabs->setData(0, [this] { onTabChanged(); });
}

void PageResearch::onTabChanged() {
    // Without a tab bar the tab counts as 0 and the ability groups show. An index above 2 hides
    // all three lists.
    const int tab = uiTab ? uiTab->tabIndex() : 0;
    for (auto& group : listGroupAbility)
        if (group) group->setActive(tab == 0);
    for (auto& group : listGroupPandora)
        if (group) group->setActive(tab == 1);
    for (auto& group : listGroupTalent)
        if (group) group->setActive(tab == kTabTalent);
}

void PageResearch::remapReferences(const Engine::CloneMap& map) {
    LobbyPageView::remapReferences(map);
    uiTab = map.map(uiTab);
    for (auto& group : listGroupAbility) group = map.map(group);
    for (auto& group : listGroupPandora) group = map.map(group);
    for (auto& group : listGroupTalent) group = map.map(group);
    pageTalent = map.map(pageTalent);
}

void PageShop::remapReferences(const Engine::CloneMap& map) {
    LobbyPageView::remapReferences(map);
    itemStarterPack = map.map(itemStarterPack);
}

} // namespace Keldo
