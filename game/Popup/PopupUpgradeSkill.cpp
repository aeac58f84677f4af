/*
 * Deals a row of weighted talent cards and slides them in from the right. setData keeps the
 * opener's list and the cards' resting places, fillPool makes a working pool from the list and
 * layOut deals from that pool; a redraw repeats the last two steps after an advert. The two
 * adverts report back through callbacks, which may come when the popup is already closing or gone.
 * The registration at the end describes the cards and ties them to listItem.
 */
#include "Popup/PopupUpgradeSkill.h"

#include <utility>

#include "Helper/AdHelper.h"
#include "Popup/ILvUpgradeSkill.h"
#include "engine/core/DesignSize.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "Popup/PopupLook.h"
#include <cmath>
#include "engine/scene/Templates.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

using namespace Engine;

void PopupUpgradeSkill::setData(WeightedRandomizer<const HeroTalentAsset*> listRatedAsset_, bool enforceToBuy_,
                                bool canHaveStuffs_) {
    ratedTalents = std::move(listRatedAsset_);
    enforceToBuy = enforceToBuy_;
    canHaveStuffs = canHaveStuffs_;
    // The back key is ignored as well, so an enforced choice cannot be dismissed by either route.
    if (buttonClose && enforceToBuy) buttonClose->gameObject()->setActive(false);
    // The resting places have to be read before layOut moves the cells off to the right. A missing
    // cell still gets an entry, which keeps homeX and listItem matched by index.
    homeX.clear();
    for (auto& cell : listItem) homeX.push_back(cell ? cell->transform()->localPosition().x : 0.f);
    fillPool();
    layOut();
}

// The cards are drawn from a copy of the opener's weighted list.
void PopupUpgradeSkill::fillPool() {
    // Dealing takes cards out of talentPool while ratedTalents stays whole, which is what lets a
    // redraw start from the full list. Entries without a talent are dropped here so that a null
    // from the pool can mean that it is used up.
    talentPool.clear();
    for (const auto& entry : ratedTalents)
        if (entry.GetObject()) talentPool.Add(entry.GetObject(), entry.GetWeight());
}

void PopupUpgradeSkill::layOut() {
    if (buttonRefreshAd) buttonRefreshAd->gameObject()->setActive(!refreshUsed);
    // With nothing to offer the popup closes at once instead of showing an empty row.
    if (talentPool.Count() == 0) {
        close();
        return;
    }
    const float offRight = kDesignWidth;
    for (size_t i = 0; i < listItem.size(); ++i) {
        ILvUpgradeSkill* cell = listItem[i].get();
        if (!cell) continue;
        // A short list fills the first cells and hides the rest: two talents for three cells leave
        // the third one inactive.
        const HeroTalentAsset* talent = talentPool.Count() > 0 ? talentPool.TakeRandomObject() : nullptr;
        cell->gameObject()->setActive(talent != nullptr);
        if (!talent) continue;
        cell->setTalent(talent);
        Vec3 p = cell->transform()->localPosition();
        cell->transform()->setLocalPosition({offRight, p.y, p.z});
        // Later cards start later but travel for a shorter time. With three cells the durations
        // are 0.55, 0.35 and 0.15 after delays of 0.3, 0.4 and 0.5, so they arrive at 0.85, 0.75
        // and 0.65, the rightmost first.
        const float n = float(listItem.size() - i);
        Tween::localMoveX(cell->transform(), homeX[i], n * 0.2f - 0.05f).setDelay(0.3f + 0.1f * float(i));
    }
}

void PopupUpgradeSkill::onTalentChosen(ILvUpgradeSkill&) {}

void PopupUpgradeSkill::onClickButtonRefreshAd() {
    if (refreshUsed) return;
    Ref<PopupUpgradeSkill> self(this);
    // The conditions are tested again when the advert pays out, since the redraw may have been
    // used or the popup closed in the meantime.
    AdHelper::showRewardedVideoValidated(
        kAdItemRefresh,
        [self] {
            if (self && !self->refreshUsed && !self->isClosing()) self->startSequence(self->redraw());
        },
        {});
}

Sequence PopupUpgradeSkill::redraw() {
    // Slides still under way are stopped first, or they would go on moving cells that layOut is
    // about to place anew.
    for (auto& cell : listItem)
        if (cell) cell->stopTweens();
    if (buttonRefreshAd) buttonRefreshAd->gameObject()->setActive(false);
    // Set before the wait, so a second reward arriving during the pause is turned away.
    refreshUsed = true;
    co_await waitSeconds(0.3);
    // A new row from the whole list.
    fillPool();
    layOut();
}

void PopupUpgradeSkill::onClickButtonWatchAdClaimAll() {
    Ref<PopupUpgradeSkill> self(this);
    AdHelper::showRewardedVideoValidated(
        kAdItemClaimAll,
        [self] {
            if (!self) return;
            // Stops the cards from taking taps while the popup is closing.
            if (CanvasGroup* g = self->canvasGroup.get()) g->setBlocksRaycasts(false);
            self->close();
        },
        {});
}

void PopupUpgradeSkill::remapReferences(const Keldo::Engine::CloneMap& map) {
    Popup::remapReferences(map);
    canvasGroup = map.map(canvasGroup);
    buttonRefreshAd = map.map(buttonRefreshAd);
    buttonClose = map.map(buttonClose);
    for (auto& r : listItem) r = map.map(r);
}

void registerPopupUpgradeSkillLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupUpgradeSkill>(), {.spec = [] {
        std::vector<UiNode> body;
        // The cards are 280 wide at x = -300, 0 and 300, which leaves 20 between them. The count
        // has to agree with the loop in bind, which looks up the same numbered ids.
        for (int i = 0; i < 3; ++i)
            body.push_back(Ui::button({.id = "talent" + std::to_string(i), .rect = UiRect::center({280, 420}, {(float(i) - 1.f) * 300.f, 60}),
                                       .group = UiGroup{}, .skin = "secondary",
                                       .children = {label("talentName" + std::to_string(i), "", UiRect::top(60, 20), "heading", 30),
                                                    label("talentEffect" + std::to_string(i), "", UiRect::center({250, 200}), "caption", 26),
                                                    label("talentLevel" + std::to_string(i), "", UiRect::bottom(50, 20), "caption", 26)}}));
        body.push_back(button("buttonRefreshAd", "Redraw (ad)", UiRect::at({0.5f, 0}, {-220, 110}, {380, 120}), "secondary"));
        body.push_back(button("buttonClaimAll", "Take all (ad)", UiRect::at({0.5f, 0}, {220, 110}, {380, 120})));
        body.push_back(UiPieces::closeButton());
        return frame("Choose a Talent", {1000, 900}, std::move(body));
    },
    .bind = [](UiBindings& ui) {
        auto* p = ui.root().addComponent<PopupUpgradeSkill>();
        animate(ui);
        p->canvasGroup = Ref<CanvasGroup>(ui.root().getComponent<CanvasGroup>());
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i);
            auto* cell = ui.object("talent" + n).addComponent<ILvUpgradeSkill>();
            cell->textName = ref<Text>(ui, "talentName" + n);
            cell->textEffect = ref<Text>(ui, "talentEffect" + n);
            cell->textLevel = ref<Text>(ui, "talentLevel" + n);
            cell->canvasGroup = Ref<CanvasGroup>(ui.object("talent" + n).getComponent<CanvasGroup>());
            ui.onClick("talent" + n, cell, &ILvUpgradeSkill::onClick);
            // Added from left to right; the slide timing in layOut depends on that order.
            p->listItem.emplace_back(cell);
        }
        p->buttonRefreshAd = ref<Button>(ui, "buttonRefreshAd");
        p->buttonClose = ref<Button>(ui, "close");
        ui.onClick("buttonRefreshAd", p, &PopupUpgradeSkill::onClickButtonRefreshAd);
        ui.onClick("buttonClaimAll", p, &PopupUpgradeSkill::onClickButtonWatchAdClaimAll);
        ui.onClick("close", static_cast<Popup*>(p), &Popup::close);
    }});
}

Popup* showPopupUpgradeSkill(CanvasGlobal& canvas, WeightedRandomizer<const HeroTalentAsset*> listRatedAsset, bool enforceToBuy, bool canHaveStuffs) {
    auto* popup = canvas.open<PopupUpgradeSkill>();
    // Nothing is dealt until setData runs, so opening the popup by another way has to call it too.
    if (popup) popup->setData(std::move(listRatedAsset), enforceToBuy, canHaveStuffs);
    return popup;
}

} // namespace Keldo
