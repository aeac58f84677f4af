/*
 * Describes the popups met during a run, such as the roulette, chests, shops, healer and card
 * choices, along with the small cells they use, and registers them in the UI catalogue. Each entry
 * pairs a spec, which returns a node tree, with a bind, which adds components and connects fields
 * and clicks by string id; the event pictures have a spec alone. Repeated rows carry their index
 * in the id, and the same index gives the place in the popup's list and the argument of the click,
 * so all three must stay aligned. Card rows start empty, and the popup receives the path of the
 * card template to fill them with.
 */
#include "Templates/RunPopupTemplates.h"

#include <string>
#include <vector>

#include "Game/Accessories/MetaDiscountCard.h"
#include "Game/Accessories/VfxReward.h"
#include "Game/Core/ILvHealth.h"
#include "Game/Core/ILvHeroCard.h"
#include "Popup/IlvBonusCard.h"
#include "Popup/ILvItemStateOfFortune.h"
#include "Popup/LvGoldenRoulette.h"
#include "Popup/PopupAskMoreRoulette.h"
#include "Popup/PopupBattleBossWorld.h"
#include "Popup/PopupBattleVictory.h"
#include "Popup/PopupBonusCard.h"
#include "Popup/PopupClaimCardReward.h"
#include "Popup/PopupFairwellMagicCard.h"
#include "Popup/PopupClaimHeroAtStart.h"
#include "Popup/PopupGeneralStore.h"
#include "Popup/PopupGetIngameCoin.h"
#include "Popup/PopupGoldenRoulette.h"
#include "Popup/PopupHealth.h"
#include "Popup/PopupMagicCardShop.h"
#include "Popup/PopupMercenaryCamp.h"
#include "Popup/PopupOrganizeItems.h"
#include "Popup/PopupStatueOfFortune.h"
#include "Popup/PopupTreasure1.h"
#include "Popup/PopupTreasure2.h"
#include "Popup/PopupVillage.h"
#include "ZorvFoundation/Ui/ButtonText.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPieces.h"

namespace Keldo {
namespace {

using namespace Engine;

const Color kPanel = Color::rgba8(34, 38, 52);
const Color kCell = Color::rgba8(48, 54, 74);
const Color kGold = Color::rgba8(255, 214, 64);
// Shared key: registerCells stores the symbol template under it and each roulette reel is told to
// use it. Using the constant in both places keeps them from drifting apart.
constexpr const char* kSymbolTemplate = "Ui/GoldenRouletteSymbol";

// A row of three cards at their own size, drawn at three quarters so that it fits its popup.
constexpr float kCardRowScale = 0.75f;
// The row is 3 * 380 + 2 * 20 = 1180 wide and 560 high. At three quarters that becomes 885 by 420,
// which fits the popups of 980 and 1000 that use it. It holds no cards yet.
UiNode cardRow(std::string id, Vec2 offset) {
    return Ui::hbox({.id = std::move(id), .rect = UiRect::center({3 * 380 + 2 * 20, 560}, offset), .spacing = 20,
                     .align = TextAnchor::MiddleCenter});
}
// The spec gives the row its full size and this shrinks it afterwards, so every bind whose spec
// uses cardRow has to call it. Left out, the 1180 wide row would stick out of its panel. Scaling
// the row also scales the cards placed in it, so they need no size of their own for this.
void fitCardRow(UiBindings& ui, const std::string& id) {
    ui.object(id).transform()->setLocalScale({kCardRowScale, kCardRowScale, 1});
}

// Unlike the helper of the same name in the run flow templates, this one adds the title node even
// for an empty string. Both live in unnamed namespaces, so they do not clash.
UiNode frame(const std::string& title, Vec2 size, std::vector<UiNode> body) {
    body.insert(body.begin(), UiPieces::title("title", title));
    return Ui::image({.id = "panel", .rect = UiRect::center(size), .color = kPanel, .children = std::move(body)});
}

// A size of 0 means "not given" and leaves the spec's own font size untouched; only a positive
// value overrides it.
UiNode label(std::string id, std::string text, UiRect rect, std::string style = "body", float size = 0) {
    Ui::TextSpec s{.id = std::move(id), .rect = rect, .text = std::move(text), .style = std::move(style)};
    if (size > 0) s.fontSize = size;
    return Ui::text(std::move(s));
}

UiNode button(std::string id, std::string text, UiRect rect, std::string skin = "primary") {
    return UiPieces::button(std::move(id), std::move(text), rect, std::move(skin));
}

// Gives the root the CanvasGroup and Animator that bindPopup adds in the run flow templates. Here
// each bind adds its popup component itself and then calls this, so a new popup must not forget
// it.
void animate(UiBindings& ui) {
    ui.root().addComponent<CanvasGroup>();
    ui.root().addComponent<Animator>();
}

// Wraps the looked-up button in a Ref, the form in which the popups keep their buttons.
Ref<Button> buttonRef(UiBindings& ui, const std::string& id) { return Ref<Button>(&ui.get<Button>(id)); }

// A click that calls method(i) on target, kept in copies of the template.
template <typename T> void clickIndex(Button& button, T* target, void (T::*method)(int), int i) {
    // The lambda keeps only the method and the index, both by value, and receives its object as a
    // parameter. Capturing target instead would tie a copied popup to the component of the
    // template. With i = 2 the click runs (t.*method)(2).
    button.onClick.addListener<T>(target, std::function<void(T&)>([method, i](T& t) { (t.*method)(i); }));
}
// Same connection for a button known by its id. The healer uses the overload above directly,
// because its button is a component added during bind.
template <typename T> void clickIndex(UiBindings& ui, const std::string& id, T* target, void (T::*method)(int), int i) {
    clickIndex(ui.get<Button>(id), target, method, i);
}

// All child ids start with prefix: "cell0" gives cell0Icon, cell0Name and cell0Desc, so several
// cells can live in one popup. The icon covers 20 to 150 from the left edge and the texts run from
// 170 to 570, inside the 620 that both callers pass as width.
UiNode bonusCell(const std::string& prefix, UiRect rect) {
    return Ui::image({.id = prefix,
                      .rect = rect,
                      .color = kCell,
                      .children = {Ui::image({.id = prefix + "Icon", .rect = UiRect::at({0, 0.5f}, {20, 0}, {130, 130}),
                                              .sprite = "bonus card", .raycastTarget = false}),
                                   label(prefix + "Name", "", UiRect::at({0, 1}, {170, -14}, {400, 50}), "heading", 34),
                                   label(prefix + "Desc", "", UiRect::at({0, 0}, {170, 14}, {400, 90}), "caption", 26)}});
}

// Expects a cell built by bonusCell with the same prefix. The new component is returned through
// out, whose earlier value is overwritten without being read.
void bindBonusCell(UiBindings& ui, const std::string& prefix, IlvBonusCard*& out) {
    out = ui.object(prefix).addComponent<IlvBonusCard>();
    out->icon = Ref<Image>(&ui.get<Image>(prefix + "Icon"));
    out->textName = Ref<Text>(&ui.get<Text>(prefix + "Name"));
    out->textDescription = Ref<Text>(&ui.get<Text>(prefix + "Desc"));
}

// Registers templates that are not popups: the roulette symbol, one picture per tile event and the
// discount card. They are stored under their own paths, which other code uses to name them.
void registerCells() {
    UiCatalogue::add(kSymbolTemplate, {.spec = [] {
                                           return Ui::image({.id = "symbol", .rect = UiRect::center({150, 150}),
                                                             .sprite = "coin", .raycastTarget = false});
                                       },
                                       .bind = [](UiBindings& ui) {
                                           // The component goes on the root of the symbol, so each
                                           // copy made for a reel carries its own reference to its
                                           // picture.
                                           auto* cell = ui.root().addComponent<ILvGoldenRoulette>();
                                           cell->image = Ref<Image>(&ui.get<Image>("symbol"));
                                       }});
    // Walks the enum's name table, so a new event kind gets a template without a change here,
    // provided its value is above Empty and a sprite called "event " plus its name exists.
    for (const auto& [kind, name] : EnumNames<TileEventType>::entries) {
        // Empty and the values below it get no picture, and so no template.
        if (int(kind) <= int(TileEventType::Empty)) continue;
        const std::string sprite = "event " + std::string(name);
        // The sprite name is copied into the lambda because the string belongs to one turn of the
        // loop and is gone when the next begins. There is no bind, as the picture needs no
        // component.
        UiCatalogue::add(AssetLoader::pathTileEventsCanvas(kind),
                         {.spec = [sprite] { return Ui::image({.id = "event", .rect = UiRect::center({160, 160}), .sprite = sprite, .raycastTarget = false}); }});
    }
    UiCatalogue::add(MetaDiscountCard::kTemplate, {.spec = [] {
                                                       return Ui::image({.id = "discountCard", .rect = UiRect::center({420, 200}),
                                                                         .color = Color::rgba8(240, 190, 60), .raycastTarget = false,
                                                                         .children = {label("discountText", "Discount!", UiRect::fill(), "title")}});
                                                   },
                                                   .bind = [](UiBindings& ui) {
                                                       // The effect is told to act on the root, that is, on
                                                       // the whole card with its text.
                                                       auto* vfx = ui.root().addComponent<VfxBonusDiscountCard>();
                                                       vfx->cardDiscount = Ref<GameObject>(&ui.root());
                                                   }});
}

// Registers the roulette and the popup that offers another spin. The reels are built in one loop
// and bound in another, joined by the ids reel0 to reel2 and strip0 to strip2.
void registerRoulette() {
    UiCatalogue::add(AssetLoader::getPathPopup<PopupGoldenRoulette>(), {.spec = [] {
        std::vector<UiNode> reels;
        // Reels sit at -230, 0 and 230 and are 200 wide, so 30 lies between them and the three
        // span 660 of the 760 wide backing. The line is listed after the strip and marks the
        // middle of the reel.
        for (int r = 0; r < 3; ++r)
            reels.push_back(Ui::image({.id = "reel" + std::to_string(r),
                                       .rect = UiRect::center({200, 480}, {(float(r) - 1.f) * 230.f, 0}),
                                       .color = Color::rgba8(18, 20, 30),
                                       .children = {Ui::panel({.id = "strip" + std::to_string(r), .rect = UiRect::center({160, 160})}),
                                                    Ui::image({.id = "line" + std::to_string(r), .rect = UiRect::center({200, 6}),
                                                               .color = Color::rgba8(255, 214, 64, 120), .raycastTarget = false})}}));
        // The finished reels are moved into the backing image, so the vector must not be used
        // after this point.
        std::vector<UiNode> body{
            label("textRemaining", "Spins left: 1", UiRect::at({0.5f, 1}, {0, -150}, {700, 60}), "heading"),
            Ui::image({.id = "reels", .rect = UiRect::center({760, 520}, {0, 160}), .color = Color::rgba8(90, 70, 20),
                       .children = std::move(reels)}),
            label("legend", "BOMB loses    COIN pays x2    GEM, STAR, BELL pay x3", UiRect::center({900, 60}, {0, -140}), "caption", 30),
            label("betTitle", "Place a bet", UiRect::center({700, 60}, {0, -240}), "body")};
        // Captions read 200, 400 and 600, at -290, 0 and 290. The amount is only text here: a
        // click passes on the index 0, 1 or 2, so the caption has to agree with what the popup
        // charges for that index.
        for (int i = 0; i < 3; ++i)
            body.push_back(button("bet" + std::to_string(i), std::to_string(200 * (i + 1)),
                                  UiRect::at({0.5f, 0}, {(float(i) - 1.f) * 290.f, 90}, {260, 130})));
        body.push_back(UiPieces::closeButton());
        return frame("Golden Roulette", {980, 1300}, std::move(body));
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupGoldenRoulette>();
        animate(ui);
        popup->textRemaining = Ref<Text>(&ui.get<Text>("textRemaining"));
        // Same order as the legend in the spec: bomb, coin, then gem, star and bell. The names are
        // sprite names, not display text, so a change of symbols has to touch both places.
        popup->goldenRouletteSprites = {"bomb", "coin", "gem", "star", "bell"};
        for (int r = 0; r < 3; ++r) {
            // Clips the strip to the reel's 200 by 480 window. Without the mask, symbols moving
            // along the strip would be drawn above and below the reel.
            ui.object("reel" + std::to_string(r)).addComponent<RectMask>();
            auto* reel = ui.object("reel" + std::to_string(r)).addComponent<LvGoldenRoulette>();
            // The reel gets the key of the symbol template rather than an object, so that template
            // has to be in the catalogue by the time a reel asks for it.
            reel->prefabItem = kSymbolTemplate;
            // transform() yields the general Transform, while the strip field needs the UI kind.
            // The cast gives null if the object has no RectTransform, so strip must stay a UI
            // node.
            reel->strip = Ref<RectTransform>(dynamic_cast<RectTransform*>(ui.object("strip" + std::to_string(r)).transform()));
            // Each reel spins 0.4 longer than the one before: 2.0, 2.4 and 2.8. Started together,
            // they therefore come to rest from left to right.
            reel->spinDuration = 2.f + 0.4f * float(r);
            popup->listlvGoldenRoulette.emplace_back(reel);
        }
        for (int i = 0; i < 3; ++i) {
            // Pushed in the order 0, 1, 2, so a button's place in the list equals the index its
            // click sends.
            popup->listButtonText.push_back(buttonRef(ui, "bet" + std::to_string(i)));
            clickIndex(ui, "bet" + std::to_string(i), popup, &PopupGoldenRoulette::onClick, i);
        }
        // The popup receives the close button as well as its click, so it can get at the button
        // itself, for instance during a spin.
        popup->buttonClose = buttonRef(ui, "close");
        ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
    }});
    // A yes or no question without a close button, so the two wired buttons are the only ways out
    // that this template offers.
    UiCatalogue::add(AssetLoader::getPathPopup<PopupAskMoreRoulette>(), {.spec = [] {
        return frame("One More Spin?", {900, 620},
                     {label("content", "Watch an advert for one more spin.", UiRect::fill(150)),
                      button("buttonAds", "Watch", UiRect::at({0.5f, 0}, {-180, 50}, {300, 120})),
                      button("buttonDecline", "No, thanks", UiRect::at({0.5f, 0}, {180, 50}, {300, 120}), "secondary")});
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupAskMoreRoulette>();
        animate(ui);
        ui.onClick("buttonAds", popup, &PopupAskMoreRoulette::onClickSpinAD);
        ui.onClick("buttonDecline", popup, &PopupAskMoreRoulette::onClickDecline);
    }});
}

// Shared by both treasure popups, which is why the ids box and vfx are fixed. The glow starts
// inactive and is larger than the chest, 520 square against 300 by 260, so it shows around it once
// switched on.
UiNode chestBody() {
    return Ui::panel({.id = "chestArea", .rect = UiRect::center({600, 500}, {0, -40}),
                      .children = {Ui::image({.id = "box", .rect = UiRect::center({300, 260}), .sprite = "treasure chest gold",
                                              .raycastTarget = false}),
                                   Ui::image({.id = "vfx", .rect = UiRect::center({520, 520}), .active = false,
                                              .color = Color::rgba8(255, 230, 120, 120), .sprite = "glow orb",
                                              .raycastTarget = false})}});
}

// One body for every chest popup: T must have the fields box and vfx of matching types. The title
// is captured by value, since the reference points to a temporary string that ends with the
// registration call.
template <typename T> void registerTreasure(const std::string& title) {
    UiCatalogue::add(AssetLoader::getPathPopup<T>(), {.spec = [title] { return frame(title, {900, 800}, {chestBody()}); },
                                                      .bind = [](UiBindings& ui) {
                                                          auto* popup = ui.root().addComponent<T>();
                                                          animate(ui);
                                                          // The chest is handed over as a Transform, to be
                                                          // moved or scaled, and the glow as an object, to be
                                                          // switched on.
                                                          popup->box = Ref<Transform>(ui.object("box").transform());
                                                          popup->vfx = Ref<GameObject>(&ui.object("vfx"));
                                                      }});
}

// Registers the popups around luck and extra coins: the statue with its three gifts, the two
// chests and the coin offer.
void registerChance() {
    UiCatalogue::add(AssetLoader::getPathPopup<PopupStatueOfFortune>(), {.spec = [] {
        std::vector<UiNode> body{label("hint", "Choose one gift of fortune", UiRect::at({0.5f, 1}, {0, -150}, {800, 60}))};
        // Options are 250 wide at -280, 0 and 280, so they stand 30 apart and span 810 of the 950
        // wide panel. The container is an empty panel for the gift's picture, and the name is
        // blank until it is filled.
        for (int i = 0; i < 3; ++i)
            body.push_back(Ui::image({.id = "option" + std::to_string(i),
                                      .rect = UiRect::center({250, 420}, {(float(i) - 1.f) * 280.f, -20}),
                                      .color = kCell,
                                      .children = {Ui::panel({.id = "container" + std::to_string(i), .rect = UiRect::center({160, 160}, {0, 70})}),
                                                   label("name" + std::to_string(i), "", UiRect::at({0.5f, 1}, {0, -20}, {240, 50}), "caption"),
                                                   button("claim" + std::to_string(i), "Pick", UiRect::at({0.5f, 0}, {0, 20}, {200, 100}))}}));
        body.push_back(UiPieces::closeButton());
        return frame("Statue of Fortune", {950, 800}, std::move(body));
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupStatueOfFortune>();
        animate(ui);
        // For each index the cell, its claim button and its click are added in one turn, so place
        // i in both lists and the argument of onClickClaim mean the same gift.
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i);
            auto* cell = ui.object("option" + n).addComponent<ILvItemStateOfFortune>();
            // Only the place for the picture is known here; what goes into it depends on the gift.
            cell->container = Ref<Transform>(ui.object("container" + n).transform());
            cell->textName = Ref<Text>(&ui.get<Text>("name" + n));
            popup->listIlvItemStateOfFortune.emplace_back(cell);
            popup->listButtonClaim.push_back(buttonRef(ui, "claim" + n));
            clickIndex(ui, "claim" + n, popup, &PopupStatueOfFortune::onClickClaim, i);
        }
        // Closing goes to Popup::close directly and sends no index, so it does not pass through
        // onClickClaim.
        ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
    }});
    registerTreasure<PopupTreasure1>("Treasure");
    registerTreasure<PopupTreasure2>("Great Treasure");
    // The price stands in two texts, the offer line and the button, and neither text is handed to
    // the popup. A new price, coin amount or limit has to be changed in both texts and in the code
    // that charges it.
    UiCatalogue::add(AssetLoader::getPathPopup<PopupGetIngameCoin>(), {.spec = [] {
        return frame("Run Coins", {900, 700},
                     {label("offer", "30 run coins for 60 diamonds\n(3 times per run)", UiRect::center({800, 200}, {0, 40})),
                      button("buttonWatch", "Buy for 60", UiRect::at({0.5f, 0}, {0, 60}, {360, 130})), UiPieces::closeButton()});
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupGetIngameCoin>();
        animate(ui);
        popup->buttonWatch = buttonRef(ui, "buttonWatch");
        ui.onClick("buttonWatch", popup, &PopupGetIngameCoin::onClickButton);
        ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
    }});
}

// Registers the popups around fights, the general store and the choice of heroes at the start of a
// run.
void registerBattle() {
    // There is no close button, so Claim is the one click connected here. Each reward row keeps
    // its icon at -160 and its amount at 60, with the coin row at height 90 and the diamond row at
    // -40.
    UiCatalogue::add(AssetLoader::getPathPopup<PopupBattleVictory>(), {.spec = [] {
        return frame("Victory!", {900, 700},
                     {Ui::image({.id = "coinIcon", .rect = UiRect::center({110, 110}, {-160, 90}), .sprite = "coin", .raycastTarget = false}),
                      label("textCoin", "", UiRect::center({300, 100}, {60, 90}), "value"),
                      Ui::image({.id = "diamondIcon", .rect = UiRect::center({110, 110}, {-160, -40}), .sprite = "gem diamond", .raycastTarget = false}),
                      label("textDiamond", "", UiRect::center({300, 100}, {60, -40}), "value"),
                      button("buttonClaim", "Claim", UiRect::at({0.5f, 0}, {0, 50}, {340, 130}))});
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupBattleVictory>();
        animate(ui);
        popup->textCoin = Ref<Text>(&ui.get<Text>("textCoin"));
        popup->textDiamond = Ref<Text>(&ui.get<Text>("textDiamond"));
        ui.onClick("buttonClaim", popup, &PopupBattleVictory::onClick);
    }});
    // The container for the enemy and the line about its health are both empty in the spec. The
    // popup receives them through bind and fills them for the boss at hand.
    UiCatalogue::add(AssetLoader::getPathPopup<PopupBattleBossWorld>(), {.spec = [] {
        return frame("World Boss", {900, 900},
                     {Ui::panel({.id = "enemyContainer", .rect = UiRect::center({300, 300}, {0, 80})}),
                      label("increaseHp", "", UiRect::center({800, 80}, {0, -150})),
                      button("buttonFight", "Fight", UiRect::at({0.5f, 0}, {0, 50}, {340, 130}), "danger"),
                      UiPieces::closeButton()});
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupBattleBossWorld>();
        animate(ui);
        popup->enemyContainer = Ref<Transform>(ui.object("enemyContainer").transform());
        popup->increaseHp = Ref<Text>(&ui.get<Text>("increaseHp"));
        ui.onClick("buttonFight", popup, &PopupBattleBossWorld::onClick);
        ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
    }});
    UiCatalogue::add(AssetLoader::getPathPopup<PopupGeneralStore>(), {.spec = [] {
        std::vector<UiNode> body;
        // Each row is 220 below the one before: cells at -170, -390 and -610. A cell covers -420
        // to 200 across and its buy button 210 to 410, so 10 lies between them. The last cell ends
        // at 610 + 190 = 800 of the panel's 900, so a fourth row would need a taller panel.
        for (int i = 0; i < 3; ++i) {
            body.push_back(bonusCell("cell" + std::to_string(i), UiRect::at({0.5f, 1}, {-110, -170.f - float(i) * 220.f}, {620, 190})));
            body.push_back(button("buy" + std::to_string(i), "", UiRect::at({0.5f, 1}, {310, -200.f - float(i) * 220.f}, {200, 120})));
        }
        body.push_back(UiPieces::closeButton());
        return frame("General Store", {960, 900}, std::move(body));
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupGeneralStore>();
        animate(ui);
        // The count must equal that of the loop in the spec, since each turn looks up cell and buy
        // ids by number.
        for (int i = 0; i < 3; ++i) {
            // Only a place for the result: bindBonusCell sets it before it is stored in the list.
            IlvBonusCard* cell = nullptr;
            bindBonusCell(ui, "cell" + std::to_string(i), cell);
            popup->listIlvBonusCard.emplace_back(cell);
            popup->listButtonBuy.push_back(buttonRef(ui, "buy" + std::to_string(i)));
            clickIndex(ui, "buy" + std::to_string(i), popup, &PopupGeneralStore::onClickBuy, i);
        }
        ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
    }});
    // The panel is built by hand instead of through frame, because here the title has an id of its
    // own, textTitle, and is handed to the popup so that its wording can change.
    UiCatalogue::add(AssetLoader::getPathPopup<PopupClaimHeroAtStart>(), {.spec = [] {
        return Ui::image({.id = "panel", .rect = UiRect::center({1000, 1300}), .color = kPanel,
                          .children = {label("textTitle", "Choose your heroes", UiRect::top(120, 30), "title"),
                                       label("textDescription", "Three heroes join your run", UiRect::top(80, 150), "body"),
                                       cardRow("layout", {0, 60}),
                                       button("buttonClaim", "Claim", UiRect::at({0.5f, 0}, {-200, 80}, {340, 130})),
                                       Ui::panel({.id = "buttonSwap", .rect = UiRect::at({0.5f, 0}, {200, 80}, {340, 130}),
                                                  .children = {button("swap", "Swap", UiRect::fill(), "secondary"),
                                                               label("textRemainingSwapFree", "", UiRect::at({0.5f, 1}, {0, 60}, {340, 50}), "caption"),
                                                               Ui::image({.id = "swapAds", .rect = UiRect::at({1, 1}, {10, 10}, {80, 60}),
                                                                          .sprite = "advert icon", .raycastTarget = false})}})}});
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupClaimHeroAtStart>();
        animate(ui);
        popup->textTitle = Ref<Text>(&ui.get<Text>("textTitle"));
        popup->textDescription = Ref<Text>(&ui.get<Text>("textDescription"));
        popup->textRemainingSwapFree = Ref<Text>(&ui.get<Text>("textRemainingSwapFree"));
        // Shrinks the row before the popup gets it, so cards added to it later appear at the
        // reduced size.
        fitCardRow(ui, "layout");
        popup->layout = Ref<RectTransform>(dynamic_cast<RectTransform*>(ui.object("layout").transform()));
        popup->buttonClaim = Ref<GameObject>(&ui.object("buttonClaim"));
        // buttonSwap is a panel around the real button, the count of free swaps and the advert
        // icon, so hiding this one object hides all three. The click is therefore connected to the
        // inner id "swap", not to this one.
        popup->buttonSwap = Ref<GameObject>(&ui.object("buttonSwap"));
        // The advert icon can be switched apart from the rest of the swap group, to show when a
        // swap costs an advert.
        popup->swapAds = Ref<GameObject>(&ui.object("swapAds"));
        // Hero cards are named by path here; the row itself contains none until the popup creates
        // them.
        popup->cardTemplate = AssetLoader::pathHeroCardPrefab();
        ui.onClick("buttonClaim", popup, &PopupClaimHeroAtStart::onClickClaim);
        ui.onClick("swap", popup, &PopupClaimHeroAtStart::onClickSwap);
    }});
}

// A shop that is itself a button, with its picture, name and a dark SOLD OUT sheet as children.
// The sheet starts inactive and takes no raycasts, so showing it does not by itself stop clicks
// from reaching the button.
UiNode shopFigure(const std::string& id, const std::string& name, const std::string& sprite, UiRect rect) {
    return Ui::button({.id = id, .rect = rect, .skin = "plain",
                       .children = {Ui::image({.id = id + "Figure", .rect = UiRect::center({200, 200}, {0, 40}), .sprite = sprite, .raycastTarget = false}),
                                    label(id + "Name", name, UiRect::at({0.5f, 0}, {0, 20}, {380, 60}), "heading", 38),
                                    Ui::image({.id = id + "Closed", .rect = UiRect::fill(), .active = false,
                                               .color = Color::rgba8(0, 0, 0, 170), .raycastTarget = false,
                                               .children = {label(id + "ClosedText", "SOLD OUT", UiRect::fill(), "title", 54)}})}});
}

// Registers the village and the three shops reached from it that have popups of their own here:
// mercenary camp, magic cards and healer. The general store is registered with the fight popups.
void registerVillage() {
    UiCatalogue::add(AssetLoader::getPathPopup<PopupVillage>(), {.spec = [] {
        // The four shops form two columns at -220 and 220 and two rows at 230 and -190. At 420 by
        // 380 each, this leaves gaps of 20 across and 40 down. The blocker comes last and fills
        // the panel, so once active it lies over everything else, though its colour is fully
        // transparent.
        return Ui::image({.id = "panel", .rect = UiRect::center({1000, 1500}), .color = Color::rgba8(40, 70, 50),
                          .children = {UiPieces::title("title", "Village"),
                                       label("textRewardGold", "", UiRect::top(80, 150), "heading"),
                                       shopFigure("buttonCamp", "Mercenary Camp", "barracks hero", UiRect::center({420, 380}, {-220, 230})),
                                       shopFigure("buttonCard", "Magic Cards", "magic card shop", UiRect::center({420, 380}, {220, 230})),
                                       shopFigure("buttonBonusCard", "General Store", "general store crate", UiRect::center({420, 380}, {-220, -190})),
                                       shopFigure("buttonBuffHp", "Healer", "healer potion", UiRect::center({420, 380}, {220, -190})),
                                       Ui::panel({.id = "maxLeft", .rect = UiRect::at({0, 0}, {60, 200}, {10, 10})}),
                                       Ui::panel({.id = "maxRight", .rect = UiRect::at({1, 0}, {-60, 200}, {10, 10})}),
                                       Ui::panel({.id = "rabbitContainer", .rect = UiRect::at({0.5f, 0}, {0, 200}, {100, 100}),
                                                  .children = {Ui::image({.id = "rabbit", .rect = UiRect::fill(), .sprite = "rabbit white", .raycastTarget = false})}}),
                                       button("close", "Leave", UiRect::at({0.5f, 0}, {0, 40}, {340, 120}), "secondary"),
                                       Ui::image({.id = "raycastBlocker", .rect = UiRect::fill(), .active = false, .color = Color::rgba8(0, 0, 0, 0)})}});
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupVillage>();
        animate(ui);
        popup->buttonCamp = buttonRef(ui, "buttonCamp");
        popup->buttonCard = buttonRef(ui, "buttonCard");
        popup->buttonBonusCard = buttonRef(ui, "buttonBonusCard");
        popup->buttonBuffHp = buttonRef(ui, "buttonBuffHp");
        popup->buttonClose = buttonRef(ui, "close");
        popup->textRewardGold = Ref<Text>(&ui.get<Text>("textRewardGold"));
        // The same four objects are passed a second time as plain objects, so the popup can show
        // or hide a whole shop as well as handle its button.
        popup->mercenaryShop = Ref<GameObject>(&ui.object("buttonCamp"));
        popup->magicCardShop = Ref<GameObject>(&ui.object("buttonCard"));
        popup->generalStore = Ref<GameObject>(&ui.object("buttonBonusCard"));
        popup->healingShop = Ref<GameObject>(&ui.object("buttonBuffHp"));
        // Ids must differ within one template, so the sheets are built as buttonCampClosed and so
        // on. Renaming them gives every shop a child called "Closed", which can be found by that
        // one name under any of the four. Nothing later in this bind looks up the old names.
        for (const char* id : {"buttonCamp", "buttonCard", "buttonBonusCard", "buttonBuffHp"})
            ui.object(std::string(id) + "Closed").setName("Closed");
        // The rabbit sits in a container at height 200, the same as the two empty marker panels 60
        // in from the left and right edges. All four are given as transforms, so the popup can
        // read positions from them.
        popup->rabbit = Ref<Transform>(ui.object("rabbit").transform());
        popup->rabbitContainer = Ref<Transform>(ui.object("rabbitContainer").transform());
        popup->maxLeft = Ref<Transform>(ui.object("maxLeft").transform());
        popup->maxRight = Ref<Transform>(ui.object("maxRight").transform());
        // Handed over as an Image so that the popup can switch it on and take input away from the
        // buttons under it.
        popup->raycastBlocker = Ref<Image>(&ui.get<Image>("raycastBlocker"));
        ui.onClick("buttonCamp", popup, &PopupVillage::onClickButtonCamp);
        ui.onClick("buttonCard", popup, &PopupVillage::onClickButtonMagicCard);
        ui.onClick("buttonBonusCard", popup, &PopupVillage::onClickButtonGeneralStore);
        ui.onClick("buttonBuffHp", popup, &PopupVillage::onClickButtonHealth);
        // Leaving goes through the village's own handler, not Popup::close, so whatever the popup
        // does on leaving is not skipped.
        ui.onClick("close", popup, &PopupVillage::onClickButtonClose);
    }});
    // Builds the body shared by the two card shops; they differ in title and in what their binds
    // connect. Both pass true for closeButton and then look up "close", so a shop registered with
    // false must not connect that id.
    auto shop = [](const std::string& title, bool closeButton) {
        std::vector<UiNode> buys;
        // Buttons stand at -290, 0 and 290. The scaled cards above are (380 + 20) * 0.75 = 300
        // apart, so each button comes almost exactly under its card.
        for (int i = 0; i < 3; ++i)
            buys.push_back(button("buy" + std::to_string(i), "", UiRect::center({270, 110}, {(float(i) - 1.f) * 290.f, 0})));
        std::vector<UiNode> body{cardRow("layoutCard", {0, 100}),
                                 Ui::panel({.id = "buttonBuyContainer", .rect = UiRect::center({900, 120}, {0, -200}),
                                            .children = std::move(buys)})};
        if (closeButton) body.push_back(UiPieces::closeButton());
        return frame(title, {980, 900}, std::move(body));
    };
    // The spec copies the helper lambda, because shop is a local of registerVillage and is gone
    // once registration returns.
    UiCatalogue::add(AssetLoader::getPathPopup<PopupMercenaryCamp>(), {.spec = [shop] { return shop("Mercenary Camp", true); },
        .bind = [](UiBindings& ui) {
            auto* popup = ui.root().addComponent<PopupMercenaryCamp>();
            animate(ui);
            fitCardRow(ui, "layoutCard");
            popup->layoutCard = Ref<Transform>(ui.object("layoutCard").transform());
            // This CanvasGroup is separate from the one animate puts on the root. It covers the
            // three buy buttons alone, so they can be faded or blocked together while the cards
            // stay as they are.
            popup->buttonBuyContainer = Ref<CanvasGroup>(ui.object("buttonBuyContainer").addComponent<CanvasGroup>());
            popup->cardTemplate = AssetLoader::pathHeroCardPrefab();
            for (int i = 0; i < 3; ++i) {
                popup->listButtonBuy.push_back(buttonRef(ui, "buy" + std::to_string(i)));
                clickIndex(ui, "buy" + std::to_string(i), popup, &PopupMercenaryCamp::onClickButtonBuy, i);
            }
            // Uses the camp's own exit instead of Popup::close, so closing runs the popup's
            // leaving logic.
            ui.onClick("close", popup, &PopupMercenaryCamp::closeExit);
        }});
    // Same layout and wiring as the camp, with magic cards in the row and a different exit
    // handler.
    UiCatalogue::add(AssetLoader::getPathPopup<PopupMagicCardShop>(), {.spec = [shop] { return shop("Magic Cards", true); },
        .bind = [](UiBindings& ui) {
            auto* popup = ui.root().addComponent<PopupMagicCardShop>();
            animate(ui);
            fitCardRow(ui, "layoutCard");
            popup->layoutCard = Ref<Transform>(ui.object("layoutCard").transform());
            popup->buttonBuyContainer = Ref<CanvasGroup>(ui.object("buttonBuyContainer").addComponent<CanvasGroup>());
            // The one link to the kind of card on sale: with the hero path here, the row would be
            // filled from the wrong template.
            popup->cardTemplate = AssetLoader::pathMagicCardPrefab();
            for (int i = 0; i < 3; ++i) {
                popup->listButtonBuy.push_back(buttonRef(ui, "buy" + std::to_string(i)));
                clickIndex(ui, "buy" + std::to_string(i), popup, &PopupMagicCardShop::onClickButtonBuy, i);
            }
            ui.onClick("close", popup, &PopupMagicCardShop::onClickButtonClose);
        }});
    // Two healing offers and a list of heroes below them. The offers stand at -180 and -380 and
    // are 170 high, which leaves 30 between them. The heal node is a plain image, as bind turns it
    // into a button of a special kind.
    UiCatalogue::add(AssetLoader::getPathPopup<PopupHealth>(), {.spec = [] {
        std::vector<UiNode> body;
        for (int i = 0; i < 2; ++i)
            body.push_back(Ui::image({.id = "option" + std::to_string(i),
                                      .rect = UiRect::at({0.5f, 1}, {0, -180.f - float(i) * 200.f}, {860, 170}),
                                      .color = kCell,
                                      .children = {label("textHP" + std::to_string(i), "", UiRect::at({0, 0.5f}, {20, 0}, {520, 140}), "bodyLeft"),
                                                   Ui::image({.id = "heal" + std::to_string(i), .rect = UiRect::at({1, 0.5f}, {-20, 0}, {260, 120}),
                                                              .color = Color::rgba8(67, 160, 71),
                                                              .children = {label("healLabel" + std::to_string(i), "", UiRect::fill(), "button")}})}}));
        body.push_back(label("textHeroes", "", UiRect::at({0.5f, 0}, {0, 40}, {860, 300}), "caption"));
        body.push_back(UiPieces::closeButton());
        return frame("Healer", {960, 900}, std::move(body));
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupHealth>();
        animate(ui);
        // Every id in an offer ends in its index, so n must be built exactly as in the spec.
        for (int i = 0; i < 2; ++i) {
            const std::string n = std::to_string(i);
            auto* cell = ui.object("option" + n).addComponent<ILvHealth>();
            cell->textHP = Ref<Text>(&ui.get<Text>("textHP" + n));
            GameObject& healObject = ui.object("heal" + n);
            // A ButtonText is added by hand because the cell needs a button that also knows its
            // caption, and the spec supplied only the image and the label.
            auto* buy = healObject.addComponent<ButtonText>();
            // A component added this way has no picture assigned by a spec, so the image on the
            // same object is named as the one it tints.
            buy->setTargetGraphic(healObject.getComponent<Image>());
            GameObject& healLabel = ui.object("healLabel" + n);
            // The numbered id was needed to tell the two offers apart; afterwards both captions
            // carry the common name "Label". The reference obtained above stays valid, so the text
            // is still reached through it.
            healLabel.setName("Label");
            buy->m_Text = Ref<Text>(healLabel.getComponent<Text>());
            // ButtonText is passed as a Button here, which selects the overload that takes the
            // component itself. Offer i reports i to the popup.
            clickIndex(*buy, popup, &PopupHealth::onClickButtonSelectHp, i);
            cell->buttonText = Ref<ButtonText>(buy);
            popup->listIlvHealth.emplace_back(cell);
        }
        popup->textHeroes = Ref<Text>(&ui.get<Text>("textHeroes"));
        ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
    }});
}

// Registers the popups that show, discard, release or claim cards.
void registerCardPopups() {
    // The Use button and the caption about automatic use answer the same question, so a card
    // should show one or the other. Both exist in the spec, and bind joins them in a switch.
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
        // The switch sits on the Use button, which is also its positive side; the caption is the
        // negative side. The caption is handed over on its own as well, so its wording can be set.
        auto* node = ui.object("buttonUse").addComponent<ItemNode>();
        node->itemPositive = Ref<GameObject>(&ui.object("buttonUse"));
        node->itemNegative = Ref<GameObject>(&ui.object("textUseAuto"));
        popup->nodeUse = Ref<ItemNode>(node);
        ui.onClick("buttonUse", popup, &PopupBonusCard::onClickUse);
        ui.onClick("close", popup, &PopupBonusCard::onClickClose);
    }});
    // Four held cards plus a fifth row for the incoming one, whose button says Skip in the
    // secondary skin. Rows are 200 apart, from -220 to -1020, and the last ends at 1020 + 180 =
    // 1200 of the panel's 1300.
    UiCatalogue::add(AssetLoader::getPathPopup<PopupOrganizeItems>(), {.spec = [] {
        std::vector<UiNode> body{label("hint", "Your bonus slots are full: discard one card", UiRect::at({0.5f, 1}, {0, -140}, {880, 60}), "caption")};
        for (int i = 0; i < 5; ++i) {
            body.push_back(bonusCell("cell" + std::to_string(i), UiRect::at({0.5f, 1}, {-110, -220.f - float(i) * 200.f}, {620, 180})));
            body.push_back(button("discard" + std::to_string(i), i == 4 ? "Skip" : "Discard",
                                  UiRect::at({0.5f, 1}, {310, -250.f - float(i) * 200.f}, {200, 110}), i == 4 ? "secondary" : "danger"));
        }
        body.push_back(UiPieces::closeButton());
        return frame("Organize Items", {960, 1300}, std::move(body));
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupOrganizeItems>();
        animate(ui);
        for (int i = 0; i < 5; ++i) {
            IlvBonusCard* cell = nullptr;
            bindBonusCell(ui, "cell" + std::to_string(i), cell);
            popup->listIlvBonusCard.emplace_back(cell);
            popup->listButtonDiscard.push_back(buttonRef(ui, "discard" + std::to_string(i)));
            // Row 4 is the new card, so its button calls the handler without an index.
            // onClickDiscard therefore only gets 0 to 3, the places of the held cards.
            if (i == 4)
                ui.onClick("discard4", popup, &PopupOrganizeItems::onClickDiscardReplace);
            else
                clickIndex(ui, "discard" + std::to_string(i), popup, &PopupOrganizeItems::onClickDiscard, i);
        }
        // Closing does the same as Skip, so the popup cannot be left with the choice still open.
        ui.onClick("close", popup, &PopupOrganizeItems::onClickDiscardReplace);
    }});

    // Two grids with the same rectangle, cell size, spacing and columns lie on top of each other:
    // one receives the cards, the other holds the release buttons. Slot i thus falls on card i,
    // and any change to one grid must be made to the other. Six slots fill it exactly: 3 * 290 + 2
    // * 15 = 900 across and 2 * 430 = 860 down.
    UiCatalogue::add(AssetLoader::getPathPopup<PopupFairwellMagicCard>(), {.spec = [] {
        std::vector<UiNode> releases;
        for (int i = 0; i < 6; ++i)
            releases.push_back(Ui::panel({.id = "slot" + std::to_string(i),
                                          .children = {button("release" + std::to_string(i), "Release",
                                                              UiRect::at({0.5f, 0}, {0, -10}, {220, 80}), "danger")}}));
        return frame("Too Many Cards", {1000, 1500},
                     {label("hint", "Release one card to make room", UiRect::at({0.5f, 1}, {0, -140}, {900, 60}), "caption"),
                      Ui::grid({.id = "listCurrent", .rect = UiRect::at({0.5f, 1}, {0, -200}, {900, 860}), .cellSize = {290, 430},
                                .spacing = {15, 0}, .columns = 3}),
                      Ui::grid({.id = "listRelease", .rect = UiRect::at({0.5f, 1}, {0, -200}, {900, 860}), .cellSize = {290, 430},
                                .spacing = {15, 0}, .columns = 3, .children = std::move(releases)}),
                      Ui::panel({.id = "purchasing", .rect = UiRect::at({0.5f, 0}, {-180, 130}, {270, 380})}),
                      button("releaseNew", "Release new", UiRect::at({0.5f, 0}, {200, 160}, {320, 110}), "secondary"),
                      UiPieces::closeButton()});
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupFairwellMagicCard>();
        animate(ui);
        // Held cards and the card being bought go to different parents, so only the held ones line
        // up with the numbered release buttons.
        popup->layoutSpawnListCurrentMagicCard = Ref<Transform>(ui.object("listCurrent").transform());
        popup->layoutSpawnPurchasingMagicCard = Ref<Transform>(ui.object("purchasing").transform());
        popup->cardTemplate = AssetLoader::pathMagicCardPrefab();
        // The index of a release button is its slot in the grid, so the popup has to add the held
        // cards in the same order as it counts them.
        for (int i = 0; i < 6; ++i) {
            popup->listButton.push_back(buttonRef(ui, "release" + std::to_string(i)));
            clickIndex(ui, "release" + std::to_string(i), popup, &PopupFairwellMagicCard::onClickButtonRelease, i);
        }
        // The new card has no slot number, so its button calls a handler of its own without an
        // index.
        ui.onClick("releaseNew", popup, &PopupFairwellMagicCard::onClickButtonReleasePurchasingHero);
        // Closing keeps the held cards: the new one is the card let go.
        ui.onClick("close", popup, &PopupFairwellMagicCard::onClickButtonReleasePurchasingHero);
    }});
    // Shows the heroes just won. With no close button, Claim is the one connected way on, so the
    // cards cannot be dismissed through a close click.
    UiCatalogue::add(AssetLoader::getPathPopup<PopupClaimCardReward>(), {.spec = [] {
        return frame("New Heroes", {1000, 900},
                     {cardRow("layout", {0, 60}),
                      button("buttonClaim", "Claim", UiRect::at({0.5f, 0}, {0, 50}, {340, 130}))});
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupClaimCardReward>();
        animate(ui);
        fitCardRow(ui, "layout");
        // The layout field needs a RectTransform, hence the cast from the general Transform; it
        // would be null for an object that is not a UI node.
        popup->layout = Ref<RectTransform>(dynamic_cast<RectTransform*>(ui.object("layout").transform()));
        popup->buttonClaim = Ref<GameObject>(&ui.object("buttonClaim"));
        popup->cardTemplate = AssetLoader::pathHeroCardPrefab();
        ui.onClick("buttonClaim", popup, &PopupClaimCardReward::onClickClaim);
    }});
}

} // namespace

// Cells go first because popups refer to them by path, as the reels do with the symbol template.
// The other groups do not depend on each other's order; a new group has to be called here, or its
// popups never reach the catalogue.
void registerRunPopupTemplates() {
    registerCells();
    registerRoulette();
    registerChance();
    registerBattle();
    registerVillage();
    registerCardPopups();
}

} // namespace Keldo
