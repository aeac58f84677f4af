/*
 * Fills the UI catalogue with the run's info, talent, tower, summon, gold wheel, dig, rescue and
 * power wheel popups, plus the smaller cells, rows and tiles that go inside some of them. A popup
 * entry has two halves: the spec returns a tree of nodes with string ids, and the bind adds the
 * popup component to the built root, finds the nodes by those ids, stores them in the component
 * and connects the clicks. The ids are what ties the halves together, and the compiler does not
 * check them. Nested templates are registered ahead of the popup that uses them. Game logic stays
 * in the components.
 */
#include "Templates/RunPopupTemplatesII.h"

#include <string>
#include <vector>

#include <cmath>

#include "Popup/ILvUpgradeSkill.h"
#include "Popup/PopupDig.h"
#include "Popup/PopupHeroInfoInGame.h"
#include "Popup/PopupMagicCardInfo.h"
#include "Popup/PopupTileInfo.h"
#include "Popup/PopupUpgradeSkill.h"
#include "ZorvFoundation/Ui/UiButtonTab.h"
#include "Popup/PopupPowerWheel.h"
#include "Popup/ILvHeroSummon.h"
#include "Popup/PopupRescue.h"
#include "Popup/PopupSelectSummonMercenary.h"
#include "Popup/PopupSummonMercenary.h"
#include "Popup/PopupTowerClimbing.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "Popup/PopupWheelGoldSpin.h"
#include "Popup/WheelCells.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPieces.h"

namespace Keldo {
namespace {

using namespace Engine;

const Color kPanel = Color::rgba8(34, 38, 52);
// Background of the nested cells, tiles and rows. It is a step lighter than kPanel, so they stand
// out against the popup they sit in.
const Color kCell = Color::rgba8(48, 54, 74);

// Takes the body by value so that it can put the title in front and then move the whole list into
// the panel. The title becomes the first child, so the popup's own nodes follow it and are drawn
// over it where they overlap. The ids "panel" and "title" are therefore taken in each popup built
// through here, and a body must not use them again.
UiNode frame(const std::string& title, Vec2 size, std::vector<UiNode> body) {
    body.insert(body.begin(), UiPieces::title("title", title));
    return Ui::image({.id = "panel", .rect = UiRect::center(size), .color = kPanel, .children = std::move(body)});
}

// A size of 0, the default, leaves fontSize unset so that the style decides; a positive size
// overrides the style. Many labels start with empty text because the popup or a bind fills them in
// later.
UiNode label(std::string id, std::string text, UiRect rect, std::string style = "body", float size = 0) {
    Ui::TextSpec s{.id = std::move(id), .rect = rect, .text = std::move(text), .style = std::move(style)};
    if (size > 0) s.fontSize = size;
    return Ui::text(std::move(s));
}

UiNode button(std::string id, std::string text, UiRect rect, std::string skin = "primary") {
    return UiPieces::button(std::move(id), std::move(text), rect, std::move(skin));
}

// A 10 by 10 panel with no picture. What counts is its position, which the popup reads through a
// RectTransform instead of having coordinates in its code.
UiNode marker(std::string id, Vec2 pos) { return Ui::panel({.id = std::move(id), .rect = UiRect::center({10, 10}, pos)}); }

// Gives the popup root the CanvasGroup and Animator. The binds call it right after adding the
// popup component, and code that looks up the root's CanvasGroup has to come after this call, as
// in registerTalentChoice().
void animate(UiBindings& ui) {
    ui.root().addComponent<CanvasGroup>();
    ui.root().addComponent<Animator>();
}

// Turns the component found under an id into a Ref for a popup member. The id must be spelled
// exactly as in the spec, and the node must carry a T: a panel built without an image, for
// example, is not something to ask an Image from.
template <typename T> Ref<T> ref(UiBindings& ui, const std::string& id) { return Ref<T>(&ui.get<T>(id)); }

// For nodes whose position or size the popup works with. It goes through the object's transform,
// so it suits panels, images and labels alike, whatever other components they carry.
Ref<RectTransform> rectOf(UiBindings& ui, const std::string& id) {
    return Ref<RectTransform>(RectTransform::of(ui.object(id).transform()));
}

// Sets the scale at once, with no animation. A scale of 0 makes the object invisible but leaves it
// active, unlike setActive(false), so a popup can bring it in later by scaling alone.
void sizeNow(UiBindings& ui, const std::string& id, float s) { ui.object(id).transform()->setLocalScale({s, s, 1}); }

// Builds the scene in which an axe moves beside a chain and the player taps Cut. The template
// supplies the geometry as nodes, such as the end points, the cut limits and the chains, and the
// bind passes them on as RectTransforms, so the layout can be tuned here without touching the
// popup's code.
void registerRescue() {
    UiCatalogue::add(AssetLoader::getPathPopup<PopupRescue>(), {.spec = [] {
        const Color chain = Color::rgba8(200, 204, 214);
        // Positions are relative to the column panel, whose centre is 90 above that of the popup.
        // The mask is 120 high around y 150, so it covers 90 to 210, which is exactly where
        // limitBottomCanCut and limitTopCanCut sit; move or resize all three together, or the red
        // band will no longer match the limits. The axe starts at 470, level with moveTop.
        std::vector<UiNode> column{
            marker("moveTop", {0, 470}),
            marker("moveBottom", {0, -170}),
            Ui::image({.id = "shadow", .rect = UiRect::center({260, 40}, {0, -291.3214f}), .color = Color::rgba8(10, 10, 16, 160),
                       .raycastTarget = false}),
            Ui::image({.id = "whiteChain", .rect = UiRect::center({34, 720}, {0, 150}), .color = chain, .raycastTarget = false}),
            Ui::image({.id = "redChain", .rect = UiRect::center({14, 720}, {0, 150}), .color = Color::rgba8(150, 150, 160),
                       .raycastTarget = false}),
            Ui::image({.id = "mask", .rect = UiRect::center({64, 120}, {0, 150}), .color = Color::rgba8(225, 50, 50, 220),
                       .raycastTarget = false}),
            Ui::image({.id = "limitTopCanCut", .rect = UiRect::center({120, 4}, {0, 210}), .color = Color::rgba8(255, 220, 80),
                       .raycastTarget = false}),
            Ui::image({.id = "limitBottomCanCut", .rect = UiRect::center({120, 4}, {0, 90}), .color = Color::rgba8(255, 220, 80),
                       .raycastTarget = false}),
            Ui::panel({.id = "cageChain", .rect = UiRect::center({10, 10}, {0, -110}),
                       .children = {Ui::image({.id = "cage", .rect = UiRect::center({250, 250}, {0, -180}),
                                               .color = Color::rgba8(120, 90, 60), .raycastTarget = false,
                                               .children = {label("cageText", "Prisoner", UiRect::fill(10), "heading", 40)}})}}),
            Ui::image({.id = "axe", .rect = UiRect::center({150, 70}, {115, 470}), .color = Color::rgba8(170, 180, 200),
                       .raycastTarget = false, .children = {label("axeText", "AXE", UiRect::fill(), "heading", 34)}}),
            Ui::image({.id = "talk", .rect = UiRect::center({300, 110}, {-190, -40}), .color = Color::rgba8(70, 80, 110), .raycastTarget = false,
                       .children = {Ui::text({.id = "talkText", .rect = UiRect::fill(8), .text = "Help! Cut the chain!",
                                              .style = "caption", .fontSize = 28.f})}}),
            Ui::panel({.id = "heroPreviewContainer", .rect = UiRect::center({200, 140}, {0, -300})}),
        };
        // Cut spans x from -190 to 190, while Close spans -400 to -40 and Retry 40 to 400 in the
        // same row. They overlap, so Cut and the other two are not meant to be seen together; the
        // bind starts with the pair hidden. bgLosing fills the panel and comes before the buttons
        // in the list, so the buttons are drawn over it.
        return frame("Rescue", {1000, 1560},
                     {Ui::panel({.id = "column", .rect = UiRect::center({700, 1100}, {0, 90}), .children = std::move(column)}),
                      label("hint", "Tap Cut while the axe is on the red band", UiRect::top(60, 125), "caption", 30),
                      label("textWinning", "A hero is free!", UiRect::at({0.5f, 0}, {0, 330}, {800, 80}), "title", 54),
                      label("textLosing", "The prisoner is lost...", UiRect::at({0.5f, 0}, {0, 330}, {800, 80}), "title", 50),
                      Ui::image({.id = "bgLosing", .rect = UiRect::fill(), .color = Color::rgba8(0, 0, 0), .raycastTarget = false}),
                      button("buttonCut", "Cut", UiRect::at({0.5f, 0}, {0, 130}, {380, 140})),
                      button("buttonClose", "Close", UiRect::at({0.5f, 0}, {-220, 130}, {360, 130}), "secondary"),
                      button("buttonAdd", "Retry (ad)", UiRect::at({0.5f, 0}, {220, 130}, {360, 130})),
                      label("suggest", "One more try!", UiRect::at({0.5f, 0}, {220, 230}, {360, 60}), "caption", 30)});
    },
    .bind = [](UiBindings& ui) {
        auto* p = ui.root().addComponent<PopupRescue>();
        animate(ui);
        // Each id in this list needs a branch below. The chain has no final else, so an id without
        // a branch would be looked up and then dropped silently, leaving its member unset. The
        // cage is a child of cageChain: moving cageChain carries the cage along, while moving the
        // cage leaves cageChain where it is.
        for (const char* id : {"limitTopCanCut", "limitBottomCanCut", "shadow", "moveTop", "moveBottom", "redChain", "whiteChain",
                               "talk", "heroPreviewContainer", "mask", "cage", "cageChain", "axe"}) {
            Ref<RectTransform> r = rectOf(ui, id);
            // The copy into std::string makes the comparisons below compare characters; == between
            // a const char* and a literal would compare addresses.
            const std::string s = id;
            if (s == "limitTopCanCut") p->limitTopCanCut = r;
            else if (s == "limitBottomCanCut") p->limitBottomCanCut = r;
            else if (s == "shadow") p->shadow = r;
            else if (s == "moveTop") p->moveTop = r;
            else if (s == "moveBottom") p->moveBottom = r;
            else if (s == "redChain") p->redChain = r;
            else if (s == "whiteChain") p->whiteChain = r;
            else if (s == "talk") p->talk = r;
            else if (s == "heroPreviewContainer") p->heroPreviewContainer = r;
            else if (s == "mask") p->mask = r;
            else if (s == "cage") p->cage = r;
            else if (s == "cageChain") p->cageChain = r;
            else if (s == "axe") p->axe = r;
        }
        p->suggest = rectOf(ui, "suggest");
        p->buttonCut = ref<Button>(ui, "buttonCut");
        p->buttonClose = ref<Button>(ui, "buttonClose");
        p->buttonAdd = ref<Button>(ui, "buttonAdd");
        p->bgLosing = ref<Image>(ui, "bgLosing");
        p->textLosing = ref<Text>(ui, "textLosing");
        p->textWinning = ref<Text>(ui, "textWinning");
        // The spec gives this image opaque black over the whole panel, so without this line the
        // popup would open dark.
        p->bgLosing->setAlpha(0.f);
        // These three stay active at scale 0, ready to be scaled up when the result is known.
        for (const char* id : {"textWinning", "textLosing", "buttonClose"}) sizeNow(ui, id, 0.f);
        // The retry button and its hint are switched off instead of scaled down, so showing them
        // takes setActive(true); scaling them up would have no visible effect.
        ui.object("buttonAdd").setActive(false);
        ui.object("suggest").setActive(false);
        ui.onClick("buttonCut", p, &PopupRescue::onClickButtonCut);
        ui.onClick("buttonAdd", p, &PopupRescue::onClickAdd);
        // The cast makes the object pointer and the member function name the same class, since
        // close is taken from Popup and not from PopupRescue. The other binds that connect
        // Popup::close directly do the same.
        ui.onClick("buttonClose", static_cast<Popup*>(p), &Popup::close);
    }});
}

// Key of the nested tile. The registration and the instantiate call in the popup's bind both use
// it, so they cannot drift apart.
constexpr const char* kWheelTileTemplate = "Ui/PowerWheelTile";

// Registers the tile first and then the popup, whose bind places twelve tiles in a ring and builds
// the hero figure in code.
void registerPowerWheel() {
    // One tile design serves all rewards: icon, gold and gem lie on nearly the same spot, and gold
    // and gem start inactive, so an untouched tile shows the icon. Whoever fills the tile has to
    // switch these pictures so that just one of them shows.
    UiCatalogue::add(kWheelTileTemplate, {.spec = [] {
        return Ui::image({.id = "tile", .rect = UiRect::center({150, 150}), .color = kCell, .raycastTarget = false,
                          .children = {
                              Ui::image({.id = "frameGrade", .rect = UiRect::fill(4), .color = Color::rgba8(70, 78, 104), .raycastTarget = false}),
                              Ui::image({.id = "icon", .rect = UiRect::center({90, 90}, {0, 12}), .sprite = "hero figure", .raycastTarget = false}),
                              Ui::image({.id = "gold", .rect = UiRect::center({80, 80}, {0, 14}), .active = false, .sprite = "coin",
                                         .raycastTarget = false}),
                              Ui::image({.id = "gem", .rect = UiRect::center({80, 80}, {0, 14}), .active = false, .sprite = "diamond",
                                         .raycastTarget = false}),
                              // Only heroes show their profession and element.
                              Ui::panel({.id = "professionContainer", .rect = UiRect::fill(), .active = false,
                                         .children = {Ui::image({.id = "iconProfession", .rect = UiRect::at({0, 1}, {24, -24}, {40, 40}),
                                                                 .raycastTarget = false}),
                                                      Ui::image({.id = "iconElemental", .rect = UiRect::at({1, 1}, {-24, -24}, {40, 40}),
                                                                 .raycastTarget = false})}}),
                              label("caption", "", UiRect::at({0.5f, 0}, {0, -16}, {180, 34}), "caption", 22),
                              Ui::image({.id = "markerEnergy", .rect = UiRect::at({1, 0}, {-22, 48}, {40, 40}), .active = false,
                                         .color = Color::rgba8(90, 200, 255), .raycastTarget = false,
                                         .children = {label("energyMark", "+1", UiRect::fill(), "caption", 22)}}),
                              Ui::image({.id = "markerClaimed", .rect = UiRect::fill(), .active = false, .color = Color::rgba8(0, 0, 0, 150),
                                         .raycastTarget = false,
                                         .children = {label("claimedMark", "WON", UiRect::fill(), "heading", 34)}}),
                              Ui::image({.id = "markerHighlight", .rect = UiRect::fill(-6), .color = Color::rgba8(255, 230, 90, 140),
                                         .raycastTarget = false}),
                          }});
    },
    .bind = [](UiBindings& ui) {
        // The energy and claimed markers are passed as Transforms and start inactive, while the
        // highlight is passed as an Image because it is shown and hidden through its alpha.
        auto* t = ui.root().addComponent<ILvWheel>();
        t->markerEnergy = Ref<Transform>(ui.object("markerEnergy").transform());
        t->markerClaimed = Ref<Transform>(ui.object("markerClaimed").transform());
        t->markerHighlight = ref<Image>(ui, "markerHighlight");
        t->iconProfession = ref<Image>(ui, "iconProfession");
        t->iconElemental = ref<Image>(ui, "iconElemental");
        t->icon = ref<Image>(ui, "icon");
        t->frameGrade = ref<Image>(ui, "frameGrade");
        t->gold = ref<Image>(ui, "gold");
        t->gem = ref<Image>(ui, "gem");
        t->professionContainer = Ref<GameObject>(&ui.object("professionContainer"));
        // The highlight object is active from the start, so its alpha has to be cleared here or
        // all the tiles would open lit up.
        t->markerHighlight->setAlpha(0.f);
    }});
    // The ring panel is empty in the spec because its tiles come from the bind. panelReward also
    // starts empty, and inactive; as an hbox it lays out in a centred row, 10 apart, whatever is
    // put into it.
    UiCatalogue::add(AssetLoader::getPathPopup<PopupPowerWheel>(), {.spec = [] {
        return frame("Power Wheel", {1000, 1800},
                     {Ui::panel({.id = "ring", .rect = UiRect::center({800, 800}, {0, 250})}),
                      Ui::panel({.id = "panelSpin", .rect = UiRect::at({0.5f, 0}, {0, 230}, {900, 300}),
                                 .children = {label("textEnergy", "Energy: 0", UiRect::top(70), "heading", 44),
                                              button("buttonSpin", "Spin", UiRect::at({0.5f, 0}, {-200, 40}, {360, 140})),
                                              button("buttonAd", "+1 Energy (ad)", UiRect::at({0.5f, 0}, {200, 40}, {360, 140}), "secondary")}}),
                      Ui::hbox({.id = "panelReward", .rect = UiRect::at({0.5f, 0}, {0, 330}, {940, 400}), .active = false, .spacing = 10,
                                .align = TextAnchor::MiddleCenter}),
                      label("textWon", "", UiRect::at({0.5f, 0}, {0, 240}, {900, 60}), "heading", 40),
                      button("touchToContinue", "", UiRect::fill(), "secondary"),
                      label("textTouchToContinue", "Touch to continue", UiRect::bottom(80, 60), "heading", 40)});
    },
    .bind = [](UiBindings& ui) {
        auto* p = ui.root().addComponent<PopupPowerWheel>();
        animate(ui);
        // Number of tiles on the ring. The angle step follows from it, but the radius does not: at
        // 330 the centres of neighbouring tiles are about 171 apart, which leaves little room
        // around tiles 150 wide, so more tiles would need a larger radius or smaller tiles.
        constexpr int n = 12;
        Transform* ring = ui.object("ring").transform();
        for (int i = 0; i < n; ++i) {
            GameObject* g = Templates::instantiate(kWheelTileTemplate, ring);
            // Sine goes to x and cosine to y, so tile 0 is at the top and the order runs
            // clockwise. Tile 0 lands at (0, 330), tile 3 has an angle of a quarter turn and lands
            // at (330, 0) on the right, and tile 6 is at the bottom.
            const float a = 3.14159265f * 2.f * float(i) / float(n);
            g->transform()->setLocalPosition({std::sin(a) * 330.f, std::cos(a) * 330.f, 0});
            // The index in listTile is also the step on the ring, so code that walks the list in
            // order moves clockwise from the top.
            p->listTile.emplace_back(g->getComponent<ILvWheel>());
        }
        // The hero stands on the ring, above the tiles.
        GameObject* holder = GameObject::attach(GameObject::makeWith<RectTransform>("layoutHeroSpinePreview"), ring);
        // The holder is created after the tile loop, which makes it the ring's last child.
        // Creating it earlier would put the tiles on top of the hero.
        auto* holderRect = RectTransform::of(holder->transform());
        holderRect->setSizeDelta({120, 120});
        // The figure is a child of the holder and the name a child of the figure. Moving the
        // holder round the ring takes all of it along, while the figure can still be animated on
        // its own inside the holder.
        GameObject* figure = GameObject::attach(GameObject::makeWith<RectTransform>("heroFigure"), holder->transform());
        RectTransform::of(figure->transform())->setSizeDelta({90, 90});
        auto* body = figure->addComponent<Image>();
        body->setSprite("hero figure");
        // The figure is decoration and must not catch the pointer from what lies below it.
        body->setRaycastTarget(false);
        GameObject* name = GameObject::attach(GameObject::makeWith<RectTransform>("heroName"), figure->transform());
        RectTransform::of(name->transform())->setSizeDelta({220, 40});
        // The figure is 90 high, so its top edge is 45 above its centre; an offset of 62 puts the
        // name at the head.
        RectTransform::of(name->transform())->setAnchoredPosition({0, 62});
        auto* nameText = name->addComponent<Text>();
        nameText->setFontSize(26.f);
        nameText->setAlignment(TextAnchor::MiddleCenter);
        // The popup receives the two levels separately: the holder as layoutHeroSpinePreview and
        // the figure inside it as heroFigureUi. The name label is not passed on and is identified
        // by its object name, heroName.
        p->layoutHeroSpinePreview = Ref<RectTransform>(holderRect);
        p->heroFigureUi = Ref<RectTransform>(RectTransform::of(figure->transform()));
        p->textEnergy = ref<Text>(ui, "textEnergy");
        p->textTouchToContinue = ref<Text>(ui, "textTouchToContinue");
        p->textWon = ref<Text>(ui, "textWon");
        p->panelReward = rectOf(ui, "panelReward");
        p->panelSpin = rectOf(ui, "panelSpin");
        p->buttonSpin = ref<Button>(ui, "buttonSpin");
        p->buttonAd = ref<Button>(ui, "buttonAd");
        p->touchToContinue = ref<Button>(ui, "touchToContinue");
        // This button fills the whole panel, so its picture has to be invisible. Clearing the
        // alpha leaves the object active and its click binding in place, which deactivating it
        // would not.
        ui.get<Image>("touchToContinue").setAlpha(0.f);
        ui.onClick("buttonSpin", p, &PopupPowerWheel::onClickButtonSpin);
        ui.onClick("buttonAd", p, &PopupPowerWheel::onClickButtonAd);
        ui.onClick("touchToContinue", static_cast<Popup*>(p), &Popup::close);
    }});
}

// Builds the dig popup. The hole and the reward share the same centre, and the reward comes later
// in the spec, so it appears on top of the hole once it is scaled up.
void registerDig() {
    UiCatalogue::add(AssetLoader::getPathPopup<PopupDig>(), {.spec = [] {
        return frame("Dig", {900, 1100},
                     {Ui::image({.id = "GroupHole", .rect = UiRect::center({420, 200}, {0, -40}), .color = Color::rgba8(70, 50, 36),
                                 .raycastTarget = false,
                                 .children = {label("holeText", "?", UiRect::fill(), "title", 80)}}),
                      Ui::image({.id = "reward", .rect = UiRect::center({200, 200}, {0, -40}), .sprite = "coin", .raycastTarget = false}),
                      Ui::image({.id = "talk", .rect = UiRect::center({560, 100}, {0, 230}), .color = Color::rgba8(70, 80, 110), .raycastTarget = false,
                                 .children = {Ui::text({.id = "talkText", .rect = UiRect::fill(8), .text = "Something is buried here...",
                                                        .style = "caption", .fontSize = 30.f})}}),
                      label("textDescription", "", UiRect::at({0.5f, 0}, {0, 300}, {800, 90}), "heading", 40),
                      button("buttonRelease", "Leave", UiRect::at({0.5f, 0}, {-200, 110}, {340, 130}), "secondary"),
                      button("buttonInvistigate", "Dig", UiRect::at({0.5f, 0}, {200, 110}, {340, 130}))});
    },
    .bind = [](UiBindings& ui) {
        auto* p = ui.root().addComponent<PopupDig>();
        animate(ui);
        // The id and the member keep the capital G, and buttonInvistigate below keeps its spelling
        // in the spec, the ref and the click binding. A change to one of these strings has to be
        // made in all places, as a mismatch is not noticed until the popup is built.
        p->GroupHole = rectOf(ui, "GroupHole");
        p->talk = rectOf(ui, "talk");
        p->reward = ref<Image>(ui, "reward");
        p->buttonRelease = ref<Button>(ui, "buttonRelease");
        p->buttonInvistigate = ref<Button>(ui, "buttonInvistigate");
        p->textDescription = ref<Text>(ui, "textDescription");
        // The reward picture is hidden until the popup scales it up, so the player does not see
        // the coin before digging.
        sizeNow(ui, "reward", 0.f);
        ui.onClick("buttonInvistigate", p, &PopupDig::onClick);
        ui.onClick("buttonRelease", static_cast<Popup*>(p), &Popup::close);
    }});
}

// The gold wheel's slot cells, one template per reward kind.
void registerGoldSpinItems() {
    // Gold and diamond cells have the same layout and component and differ in their sprite, so one
    // pass of the loop per kind registers both. The key comes from the kind, so asking for the
    // path of a kind gives the matching cell.
    for (RewardTypeInGame kind : {RewardTypeInGame::Gold, RewardTypeInGame::Diamond}) {
        const bool gold = kind == RewardTypeInGame::Gold;
        // The flag is captured by value because the catalogue keeps the lambda after this pass of
        // the loop has ended; a reference would dangle. The bind below captures nothing, since it
        // is the same for both kinds.
        UiCatalogue::add(AssetLoader::pathItemGoldSpin(kind), {.spec = [gold] {
            return Ui::panel({.id = "item", .rect = UiRect::center({120, 130}),
                              .children = {Ui::image({.id = "icon", .rect = UiRect::center({80, 80}, {0, 20}), .sprite = gold ? "coin" : "diamond",
                                                      .raycastTarget = false}),
                                           label("textValue", "", UiRect::bottom(40), "heading", 30)}});
        },
        .bind = [](UiBindings& ui) {
            auto* item = ui.root().addComponent<ItemCoinDiamonSpin>();
            item->textValue = ref<Text>(ui, "textValue");
        }});
    }
    for (RewardTypeInGame kind : {RewardTypeInGame::Hero, RewardTypeInGame::MagicCard}) {
        // Decides the sprite, the caption, the number of stars and the component. Both lambdas
        // need it, so both capture their own copy.
        const bool hero = kind == RewardTypeInGame::Hero;
        UiCatalogue::add(AssetLoader::pathItemGoldSpin(kind), {.spec = [hero] {
            std::vector<UiNode> children{
                Ui::image({.id = "frame", .rect = UiRect::fill(), .color = kCell, .raycastTarget = false}),
                Ui::image({.id = "preview", .rect = UiRect::center({80, 80}, {0, 14}), .sprite = hero ? "hero figure" : "magic card",
                           .raycastTarget = false}),
                label("kind", hero ? "Hero" : "Card", UiRect::top(30, 4), "caption", 22)};
            // Three stars for a hero and five for a card, 22 apart and centred: the middle index,
            // 1 or 2, is subtracted first. Hero stars land at x -22, 0 and 22, card stars at -44,
            // -22, 0, 22 and 44.
            for (int i = 0; i < (hero ? 3 : 5); ++i)
                children.push_back(Ui::image({.id = "star" + std::to_string(i),
                                              .rect = UiRect::at({0.5f, 0}, {(float(i) - (hero ? 1.f : 2.f)) * 22.f, 14}, {20, 20}),
                                              .sprite = "star gold", .raycastTarget = false}));
            return Ui::panel({.id = "item", .rect = UiRect::center({120, 130}), .children = std::move(children)});
        },
        .bind = [hero](UiBindings& ui) {
            std::vector<Ref<Image>> stars;
            // The count has to match the spec's loop. A larger one would ask for a star id that
            // does not exist, and a smaller one would leave stars the component cannot reach.
            for (int i = 0; i < (hero ? 3 : 5); ++i) stars.push_back(ref<Image>(ui, "star" + std::to_string(i)));
            // ItemHero and ItemMagic are filled in the same way but are separate component types,
            // hence the two branches. Only one of them runs, so moving the stars out of the vector
            // is fine in both.
            if (hero) {
                auto* item = ui.root().addComponent<ItemHero>();
                item->frame = ref<Image>(ui, "frame");
                item->preview = ref<Image>(ui, "preview");
                item->listStar = std::move(stars);
            } else {
                auto* item = ui.root().addComponent<ItemMagic>();
                item->frame = ref<Image>(ui, "frame");
                item->preview = ref<Image>(ui, "preview");
                item->listStar = std::move(stars);
            }
        }});
    }
}

// Registers the slot cells and then the wheel popup they are shown in. The wheel has eight
// holders, and the cells are 120 by 130 like the holders, so a cell fills its slot exactly.
void registerGoldWheel() {
    registerGoldSpinItems();
    UiCatalogue::add(AssetLoader::getPathPopup<PopupWheelGoldSpin>(), {.spec = [] {
        std::vector<UiNode> holders;
        // All eight holders start on the same spot in the middle of spinContent; the template
        // gives them no angle or offset. The popup receives them in order through listItem and has
        // to spread them out itself.
        for (int i = 0; i < 8; ++i) holders.push_back(Ui::panel({.id = "slot" + std::to_string(i), .rect = UiRect::center({120, 130})}));
        // spinBack and spinContent share one size and centre, so turning both by the same angle
        // keeps the slots in line with the disc. The disc is 560 across around y 120, so its top
        // is at 400; spinCenter reaches from 385 to 495 and overlaps the rim by 15.
        return frame("Gold Wheel", {1000, 1400},
                     {Ui::image({.id = "spinBack", .rect = UiRect::center({560, 560}, {0, 120}), .color = Color::rgba8(90, 70, 40),
                                 .sprite = "circle", .raycastTarget = false}),
                      Ui::panel({.id = "spinContent", .rect = UiRect::center({560, 560}, {0, 120}), .children = std::move(holders)}),
                      Ui::image({.id = "spinCenter", .rect = UiRect::center({60, 110}, {0, 440}), .color = Color::rgba8(230, 60, 60),
                                 .raycastTarget = false}),
                      button("buttonSpin", "Spin", UiRect::at({0.5f, 0}, {0, 130}, {380, 140})),
                      button("buttonAds", "Spin again (ad)", UiRect::at({0.5f, 0}, {220, 130}, {380, 140})),
                      button("buttonClose", "Close", UiRect::at({0.5f, 0}, {-220, 130}, {340, 140}), "secondary")});
    },
    .bind = [](UiBindings& ui) {
        auto* p = ui.root().addComponent<PopupWheelGoldSpin>();
        animate(ui);
        p->spinBack = rectOf(ui, "spinBack");
        p->spinContent = rectOf(ui, "spinContent");
        p->spinCenter = rectOf(ui, "spinCenter");
        p->buttonSpin = ref<Button>(ui, "buttonSpin");
        p->buttonAds = ref<Button>(ui, "buttonAds");
        p->buttonClose = ref<Button>(ui, "buttonClose");
        // The 8 has to equal the number of holders made in the spec, and the list index equals the
        // number in the slot's id.
        for (int i = 0; i < 8; ++i) p->listItem.push_back(rectOf(ui, "slot" + std::to_string(i)));
        // Close starts inactive, so the popup has to switch it on before the player can leave this
        // way.
        ui.object("buttonClose").setActive(false);
        ui.onClick("buttonSpin", p, &PopupWheelGoldSpin::onClickButttonSpin);
        ui.onClick("buttonAds", p, &PopupWheelGoldSpin::onClickAds);
        // Goes to the popup's own handler instead of straight to Popup::close, so the wheel can do
        // its own work when the player leaves. Replacing it with the common binding would skip
        // that handler.
        ui.onClick("buttonClose", p, &PopupWheelGoldSpin::OnClickButtonClose);
    }});
}

// Registers three entries: the popup that raises the grade and summons, the hero cell, and the
// popup that shows such cells in a grid to choose from.
void registerSummon() {
    UiCatalogue::add(AssetLoader::getPathPopup<PopupSummonMercenary>(), {.spec = [] {
        // Makes the background of one grade. All four have the same rect and lie on top of each
        // other, with gold last and so uppermost. Each gets its own group, so the popup can fade
        // one in or out together with its caption.
        auto bg = [](const std::string& id, Color c, const std::string& name) {
            return Ui::image({.id = id, .rect = UiRect::center({520, 620}, {0, 160}), .group = UiGroup{}, .color = c,
                              .raycastTarget = false, .children = {label(id + "Text", name, UiRect::top(80, 20), "title", 52)}});
        };
        // The 30 in the button's caption is literal text and is not read from the popup's price.
        // textSuccess and textFail share one place, so at most one of them should be visible at a
        // time.
        return frame("Summon Mercenary", {1000, 1400},
                     {bg("bg_silver", Color::rgba8(150, 150, 160), "Common"), bg("bg_blue", Color::rgba8(60, 110, 200), "Rare"),
                      bg("bg_puple", Color::rgba8(150, 60, 190), "Epic"), bg("bg_gold", Color::rgba8(220, 170, 40), "Legendary"),
                      label("textGrade", "", UiRect::at({0.5f, 0}, {0, 380}, {800, 70}), "heading", 44),
                      label("textSuccess", "Success!", UiRect::center({600, 90}), "title", 60),
                      label("textFail", "Failed...", UiRect::center({600, 90}), "title", 60),
                      button("buttonUpGrade", "Grade up (30 gems)", UiRect::at({0.5f, 0}, {-220, 150}, {400, 140})),
                      button("buttonSummon", "Summon", UiRect::at({0.5f, 0}, {220, 150}, {360, 140})),
                      UiPieces::closeButton("buttonClose")});
    },
    .bind = [](UiBindings& ui) {
        auto* p = ui.root().addComponent<PopupSummonMercenary>();
        animate(ui);
        p->bg_silver = rectOf(ui, "bg_silver");
        p->bg_blue = rectOf(ui, "bg_blue");
        p->bg_puple = rectOf(ui, "bg_puple");
        p->bg_gold = rectOf(ui, "bg_gold");
        p->textGrade = ref<Text>(ui, "textGrade");
        p->textSuccess = ref<Text>(ui, "textSuccess");
        p->textFail = ref<Text>(ui, "textFail");
        p->buttonUpGrade = ref<Button>(ui, "buttonUpGrade");
        p->buttonSummon = ref<Button>(ui, "buttonSummon");
        // This spec passes "buttonClose" to closeButton(). Specs that call it without an argument
        // get the id "close" and have to look it up by that name.
        p->buttonClose = ref<Button>(ui, "buttonClose");
        // Both result texts are hidden by scale and stay active, so that the outcome can be shown
        // by scaling up one of them.
        sizeNow(ui, "textSuccess", 0.f);
        sizeNow(ui, "textFail", 0.f);
        ui.onClick("buttonUpGrade", p, &PopupSummonMercenary::OnClickGradeUp);
        ui.onClick("buttonSummon", p, &PopupSummonMercenary::OnClickSummon);
        ui.onClick("buttonClose", p, &PopupSummonMercenary::OnClickButtonClose);
    }});
    // The key is a constant of the popup class, so the popup and this registration share one name
    // for the cell.
    UiCatalogue::add(PopupSelectSummonMercenary::kCellTemplate, {.spec = [] {
        // The size has to match the cellSize of the grid below, since the portrait, texts and
        // button are placed for a cell of 260 by 360.
        return Ui::image({.id = "cell", .rect = UiRect::center({260, 360}), .color = kCell,
                          .children = {Ui::image({.id = "portrait", .rect = UiRect::center({150, 150}, {0, 50}), .sprite = "hero figure",
                                                  .raycastTarget = false}),
                                       label("textName", "", UiRect::top(50, 10), "heading", 30),
                                       label("textStar", "", UiRect::center({200, 40}, {0, -50}), "heading", 30),
                                       button("buttonSummon", "Take", UiRect::at({0.5f, 0}, {0, 50}, {200, 80}))}});
    },
    .bind = [](UiBindings& ui) {
        auto* c = ui.root().addComponent<ILvHeroSummon>();
        c->textName = ref<Text>(ui, "textName");
        c->textStar = ref<Text>(ui, "textStar");
        // The tap goes to the cell and not to the popup, so the cell itself has to know which hero
        // it stands for.
        ui.onClick("buttonSummon", c, &ILvHeroSummon::onClickSummon);
    }});
    UiCatalogue::add(AssetLoader::getPathPopup<PopupSelectSummonMercenary>(), {.spec = [] {
        // Three columns of 260 with two gaps of 20 take 820 of the 880 left between the margins.
        // In height, two rows take 740 of 780, so a third row would not fit. No close button is
        // built here; the controls are the Take buttons in the cells.
        return frame("Choose a Mercenary", {1000, 900},
                     {Ui::grid({.id = "container", .rect = UiRect::fill(60), .cellSize = {260, 360}, .spacing = {20, 20},
                                .align = TextAnchor::MiddleCenter, .columns = 3})});
    },
    .bind = [](UiBindings& ui) {
        auto* p = ui.root().addComponent<PopupSelectSummonMercenary>();
        animate(ui);
        p->container = Ref<Transform>(ui.object("container").transform());
    }});
}

constexpr const char* kTrampolineTemplate = "Ui/ILvTrampoline";
// The count includes the camp, so trampolines belong to the first five places. Changing it means
// adding or removing rows of three in trampolineData() as well, and changing the jump ranges that
// lead to the camp.
constexpr int kFloors = 6; // the last standing place is the camp

// Three trampolines per floor below the camp; every target floor stays within the tower.
const std::vector<TrampolineData>& trampolineData() {
    using T = TrampolineType;
    // An entry holds the type, the number of floors climbed and the chance of success. The
    // position in the list is the address: the bind takes index / 3 as the floor and index % 3 as
    // the column, so rows must stay complete and in order. A JumpToCamp range must equal the
    // floors left: from floor 2 it is 4, because 2 + 4 = 6. The list is built once, so references
    // to it stay valid.
    static const std::vector<TrampolineData> data{
        {T::NormalJump, 1, 0.9f}, {T::NormalJump, 2, 0.6f}, {T::JumpNBonus, 1, 0.7f},  // floor 1
        {T::NormalJump, 1, 0.85f}, {T::Sacrifice, 1, 0.8f}, {T::JumpToCamp, 4, 0.25f}, // floor 2
        {T::NormalJump, 1, 0.8f}, {T::NormalJump, 2, 0.5f}, {T::JumpNBonus, 1, 0.6f},  // floor 3
        {T::NormalJump, 1, 0.75f}, {T::Sacrifice, 1, 0.7f}, {T::JumpToCamp, 2, 0.45f}, // floor 4
        {T::NormalJump, 1, 0.7f}, {T::JumpNBonus, 1, 0.5f}, {T::JumpToCamp, 1, 0.6f},  // floor 5
    };
    return data;
}

// Registers the climber, the trampoline and the tower popup. The spec draws the floors and
// standing places; the bind then adds the trampolines, because they are instances of another
// template and carry data from trampolineData().
void registerTowerClimbing() {
    // The climber needs no references to child nodes, so its bind just adds the component.
    UiCatalogue::add(PopupTowerClimbing::kClimberTemplate, {.spec = [] {
        return Ui::image({.id = "climber", .rect = UiRect::center({44, 70}, {0, 0}), .color = Color::rgba8(250, 200, 90),
                          .raycastTarget = false});
    },
    .bind = [](UiBindings& ui) { ui.root().addComponent<CharacterClimbing>(); }});
    // The button is the root of this template, which is why the popup's bind can get the Button
    // directly from the instance. The glow reaches 8 beyond the button on all sides and starts
    // inactive.
    UiCatalogue::add(kTrampolineTemplate, {.spec = [] {
        return Ui::button({.id = "trampoline", .rect = UiRect::center({220, 70}), .skin = "secondary",
                           .children = {Ui::image({.id = "markerGlow", .rect = UiRect::fill(-8), .active = false,
                                                   .color = Color::rgba8(255, 230, 90, 110), .raycastTarget = false}),
                                        label("rateText", "", UiRect::fill(), "caption", 26)}});
    },
    .bind = [](UiBindings& ui) {
        auto* t = ui.root().addComponent<ILvTrampoline>();
        // The tower binds each trampoline's tap to its index when it places it.
        ui.onClick("trampoline", [] {});
        t->markerGlow = Ref<GameObject>(&ui.object("markerGlow"));
    }});
    UiCatalogue::add(AssetLoader::getPathPopup<PopupTowerClimbing>(), {.spec = [] {
        std::vector<UiNode> tower;
        // The bind places the trampolines with the same 210 and the same -620 written out as
        // numbers. Change them in both places, or the trampolines will drift away from their
        // floors.
        const float floorHeight = 210.f;
        for (int f = 0; f < kFloors; ++f) {
            // Height of the standing place, measured from the centre of the tower. Floor 1 is at
            // -620 and the camp at -620 + 5 * 210 = 430.
            const float y = -620.f + float(f) * floorHeight;
            // The line is 40 below the standing place. A climber 70 high that is centred on the
            // place reaches down 35, so its feet end just above the line. Ids count from 1 while f
            // counts from 0.
            tower.push_back(Ui::image({.id = "floor" + std::to_string(f + 1), .rect = UiRect::center({940, 8}, {0, y - 40}),
                                       .color = Color::rgba8(90, 96, 120), .raycastTarget = false}));
            tower.push_back(Ui::panel({.id = "stand" + std::to_string(f + 1), .rect = UiRect::center({10, 10}, {-20, y})}));
            // Only the last place gets the camp caption, in line with kFloors counting the camp as
            // a floor.
            if (f == kFloors - 1) tower.push_back(label("campText", "CAMP", UiRect::center({300, 50}, {330, y}), "heading", 34));
        }
        // rewardHero and rewardTreasure fill the same panel, so they are alternatives and should
        // not show together; the ItemNode added in the bind holds the pair. The amounts in the
        // Summon and ad captions are literal text. panelInfo comes last, so it is drawn over the
        // tower.
        return frame("Tower Climbing", {1000, 1800},
                     {Ui::panel({.id = "tower", .rect = UiRect::center({940, 1400}, {0, 60}), .children = std::move(tower)}),
                      label("textCurrency", "", UiRect::at({0, 1}, {150, -150}, {240, 60}), "heading", 40),
                      label("pointsText", "Points", UiRect::at({0, 1}, {150, -195}, {240, 40}), "caption", 26),
                      label("textAmountCharArrivedCamp", "", UiRect::at({1, 1}, {-230, -150}, {400, 60}), "heading", 34),
                      Ui::panel({.id = "itemNodeReward", .rect = UiRect::at({1, 1}, {-230, -195}, {400, 40}),
                                 .children = {label("rewardHero", "Hero + treasure", UiRect::fill(), "caption", 26),
                                              label("rewardTreasure", "Treasure", UiRect::fill(), "caption", 26)}}),
                      button("buttonSummon", "Summon (20)", UiRect::at({0.5f, 0}, {-300, 90}, {300, 120})),
                      button("buttonAds", "+2 (ad)", UiRect::at({0.5f, 0}, {0, 90}, {240, 120}), "secondary"),
                      button("buttonClose", "Done", UiRect::at({0.5f, 0}, {300, 90}, {260, 120}), "secondary"),
                      Ui::image({.id = "panelInfo", .rect = UiRect::center({420, 230}), .color = Color::rgba8(20, 22, 32, 240),
                                 .children = {label("textRate", "", UiRect::top(50, 10), "heading", 32),
                                              label("textStage", "", UiRect::center({400, 60}, {0, 10}), "caption", 24),
                                              button("buttonJump", "Jump", UiRect::at({0.5f, 0}, {0, 14}, {200, 80}))}})});
    },
    .bind = [](UiBindings& ui) {
        auto* p = ui.root().addComponent<PopupTowerClimbing>();
        animate(ui);
        p->textCurrency = ref<Text>(ui, "textCurrency");
        p->textAmountCharArrivedCamp = ref<Text>(ui, "textAmountCharArrivedCamp");
        p->textRate = ref<Text>(ui, "textRate");
        p->textStage = ref<Text>(ui, "textStage");
        p->buttonSummon = ref<Button>(ui, "buttonSummon");
        p->buttonAds = ref<Button>(ui, "buttonAds");
        p->buttonClose = ref<Button>(ui, "buttonClose");
        p->panelInfo = rectOf(ui, "panelInfo");
        // The spec cannot add this component, so the bind puts it on the panel and hands it the
        // two captions: the hero with treasure as the positive state, the treasure alone as the
        // negative one.
        auto* node = ui.object("itemNodeReward").addComponent<ItemNode>();
        node->itemPositive = Ref<GameObject>(&ui.object("rewardHero"));
        node->itemNegative = Ref<GameObject>(&ui.object("rewardTreasure"));
        p->itemNodeReward = Ref<ItemNode>(node);
        // Index 0 is floor 1 and index 5 is the camp, so a climber's floor can be used directly as
        // an index that starts at 0.
        for (int f = 0; f < kFloors; ++f) p->listContainerCharStanding.push_back(rectOf(ui, "stand" + std::to_string(f + 1)));
        Transform* tower = ui.object("tower").transform();
        const auto& data = trampolineData();
        for (size_t i = 0; i < data.size(); ++i) {
            GameObject* g = Templates::instantiate(kTrampolineTemplate, tower);
            // The instances come from one template, so each gets a number to tell it apart, from
            // trampoline0 to trampoline14.
            g->setName("trampoline" + std::to_string(i));
            const int floor = int(i) / 3;
            // Columns are 300 apart around the centre, and the row is 90 above the standing place
            // of its floor. Index 7 gives floor 2 and column 1, so x = 0 and y = -620 + 420 + 90 =
            // -110, between the standing places at -200 and 10.
            g->transform()->setLocalPosition({-300.f + float(i % 3) * 300.f, -620.f + float(floor) * 210.f + 90.f, 0});
            auto* t = g->getComponent<ILvTrampoline>();
            t->actionData = data[i];
            // If the label or its Text is missing, the trampoline simply goes without a caption;
            // it still gets its data and its click.
            if (GameObject* rate = g->findDescendant("rateText"))
                if (auto* text = rate->getComponent<Text>())
                    text->setText(std::to_string(int(data[i].successRate * 100.f + 0.5f)) + "% " +
                                  (data[i].type == TrampolineType::NormalJump ? "+" + std::to_string(data[i].jumpingRange)
                                   : data[i].type == TrampolineType::JumpToCamp ? "camp"
                                   : data[i].type == TrampolineType::Sacrifice  ? "x2"
                                                                               : "+10pt"));
            // Keeps the same order as the data, so the index passed to onClickTrampoline() below
            // picks the matching entry in both lists.
            p->listTrampoline.emplace_back(t);
            // A copy made for this pass, because the listener runs long after the loop and must
            // not refer to i.
            const int index = int(i);
            // The popup is registered as the listener's owner and comes back as q, so the lambda
            // has to carry nothing but the index. This is the tap that does the work; the
            // template's own click handler is empty.
            g->getComponent<Button>()->onClick.addListener<PopupTowerClimbing>(
                p, std::function<void(PopupTowerClimbing&)>([index](PopupTowerClimbing& q) { q.onClickTrampoline(index); }));
        }
        ui.onClick("buttonSummon", p, &PopupTowerClimbing::onClickButtonSummon);
        ui.onClick("buttonAds", p, &PopupTowerClimbing::onClickButtonAds);
        ui.onClick("buttonJump", p, &PopupTowerClimbing::onClickButtonJump);
        ui.onClick("buttonClose", static_cast<Popup*>(p), &Popup::close);
    }});
}

// Registers the popups that explain something the player tapped: a tile, a magic card or a hero.
// Their texts start empty and are filled by the popup, so the specs fix little more than positions
// and styles.
void registerInfoPopups() {
    UiCatalogue::add(AssetLoader::getPathPopup<PopupTileInfo>(), {.spec = [] {
        return frame("Tile", {860, 760},
                     {Ui::panel({.id = "container", .rect = UiRect::center({200, 200}, {0, 120})}),
                      label("textName", "", UiRect::center({760, 70}, {0, -40}), "heading", 44),
                      label("textDesc", "", UiRect::center({760, 160}, {0, -170}), "body", 32), UiPieces::closeButton()});
    },
    .bind = [](UiBindings& ui) {
        auto* p = ui.root().addComponent<PopupTileInfo>();
        animate(ui);
        p->container = Ref<Transform>(ui.object("container").transform());
        p->textName = ref<Text>(ui, "textName");
        p->textDesc = ref<Text>(ui, "textDesc");
        ui.onClick("close", static_cast<Popup*>(p), &Popup::close);
    }});
    // This row has no bind and no component of its own. Code that creates one has to find the
    // label by the name rowText and set it.
    UiCatalogue::add(PopupMagicCardInfo::kTargetRowTemplate, {.spec = [] {
        return Ui::image({.id = "row", .rect = UiRect::center({760, 60}), .color = kCell, .raycastTarget = false,
                          .children = {label("rowText", "", UiRect::fill(6), "body", 28)}});
    }});
    UiCatalogue::add(AssetLoader::getPathPopup<PopupMagicCardInfo>(), {.spec = [] {
        // The condition panel and textNoCondition fill the same area, so one of them has to be
        // hidden; the same goes for the target list and textNoTarget. Rows are 60 high with gaps
        // of 8, so eight rows need 536 of the 560 available and a ninth would run over.
        return frame("Magic Card", {900, 1400},
                     {Ui::panel({.id = "layoutMagicCard", .rect = UiRect::at({0.5f, 1}, {0, -380}, {300, 400})}),
                      Ui::panel({.id = "layoutCondition", .rect = UiRect::at({0.5f, 1}, {0, -640}, {760, 80}),
                                 .children = {Ui::panel({.id = "condition", .rect = UiRect::fill(),
                                                         .children = {label("conditionText", "Works on heroes of", UiRect::at({0, 0.5f}, {230, 0}, {440, 60}), "body", 30),
                                                                      Ui::image({.id = "iconCondition", .rect = UiRect::at({1, 0.5f}, {-80, 0}, {70, 70}),
                                                                                 .raycastTarget = false})}}),
                                              label("textNoCondition", "Works on every hero", UiRect::fill(), "body", 30)}}),
                      Ui::vbox({.id = "layoutTarget", .rect = UiRect::at({0.5f, 1}, {0, -1000}, {760, 560}), .spacing = 8,
                                .align = TextAnchor::UpperCenter}),
                      label("textNoTarget", "No hero of the run is affected", UiRect::at({0.5f, 1}, {0, -760}, {760, 60}), "body", 30),
                      UiPieces::closeButton()});
    },
    .bind = [](UiBindings& ui) {
        auto* p = ui.root().addComponent<PopupMagicCardInfo>();
        animate(ui);
        // Unlike the loop in registerRescue(), the last branch is a plain else, so an id added to
        // this list without its own branch would overwrite the condition member. Add the branch
        // together with the id.
        for (const char* id : {"layoutMagicCard", "layoutCondition", "layoutTarget", "textNoCondition", "textNoTarget", "condition"}) {
            Ref<Transform> t(ui.object(id).transform());
            const std::string s = id;
            if (s == "layoutMagicCard") p->layoutMagicCard = t;
            else if (s == "layoutCondition") p->layoutCondition = t;
            else if (s == "layoutTarget") p->layoutTarget = t;
            else if (s == "textNoCondition") p->textNoCondition = t;
            else if (s == "textNoTarget") p->textNoTarget = t;
            else p->condition = t;
        }
        p->iconCondition = ref<Image>(ui, "iconCondition");
        ui.onClick("close", static_cast<Popup*>(p), &Popup::close);
    }});
    UiCatalogue::add(AssetLoader::getPathPopup<PopupHeroInfoInGame>(), {.spec = [] {
        std::vector<UiNode> top{Ui::image({.id = "previewHolder", .rect = UiRect::at({0, 1}, {170, -170}, {220, 220}), .sprite = "hero figure",
                                           .raycastTarget = false}),
                                label("textName", "", UiRect::at({0, 1}, {560, -80}, {420, 60}), "title", 40),
                                Ui::image({.id = "iconProfession", .rect = UiRect::at({0, 1}, {330, -140}, {50, 50}), .raycastTarget = false}),
                                label("textProfession", "", UiRect::at({0, 1}, {480, -140}, {240, 50}), "caption", 28),
                                Ui::image({.id = "iconElemental", .rect = UiRect::at({0, 1}, {630, -140}, {50, 50}), .raycastTarget = false}),
                                label("textElemental", "", UiRect::at({0, 1}, {770, -140}, {220, 50}), "caption", 28),
                                Ui::image({.id = "iconStoneGrade", .rect = UiRect::at({1, 1}, {-60, -60}, {70, 70}), .raycastTarget = false})};
        // Stars are 50 apart, at x 370, 420 and 470. There are always three nodes, and the bind
        // collects the same number into listStar.
        for (int i = 0; i < 3; ++i)
            top.push_back(Ui::image({.id = "star" + std::to_string(i), .rect = UiRect::at({0, 1}, {370.f + float(i) * 50.f, -200}, {44, 44}),
                                     .sprite = "star gold", .raycastTarget = false}));
        // Makes one line of the stat table and derives four ids from the one given: "textAtk"
        // yields textAtkRow, textAtkName, textAtk for the value and textAtkLevel. The bind relies
        // on these suffixes, so renaming one here breaks its lookups.
        auto stat = [](const std::string& id, const std::string& name, float y) {
            return Ui::panel({.id = id + "Row", .rect = UiRect::at({0.5f, 1}, {0, y}, {800, 50}),
                              .children = {label(id + "Name", name, UiRect::at({0, 0.5f}, {120, 0}, {240, 50}), "body", 30),
                                           label(id, "", UiRect::at({0.5f, 0.5f}, {0, 0}, {200, 50}), "heading", 32),
                                           label(id + "Level", "", UiRect::at({1, 0.5f}, {-100, 0}, {200, 50}), "caption", 28)}});
        };
        // The four stat lines are 60 apart and 50 high. The two tab panels share one rect, so the
        // tab logic has to show one and hide the other. Each tab has a highlight bar and an empty
        // panel named Off, which gives the unselected state an object of its own without drawing
        // anything.
        return frame("Hero", {960, 1500},
                     {Ui::image({.id = "UITop", .rect = UiRect::top(300, 120), .color = Color::rgba8(44, 50, 70), .raycastTarget = false,
                                 .children = std::move(top)}),
                      stat("textPower", "Power", -470), stat("textAtk", "Attack", -530), stat("textDef", "Defense", -590),
                      stat("textHp", "HP", -650),
                      Ui::button({.id = "tab0", .rect = UiRect::at({0.5f, 1}, {-200, -740}, {360, 90}), .label = "Talents", .skin = "secondary",
                                  .children = {Ui::image({.id = "tab0On", .rect = UiRect::bottom(8), .color = Color::rgba8(255, 214, 64),
                                                          .raycastTarget = false}),
                                               Ui::panel({.id = "tab0Off", .rect = UiRect::bottom(8)})}}),
                      Ui::button({.id = "tab1", .rect = UiRect::at({0.5f, 1}, {200, -740}, {360, 90}), .label = "Attributes", .skin = "secondary",
                                  .children = {Ui::image({.id = "tab1On", .rect = UiRect::bottom(8), .color = Color::rgba8(255, 214, 64),
                                                          .raycastTarget = false}),
                                               Ui::panel({.id = "tab1Off", .rect = UiRect::bottom(8)})}}),
                      Ui::panel({.id = "panelTalents", .rect = UiRect::at({0.5f, 1}, {0, -1000}, {800, 380}),
                                 .children = {label("textTalents", "", UiRect::fill(), "body", 30)}}),
                      Ui::panel({.id = "panelAttribute", .rect = UiRect::at({0.5f, 1}, {0, -1000}, {800, 380}),
                                 .children = {label("textAttributes", "", UiRect::fill(), "body", 30)}}),
                      button("buttonBlue", "Evolve", UiRect::at({0.5f, 0}, {0, 90}, {360, 120})), UiPieces::closeButton()});
    },
    .bind = [](UiBindings& ui) {
        auto* p = ui.root().addComponent<PopupHeroInfoInGame>();
        animate(ui);
        // The tab controller lives on the root next to the popup and is passed to it below through
        // uiTab.
        auto* tab = ui.root().addComponent<UiButtonTab>();
        for (int i = 0; i < 2; ++i) {
            // The selected tab shows its highlight.
            GameObject& tabObject = ui.object("tab" + std::to_string(i));
            auto* node = tabObject.addComponent<ItemNode>();
            node->itemPositive = Ref<GameObject>(&ui.object("tab" + std::to_string(i) + "On"));
            node->itemNegative = Ref<GameObject>(&ui.object("tab" + std::to_string(i) + "Off"));
            // List order is tab order: 0 is Talents and 1 is Attributes. onClickTab() receives the
            // same number.
            tab->listButtonTab.emplace_back(node);
            // Copied so that the listener keeps its own tab number after the loop has moved on.
            const int index = i;
            ui.get<Button>("tab" + std::to_string(i))
                .onClick.addListener<UiButtonTab>(tab, std::function<void(UiButtonTab&)>([index](UiButtonTab& t) { t.onClickTab(index); }));
        }
        p->uiTab = Ref<UiButtonTab>(tab);
        p->panelTalents = Ref<Transform>(ui.object("panelTalents").transform());
        p->panelAttribute = Ref<Transform>(ui.object("panelAttribute").transform());
        p->previewHolder = Ref<Transform>(ui.object("previewHolder").transform());
        p->UITop = Ref<Transform>(ui.object("UITop").transform());
        p->iconStoneGrade = ref<Image>(ui, "iconStoneGrade");
        p->iconProfession = ref<Image>(ui, "iconProfession");
        p->iconElemental = ref<Image>(ui, "iconElemental");
        p->textName = ref<Text>(ui, "textName");
        p->textPower = ref<Text>(ui, "textPower");
        p->textAtk = ref<Text>(ui, "textAtk");
        p->textDef = ref<Text>(ui, "textDef");
        p->textHp = ref<Text>(ui, "textHp");
        p->textProfession = ref<Text>(ui, "textProfession");
        p->textElemental = ref<Text>(ui, "textElemental");
        // The member names differ from the ids here: the ids come from stat(), which adds "Level"
        // to the id of the value label.
        p->textLevelEquipmentAttack = ref<Text>(ui, "textAtkLevel");
        p->textLevelEquipmentDefense = ref<Text>(ui, "textDefLevel");
        p->textLevelEquipmentHp = ref<Text>(ui, "textHpLevel");
        p->textTalents = ref<Text>(ui, "textTalents");
        p->textAttributes = ref<Text>(ui, "textAttributes");
        for (int i = 0; i < 3; ++i) p->listStar.push_back(ref<Image>(ui, "star" + std::to_string(i)));
        p->buttonBlue = ref<Button>(ui, "buttonBlue");
        ui.onClick("buttonBlue", p, &PopupHeroInfoInGame::onClickButtonBlue);
        // Uses the hero popup's own Close, unlike the tile and card popups above, which connect to
        // Popup::close.
        ui.onClick("close", p, &PopupHeroInfoInGame::Close);
    }});
}

// Offers three talents side by side. Each cell is a button with its own component, and the popup
// holds the cells in a list so that it can fill them again, for instance after a redraw.
void registerTalentChoice() {
    UiCatalogue::add(AssetLoader::getPathPopup<PopupUpgradeSkill>(), {.spec = [] {
        std::vector<UiNode> body;
        // Cells are 280 wide and 300 apart, at x -300, 0 and 300, which leaves gaps of 20 and fits
        // the panel's width of 1000. All ids end in the cell number, because the lookup goes by
        // name and three equal ids could not be told apart.
        for (int i = 0; i < 3; ++i)
            body.push_back(Ui::button({.id = "talent" + std::to_string(i), .rect = UiRect::center({280, 420}, {(float(i) - 1.f) * 300.f, 60}),
                                       .group = UiGroup{}, .skin = "secondary",
                                       .children = {label("talentName" + std::to_string(i), "", UiRect::top(60, 20), "heading", 30),
                                                    label("talentEffect" + std::to_string(i), "", UiRect::center({250, 200}), "caption", 26),
                                                    label("talentLevel" + std::to_string(i), "", UiRect::bottom(50, 20), "caption", 26)}}));
        body.push_back(button("buttonRefreshAd", "Redraw (ad)", UiRect::at({0.5f, 0}, {-220, 110}, {380, 120}), "secondary"));
        body.push_back(button("buttonClaimAll", "Take all (ad)", UiRect::at({0.5f, 0}, {220, 110}, {380, 120})));
        body.push_back(UiPieces::closeButton());
        // The list is moved, so body must not be used after this call. frame() still puts the
        // title in front of the cells.
        return frame("Choose a Talent", {1000, 900}, std::move(body));
    },
    .bind = [](UiBindings& ui) {
        auto* p = ui.root().addComponent<PopupUpgradeSkill>();
        animate(ui);
        // Works only after animate(), which is what adds the CanvasGroup to the root.
        p->canvasGroup = Ref<CanvasGroup>(ui.root().getComponent<CanvasGroup>());
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i);
            auto* cell = ui.object("talent" + n).addComponent<ILvUpgradeSkill>();
            cell->textName = ref<Text>(ui, "talentName" + n);
            cell->textEffect = ref<Text>(ui, "talentEffect" + n);
            cell->textLevel = ref<Text>(ui, "talentLevel" + n);
            // No CanvasGroup is added to the cell here; the one found is the one requested by the
            // group field in the spec. Removing that field would leave the cell with nothing to
            // fade.
            cell->canvasGroup = Ref<CanvasGroup>(ui.object("talent" + n).getComponent<CanvasGroup>());
            // The tap is handled by the cell, which then has to pass the choice on, while the
            // buttons at the bottom go straight to the popup.
            ui.onClick("talent" + n, cell, &ILvUpgradeSkill::onClick);
            p->listItem.emplace_back(cell);
        }
        p->buttonRefreshAd = ref<Button>(ui, "buttonRefreshAd");
        // The id is "close" because the spec calls closeButton() without a name of its own. The
        // popup gets the button as well as the click binding below, so it can also show or hide
        // it.
        p->buttonClose = ref<Button>(ui, "close");
        ui.onClick("buttonRefreshAd", p, &PopupUpgradeSkill::onClickButtonRefreshAd);
        ui.onClick("buttonClaimAll", p, &PopupUpgradeSkill::onClickButtonWatchAdClaimAll);
        ui.onClick("close", static_cast<Popup*>(p), &Popup::close);
    }});
}

} // namespace

// Entry point that registers everything above. The groups do not use each other's templates, so
// their order here is free; what matters is that this has run before one of these popups is
// opened, because some binds create nested templates by key.
void registerRunPopupTemplatesII() {
    registerInfoPopups();
    registerTalentChoice();
    registerTowerClimbing();
    registerSummon();
    registerGoldWheel();
    registerDig();
    registerRescue();
    registerPowerWheel();
}

} // namespace Keldo
