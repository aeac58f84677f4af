#include "Game/Lobby/LobbyPageView.h"

#include "ZorvFoundation/Ui/UiButtonTab.h"
#include "Game/Lobby/ItemPackageIap.h"

#include "engine/scene/GameObject.h"

namespace Keldo {

void LobbyPageView::hide(float delay) {
    if (!gameObject()->activeSelf()) return;
    invoke([this] { gameObject()->setActive(false); }, delay);
}

void LobbyPageView::show() {
    stopAllSequences();
    gameObject()->setActive(true);
}

Engine::Sequence LobbyPageView::init(int pageIndex_, OztCallback<bool, int> stageToUnlockGetter) {
    pageIndex = pageIndex_;
    pageUnlockedChecker = std::move(stageToUnlockGetter);
    co_await Engine::nextFrame();
    gameObject()->setActive(false);
}

void PageResearch::onStart() {
    if (UiButtonTab* tabs = uiTab.get()) tabs->setData(0, [this] { onTabChanged(); });
}

void PageResearch::onTabChanged() {
    const int tab = uiTab ? uiTab->tabIndex() : 0;
    for (auto& group : listGroupAbility)
        if (group) group->setActive(tab == 0);
    for (auto& group : listGroupPandora)
        if (group) group->setActive(tab == 1);
}

void PageResearch::remapReferences(const Engine::CloneMap& map) {
    LobbyPageView::remapReferences(map);
    uiTab = map.map(uiTab);
    for (auto& group : listGroupAbility) group = map.map(group);
    for (auto& group : listGroupPandora) group = map.map(group);
}

void PageShop::remapReferences(const Engine::CloneMap& map) {
    LobbyPageView::remapReferences(map);
    itemStarterPack = map.map(itemStarterPack);
}

} // namespace Keldo
