/*
 * Shows a held bonus card and lets the player use it. setData() fills the widgets and offers
 * either the use button or a line saying why there is none. onClickUse() checks the card and
 * closes the popup, and the close call-back hands the card to the static useCard(), which checks
 * again, applies the effect and empties the slot. The two checks are apart because the run goes on
 * while the popup closes.
 */
#include "Popup/PopupBonusCard.h"

#include <memory>

#include "Helper/RewardOrigin.h"
#include "AssetData/BonusCardAsset.h"
#include "Game/Accessories/HeroMapController.h"
#include "Game/Accessories/UiInGameHole.h"
#include "Game/Core/GcVanto.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/StageMap.h"
#include "Game/Core/UiRollingDice.h"
#include "Helper/BonusCardRules.h"
#include "Popup/MetaShowVfxReward.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

using namespace Engine;

// A null card is stored too, which makes onClickUse() refuse, but the widgets then keep what they
// showed before.
void PopupBonusCard::setData(const BonusCardAsset* bonusCardAsset_) {
    card_ = bonusCardAsset_;
    if (!card_) return;
    if (Image* i = icon.get()) i->setSprite(card_->cardIcon);
    if (Text* t = textName.get()) t->setText(card_->cardName);
    if (Text* t = textDescription.get()) t->setText(BonusCardRules::getDescription(*card_));
    const bool usable = hasUseEffect(card_->cardId);
    if (ItemNode* n = nodeUse.get()) n->setPositive(usable);
    if (Text* t = textUseAuto.get()) {
        t->gameObject()->setActive(!usable);
        t->setText(card_->cardId == BonusCardId::Discount ? "Used by the shops on its own" : "Nothing to use: it stays in its slot");
    }
}

// The range test relies on the six move ids being consecutive in the enum. Each id accepted here
// needs a branch in useCard(), which takes the card from its slot whichever branch ran.
bool PopupBonusCard::hasUseEffect(BonusCardId id) {
    return (int(id) >= int(BonusCardId::Move1Tile) && int(id) <= int(BonusCardId::Move6Tile)) || id == BonusCardId::Healing ||
           id == BonusCardId::Gold || id == BonusCardId::Diamond;
}

void PopupBonusCard::onClickClose() {
    if (!isClosing()) close();
}

namespace {
// A missing controller, map or token counts as not moving.
bool tokenMoving() {
    GcVanto* gc = GcVanto::instance();
    StageMap* map = gc ? gc->stageMap() : nullptr;
    HeroMapController* token = map ? map->heroInMap() : nullptr;
    return token && token->isMoving();
}
} // namespace

void PopupBonusCard::onClickUse() {
    // Using a card that gives nothing would only lose it; one used mid-hop would restart the turn
    // from its first tile, so it waits for the idle token.
    if (isClosing() || !card_ || !hasUseEffect(card_->cardId) || tokenMoving()) return;
    // Card and start position are copied out now, while the popup still exists; the call-back then
    // needs nothing from the popup itself.
    const BonusCardAsset* card = card_;
    const Vec3 from = RewardOrigin::of(transform());
    close([card, from] { useCard(card, from); });
}

void PopupBonusCard::useCard(const BonusCardAsset* card, Keldo::Engine::Vec3 from) {
    if (!card) return;
    // Without a hole held stays false and the method returns, so the removal at the end needs no
    // null check of its own. Slots are matched by the address of the asset.
    UiInGameHole* hole = UiInGameHole::instance();
    // A card no slot holds any more (used from an older popup) has nothing left to give.
    bool held = false;
    if (hole)
        for (const auto& item : hole->listHoleItem)
            if (item && item->bonusCardAsset() == card) held = true;
    // Movement is tested a second time, as the token may have set off while the popup was closing.
    // The card then stays in its slot for later.
    if (!held || tokenMoving()) return;
    // The first value of the formation is the amount. Moves, gold and diamonds cut it to a whole
    // number, so 2.9 would count as 2, while healing passes it on with its fraction.
    const float v = card->valueFormation.listValue.empty() ? 0.f : card->valueFormation.listValue.front().value;
    const int id = int(card->cardId);
    PlayerMain* player = PlayerMain::instance();
    if (id >= int(BonusCardId::Move1Tile) && id <= int(BonusCardId::Move6Tile)) {
        GcVanto* gc = GcVanto::instance();
        StageMap* map = gc ? gc->stageMap() : nullptr;
        if (HeroMapController* token = map ? map->heroInMap() : nullptr) {
            // The reached tile's event gives the die back, as after a roll.
            if (UiRollingDice* dice = UiRollingDice::instance()) dice->activeRaycatDice(false);
            // A move card enters the same path as a die that has landed: a value of 3 is handed on
            // like a rolled 3.
            token->onCompleteRollingDice(int(v));
        }
    } else if (card->cardId == BonusCardId::Healing) {
        if (player) {
            // Loops over a copy of the list, so a change to the player's own list during the
            // healing cannot disturb the iteration.
            std::vector<std::shared_ptr<RHero>> heroes = player->listHero;
            for (const auto& hero : heroes)
                if (hero) hero->updateHpPercent(v);
        }
    } else if (card->cardId == BonusCardId::Gold) {
        MetaShowVfxReward::showReward(VfxRewardType::Coin, int(v), from, {}, {});
    } else if (card->cardId == BonusCardId::Diamond) {
        MetaShowVfxReward::showReward(VfxRewardType::Diamond, int(v), from, {}, {});
    }
    hole->removeILv(card);
}

// card_ is left out on purpose of the mapping: it points at an asset, not at a node of the popup,
// and the copied pointer is already right.
void PopupBonusCard::remapReferences(const Keldo::Engine::CloneMap& map) {
    Popup::remapReferences(map);
    icon = map.map(icon);
    textName = map.map(textName);
    textDescription = map.map(textDescription);
    textUseAuto = map.map(textUseAuto);
    nodeUse = map.map(nodeUse);
}

void registerPopupBonusCardLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupBonusCard>(), {.spec = [] {
        return frame("Bonus Card", {900, 800},
                     {Ui::image({.id = "icon", .rect = UiRect::center({220, 220}, {0, 140}), .sprite = "bonus card", .raycastTarget = false}),
                      label("textName", "", UiRect::center({800, 70}, {0, -10}), "heading"),
                      label("textDescription", "", UiRect::center({800, 110}, {0, -100})),
                      button("buttonUse", "Use", UiRect::at({0.5f, 0}, {0, 50}, {340, 130})),
                      label("textUseAuto", "Used by the shops on its own", UiRect::at({0.5f, 0}, {0, 200}, {800, 60}), "caption"),
                      UiPieces::closeButton()});
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupBonusCard>();
        animate(ui);
        popup->icon = Ref<Image>(&ui.get<Image>("icon"));
        popup->textName = Ref<Text>(&ui.get<Text>("textName"));
        popup->textDescription = Ref<Text>(&ui.get<Text>("textDescription"));
        popup->textUseAuto = Ref<Text>(&ui.get<Text>("textUseAuto"));
        // The switch pairs the button with the caption, so setPositive() in setData() shows one
        // and hides the other.
        auto* node = ui.object("buttonUse").addComponent<ItemNode>();
        node->itemPositive = Ref<GameObject>(&ui.object("buttonUse"));
        node->itemNegative = Ref<GameObject>(&ui.object("textUseAuto"));
        popup->nodeUse = Ref<ItemNode>(node);
        ui.onClick("buttonUse", popup, &PopupBonusCard::onClickUse);
        ui.onClick("close", popup, &PopupBonusCard::onClickClose);
    }});
}

// The card is set after opening, so the popup is enabled before it has one; a failed open returns
// null.
Popup* showPopupBonusCard(CanvasGlobal& canvas, const BonusCardAsset* bonusCardAsset) {
    auto* popup = canvas.open<PopupBonusCard>();
    if (popup) popup->setData(bonusCardAsset);
    return popup;
}

} // namespace Keldo
