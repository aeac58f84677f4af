#include "Popup/PopupSelectSummonMercenary.h"

#include <utility>

#include "AssetData/HeroAsset.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/RHero.h"
#include "Popup/ILvHeroSummon.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

namespace Keldo {

using namespace Engine;

std::vector<const HeroAsset*> PopupSelectSummonMercenary::offerable(std::vector<const HeroAsset*> list) {
    PlayerMain* player = PlayerMain::instance();
    std::vector<const HeroAsset*> out;
    for (const HeroAsset* asset : list) {
        if (!asset) continue;
        RHero* held = player ? player->findHero(asset->id) : nullptr;
        if (held && held->star() > 2) continue;
        out.push_back(asset);
    }
    return out;
}

void PopupSelectSummonMercenary::setData(std::vector<const HeroAsset*> listHeroAsset_, std::function<void()> callback_) {
    callback = std::move(callback_);
    listHeroAsset = offerable(std::move(listHeroAsset_));
    PlayerMain* player = PlayerMain::instance();
    if (!container || !Templates::has(kCellTemplate)) {
        Log::warning("PopupSelectSummonMercenary: no cell container or template");
        return;
    }
    // From the last to the first, as the list is made.
    for (auto it = listHeroAsset.rbegin(); it != listHeroAsset.rend(); ++it) {
        const HeroAsset* asset = *it;
        std::shared_ptr<RHero> hero;
        if (player)
            for (auto& h : player->listHero)
                if (h->heroAsset && h->heroAsset->id == asset->id) hero = h;
        if (!hero) {
            hero = std::make_shared<RHero>();
            hero->setData(player, asset, 1);
        }
        GameObject* g = Templates::instantiate(kCellTemplate, container.get());
        g->transform()->setLocalScale({1, 1, 1});
        if (auto* cell = g->getComponent<ILvHeroSummon>()) {
            cell->setData(hero);
            Ref<PopupSelectSummonMercenary> self(this);
            cell->onSummon = [self](ILvHeroSummon& chosen) {
                if (self) self->choose(chosen);
            };
        }
    }
}

std::vector<ILvHeroSummon*> PopupSelectSummonMercenary::cells() const {
    std::vector<ILvHeroSummon*> out;
    if (!container) return out;
    for (int i = 0; i < container->childCount(); ++i)
        if (auto* c = container->child(i)->gameObject()->getComponent<ILvHeroSummon>()) out.push_back(c);
    return out;
}

void PopupSelectSummonMercenary::choose(ILvHeroSummon& cell) {
    if (chosen_ || isClosing()) return;
    chosen_ = true;
    std::shared_ptr<RHero> hero = cell.hero();
    if (PlayerMain* player = PlayerMain::instance(); player && hero) player->checkToAddToListHero(hero, false);
    close();
}

void PopupSelectSummonMercenary::onPopupAction(PopupAction step) {
    // Taken out first: it may open this popup again with a new one.
    if (step == PopupAction::Closed)
        if (auto run = std::exchange(callback, nullptr)) run();
}

void PopupSelectSummonMercenary::remapReferences(const Engine::CloneMap& map) {
    Popup::remapReferences(map);
    container = map.map(container);
}

} // namespace Keldo
