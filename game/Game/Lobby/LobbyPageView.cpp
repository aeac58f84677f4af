#include "Game/Lobby/LobbyPageView.h"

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

void PageShop::remapReferences(const Engine::CloneMap& map) {
    LobbyPageView::remapReferences(map);
    itemStarterPack = map.map(itemStarterPack);
}

} // namespace Keldo
