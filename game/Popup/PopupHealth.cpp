/*
 * Sells a heal for the whole team. showPopupHealth opens the popup and setData fills the option
 * cells and the hero list; a click on an option reads the heal and price from its cell and hands
 * them to close as an action. Coins and HP change only inside that action. The look code builds
 * two option rows and binds button i to option i.
 */
#include "Popup/PopupHealth.h"

#include <cmath>
#include <memory>

#include "Game/Core/ILvHealth.h"
#include "Game/Core/PlayerMain.h"
#include "engine/ui/Text.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/ButtonText.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void PopupHealth::setData() {
    // Cells and fractions pair up by index and the shorter list ends the loop, so an extra cell
    // stays unfilled.
    for (size_t i = 0; i < listIlvHealth.size() && i < healFractions.size(); ++i)
        if (ILvHealth* cell = listIlvHealth[i].get()) cell->setData(healFractions[i]);
    std::string rows;
    if (PlayerMain* player = PlayerMain::instance())
        for (const auto& hero : player->listHero) {
            if (!hero || !hero->heroAsset) continue;
            // Rounded to the nearest whole percent: 0.456 shows as 46% HP.
            rows += hero->heroAsset->displayName + "  " + std::to_string(std::lround(hero->hpPercent() * 100.f)) + "% HP\n";
        }
    if (Engine::Text* t = textHeroes.get()) t->setText(rows);
}

void PopupHealth::onClickButtonSelectHp(int index) {
    if (!canGrant() || index < 0 || index >= int(listIlvHealth.size())) return;
    ILvHealth* cell = listIlvHealth[size_t(index)].get();
    if (!cell) return;
    // Taken only after the index and the cell have been checked, so a click that leads nowhere
    // does not use up the grant.
    takeGrant();
    // Copied to plain values because the action runs after the closing and must not reach back
    // into the cell.
    const float fraction = cell->percent();
    const int price = cell->coin();
    close([fraction, price] {
        PlayerMain* player = PlayerMain::instance();
        if (!player || player->currencyCoin() < float(price)) return;
        // Iterates over a copy: the shared pointers keep the heroes alive, and a change to the
        // player's list during the heal cannot upset the loop.
        std::vector<std::shared_ptr<RHero>> heroes = player->listHero;
        for (const auto& hero : heroes)
            if (hero) hero->updateHpPercent(fraction);
        // Charged once for the whole team, not per hero.
        player->updateCoin(-float(price), true);
    });
}

void PopupHealth::remapReferences(const Engine::CloneMap& map) {
    Popup::remapReferences(map);
    textHeroes = map.map(textHeroes);
    for (auto& r : listIlvHealth) r = map.map(r);
}

void registerPopupHealthLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupHealth>(), {.spec = [] {
        std::vector<UiNode> body;
        // Two rows, as many as the default healFractions; their offsets are -180 and -380, which
        // leaves 30 between rows 170 high.
        for (int i = 0; i < 2; ++i)
            body.push_back(Ui::image({.id = "option" + std::to_string(i),
                                      .rect = UiRect::at({0.5f, 1}, {0, -180.f - float(i) * 200.f}, {860, 170}),
                                      .color = kCell,
                                      .children = {label("textHP" + std::to_string(i), "", UiRect::at({0, 0.5f}, {20, 0}, {520, 140}), "bodyLeft"),
                                                   labelledButton("heal" + std::to_string(i), "", UiRect::at({1, 0.5f}, {-20, 0}, {260, 120}))}}));
        body.push_back(label("textHeroes", "", UiRect::at({0.5f, 0}, {0, 40}, {860, 300}), "caption"));
        body.push_back(UiPieces::closeButton());
        return frame("Healer", {960, 900}, std::move(body));
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupHealth>();
        animate(ui);
        // The ids must match those built in the spec above, and the cells must be added in this
        // order, since the click passes i as the index into listIlvHealth.
        for (int i = 0; i < 2; ++i) {
            const std::string n = std::to_string(i);
            auto* cell = ui.object("option" + n).addComponent<ILvHealth>();
            cell->textHP = Ref<Text>(&ui.get<Text>("textHP" + n));
            auto* buy = bindLabelledButton<ButtonText>(ui, "heal" + n);
            clickIndex(*buy, popup, &PopupHealth::onClickButtonSelectHp, i);
            cell->buttonText = Ref<ButtonText>(buy);
            popup->listIlvHealth.emplace_back(cell);
        }
        popup->textHeroes = Ref<Text>(&ui.get<Text>("textHeroes"));
        ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
    }});
}

Popup* showPopupHealth(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupHealth>();
    if (popup) popup->setData();
    return popup;
}

} // namespace Keldo
