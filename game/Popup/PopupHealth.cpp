#include "Popup/PopupHealth.h"

#include <cmath>
#include <memory>

#include "Game/Core/ILvHealth.h"
#include "Game/Core/PlayerMain.h"
#include "engine/ui/Text.h"

namespace Keldo {

void PopupHealth::setData() {
    for (size_t i = 0; i < listIlvHealth.size() && i < healFractions.size(); ++i)
        if (ILvHealth* cell = listIlvHealth[i].get()) cell->setData(healFractions[i]);
    std::string rows;
    if (PlayerMain* player = PlayerMain::instance())
        for (const auto& hero : player->listHero) {
            if (!hero || !hero->heroAsset) continue;
            rows += hero->heroAsset->displayName + "  " + std::to_string(std::lround(hero->hpPercent() * 100.f)) + "% HP\n";
        }
    if (Engine::Text* t = textHeroes.get()) t->setText(rows);
}

void PopupHealth::onClickButtonSelectHp(int index) {
    if (!canGrant() || index < 0 || index >= int(listIlvHealth.size())) return;
    ILvHealth* cell = listIlvHealth[size_t(index)].get();
    if (!cell) return;
    takeGrant();
    const float fraction = cell->percent();
    const int price = cell->coin();
    close([fraction, price] {
        PlayerMain* player = PlayerMain::instance();
        if (!player || player->currencyCoin() < float(price)) return;
        std::vector<std::shared_ptr<RHero>> heroes = player->listHero;
        for (const auto& hero : heroes)
            if (hero) hero->updateHpPercent(fraction);
        player->updateCoin(-float(price), true);
    });
}

void PopupHealth::remapReferences(const Engine::CloneMap& map) {
    Popup::remapReferences(map);
    textHeroes = map.map(textHeroes);
    for (auto& r : listIlvHealth) r = map.map(r);
}

} // namespace Keldo
