/*
 * Describes the run HUD, the cards, the flying icons and the first-run tutorial as trees of
 * UiNode, and wires components to the objects built from them. The two halves meet through string
 * ids: a spec names its nodes, and the matching bind function looks the same names up, often put
 * together from a prefix and an index, so both sides must change together. Cards, icons and
 * tutorial are registered as spec and bind pairs, while a caller joins runHudNodes with
 * bindRunHud. bindRunHud loads flying icons by the names registerHudTemplates gives them, so
 * registration comes first.
 */
#include "Templates/HudTemplates.h"

#include "Game/Accessories/MetaGameSpeed.h"
#include "Game/Accessories/RunHudWidgets.h"
#include "Game/Accessories/Tutorial/TutorialGameplay.h"
#include "Game/Accessories/UiIngameCoin.h"
#include "Game/Accessories/VfxReward.h"
#include "Game/Core/ILvHeroCard.h"
#include "Templates/CardFigurePicture.h"
#include "Meta/MetaTutorialGameplay.h"
#include "Popup/MetaShowVfxReward.h"
#include "ZorvFoundation/Ui/ItemCurveTransition.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Ui/TouchDownOneTime.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/ObjectPooler.h"
#include "ZorvFoundation/Utility/TutorialItem.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiPieces.h"

namespace Keldo {

using namespace Engine;

namespace {

// One row of the tutorial. The fields are filled by position, so their order matters: {"Roll again
// to move on.", false, 0.5f} sets a delay of 0.5 and keeps bubbleY at 420.
struct TutorialStep {
    const char* text;
    bool waitsForGame; // the touch catcher stays off: the game moves the tutorial on
    float delay = 0.f;
    float bubbleY = 420.f; // from the screen's centre, until the token is on the board
};

// Step i of the first-run tutorial; the hooks of TutorialGameplay act on these indices.
const std::vector<TutorialStep>& tutorialSteps() {
    // Static, so the list is built once and the returned reference stays valid. tutorialSpec and
    // bindTutorial both walk it, which makes row i the source of "step<i>" on both sides. A row
    // inserted in the middle shifts the indices of all rows after it.
    static const std::vector<TutorialStep> steps{
        {"Welcome! Claim your starting heroes to begin.", true, 0.f, -265.f}, // between the offer's cards and its buttons
        {"Enemies are weaker in your first run. Tap to go on.", false, 0.3f},
        {"The die moves you along the board. Tap and watch it roll.", false},
        {"Your token hops tile by tile...", true},
        {"A treasure chest! Tap to open it.", false},
        {"Roll again to move on.", false, 0.5f},
        {"Keep your eyes on the tiles...", true},
        {"Someone needs help! Tap to rescue a hero.", false},
        {"Choose a hero to join your team.", true},
        {"Heroes fight for you. Tap to roll again.", false, 0.5f},
        {"Coins buy heroes and cards in the shops. Roll on!", false, 2.f},
        {"Here comes trouble...", true},
        {"Minions block the way! Tap to fight them.", false},
        {"Your heroes fight on their own. Win the fight!", true},
        {"Well done! The board is yours. Tap to play on.", false, 0.5f},
    };
    return steps;
}

UiNode tutorialSpec() {
    // The catcher is transparent and fills the screen. It goes in first so that the steps are
    // later siblings and lie over it; otherwise it would cover their Skip buttons.
    std::vector<UiNode> children{Ui::image({.id = "touchCatcher", .rect = UiRect::fill(), .color = Color{0, 0, 0, 0}})};
    const auto& steps = tutorialSteps();
    for (size_t i = 0; i < steps.size(); ++i) {
        const std::string n = std::to_string(i);
        // Each step starts inactive and fills the screen. Its UiGroup gives it the CanvasGroup
        // that bindTutorial fetches by the same id. The bubble is no raycast target, so a tap on
        // it goes through to the catcher.
        children.push_back(Ui::panel(
            {.id = "step" + n,
             .rect = UiRect::fill(),
             .group = UiGroup{},
             .active = false,
             .children = {Ui::image({.id = "bubble" + n,
                                     .rect = UiRect::center({940, 220}, {0, steps[i].bubbleY}),
                                     .color = Color::rgba8(16, 20, 34, 230),
                                     .raycastTarget = false,
                                     .children = {Ui::text({.id = "text" + n,
                                                            .rect = UiRect::fill(24),
                                                            .text = steps[i].text,
                                                            .fontSize = 40.f,
                                                            .align = TextAnchor::MiddleCenter})}}),
                          Ui::button({.id = "skip" + n,
                                      .rect = UiRect::at({1, 0}, {-40, 180}, {220, 90}), // under the board, over the speed button
                                      .label = "Skip",
                                      .skin = "secondary"})}}));
    }
    return Ui::panel({.id = "TutorialGameplay", .rect = UiRect::fill(), .children = std::move(children)});
}

// Puts TutorialGameplay on the root, gives it the one touch receiver that serves all the steps,
// then fills its item list. The ids looked up here are those tutorialSpec wrote.
void bindTutorial(UiBindings& ui) {
    auto* tutorial = ui.root().addComponent<TutorialGameplay>();
    auto* catcher = ui.object("touchCatcher").addComponent<TouchDownOneTime>();
    catcher->image = Ref<Image>(&ui.get<Image>("touchCatcher"));
    tutorial->touchReceiver = Ref<TouchDownOneTime>(catcher);
    const auto& steps = tutorialSteps();
    for (size_t i = 0; i < steps.size(); ++i) {
        const std::string n = std::to_string(i);
        auto* step = ui.object("step" + n).addComponent<TutorialItem>();
        step->canvasGroup = Ref<CanvasGroup>(&ui.get<CanvasGroup>("step" + n));
        step->buttonSkip = Ref<Button>(&ui.get<Button>("skip" + n));
        // For a row that waits for the game this is true; a row the player taps away has false.
        step->pauseSerie = steps[i].waitsForGame;
        step->delay = steps[i].delay;
        // Items are added in row order, so the index in tutorialItems equals the row's index in
        // tutorialSteps.
        tutorial->tutorialItems.push_back(Ref<TutorialItem>(step));
    }
}

// Registers a flying icon under `name`. `sprite` is captured by value because the spec can run
// long after this call has returned. The picture hangs under an inner "jump" panel, which can move
// on its own while the root travels; bind adds the transition to the root.
void registerFlyingIcon(const std::string& name, const std::string& sprite) {
    UiCatalogue::add(name, {.spec =
                                [sprite] {
                                    return Ui::panel(
                                        {.id = "FlyingIcon",
                                         .rect = UiRect::center({80, 80}),
                                         .children = {Ui::panel({.id = "jump",
                                                                 .rect = UiRect::fill(),
                                                                 .children = {Ui::image({.id = "icon",
                                                                                         .rect = UiRect::fill(),
                                                                                         .sprite = sprite,
                                                                                         .raycastTarget = false})}})}});
                                },
                            .bind = [](UiBindings& ui) { ui.root().addComponent<ItemCurveTransition>(); }});
}

// Lays out `count` stars with ids prefix + index, 70 apart. The offset (i - 2) * 70 runs -140,
// -70, 0, 70, 140 for five stars, so the row is centred for a count of five; three would sit at
// -140, -70 and 0.
std::vector<UiNode> starRow(const std::string& prefix, int count, float y) {
    std::vector<UiNode> stars;
    for (int i = 0; i < count; ++i)
        stars.push_back(Ui::image({.id = prefix + std::to_string(i),
                                   .rect = UiRect::at({0.5f, 1}, {float(i - 2) * 70.f, y}, {60, 60}),
                                   .color = Color::rgba8(255, 214, 64),
                                   .sprite = "star",
                                   .raycastTarget = false}));
    return stars;
}

// A card of two faces under "faces" (front, back) with a flash over it.
UiNode cardSpec(const std::string& id, std::vector<UiNode> front) {
    // The stars, and the tag after them, are added behind the caller's nodes, so they are drawn
    // over the card's own content.
    std::vector<UiNode> stars = starRow("star", 5, -40);
    for (auto& s : stars) front.push_back(std::move(s));
    // A tag on the card's top edge, clear of the stars under it.
    front.push_back(Ui::image({.id = "groupNew",
                               .rect = UiRect::at({0, 1}, {20, 26}, {110, 56}),
                               .color = Color::rgba8(220, 40, 40),
                               .raycastTarget = false,
                               .children = {Ui::text({.id = "newLabel", .rect = UiRect::fill(), .text = "NEW",
                                                      .fontSize = 30.f, .align = TextAnchor::MiddleCenter})}}));
    // Order makes the layers: "back" follows "front" and covers it while both are active, and
    // "flash" lies over the pair. The flash starts with alpha 0, so it is there but not seen.
    return Ui::panel(
        {.id = id,
         .rect = UiRect::center({380, 560}),
         .children = {Ui::panel({.id = "faces",
                                 .rect = UiRect::fill(),
                                 .children = {Ui::image({.id = "front", .rect = UiRect::fill(), .sprite = "card frame",
                                                         .raycastTarget = false, .children = std::move(front)}),
                                              Ui::image({.id = "back", .rect = UiRect::fill(), .color = Color::rgba8(60, 70, 140),
                                                         .sprite = "card back", .raycastTarget = false})}}),
                      Ui::image({.id = "flash", .rect = UiRect::fill(), .color = Color{1, 1, 1, 0}, .raycastTarget = false})}});
}

// Wires what both kinds of card share, by the ids of cardSpec. One id is not made there: "ribbon"
// has to be among the front nodes the caller passes in, which is why both cards include
// ribbonNode().
void bindCardBase(UiBindings& ui, ILvCardBase& card) {
    // Five, the same count cardSpec asks of starRow; both have to change together.
    for (int i = 0; i < 5; ++i) card.listStar.push_back(Ref<Image>(&ui.get<Image>("star" + std::to_string(i))));
    card.frame_fade = Ref<Image>(&ui.get<Image>("flash"));
    // The grade image is the front face itself, so changing its sprite or colour changes the
    // card's whole frame.
    card.cardGrade = Ref<Image>(&ui.get<Image>("front"));
    card.ribbon = Ref<Image>(&ui.get<Image>("ribbon"));
    card.groupNew = Ref<GameObject>(&ui.object("groupNew"));
    // The positive side of the node is the front and the negative side the back. Swapping them
    // would turn an open card face down.
    auto* node = ui.object("faces").addComponent<ItemNode>();
    node->itemPositive = Ref<GameObject>(&ui.object("front"));
    node->itemNegative = Ref<GameObject>(&ui.object("back"));
    card.nodeOpen = Ref<ItemNode>(node);
    // The builder runs on each copy: it rocks the copy's own faces.
    auto* rock = ui.object("faces").addComponent<TweenAnimation>([](TweenAnimation& self) {
        // A full rock takes 1.2: 0.6 out to an angle of 6 and 0.6 back, as Yoyo plays every second
        // loop in reverse. A loop count of -1 repeats it without end.
        return Tween::localRotate(self.transform(), {0, 0, 6}, 0.6f).setEase(Ease::InOutQuad).setLoops(-1, LoopType::Yoyo);
    });
    card.tweenAnimationRotate = Ref<TweenAnimation>(rock);
}

// The name label of both cards has the same anchor and offset, {0, 130}, and comes after the
// ribbon in the list, so the text is written across it. Move the two together.
UiNode ribbonNode() {
    return Ui::image({.id = "ribbon", .rect = UiRect::at({0.5f, 0}, {0, 130}, {340, 70}), .sprite = "ribbon",
                      .raycastTarget = false});
}

// A centred text that starts empty; the card's component fills it through the reference set in
// bind.
UiNode label(const std::string& id, UiRect rect, float size) {
    return Ui::text({.id = id, .rect = rect, .text = "", .fontSize = size, .align = TextAnchor::MiddleCenter});
}

// Registers the hero and the magic card. Both reuse cardSpec and bindCardBase and differ in their
// front nodes and the references to them. The names in the catalogue are the asset loader's prefab
// paths, so loading by path finds these builders.
void registerCards() {
    UiCatalogue::add(AssetLoader::pathHeroCardPrefab(),
                     {.spec =
                          [] {
                              // "heroPreview" and "heroPicture" share one spot at {0, 40}: the
                              // first is an empty container for a figure, the second a flat image
                              // that starts inactive. Both are given to CardFigurePicture in bind.
                              return cardSpec(
                                  "ILvHeroCard",
                                  {Ui::panel({.id = "heroPreview", .rect = UiRect::center({200, 220}, {0, 40})}),
                                   Ui::image({.id = "heroPicture", .rect = UiRect::center({210, 210}, {0, 40}), .active = false,
                                              .raycastTarget = false}),
                                   Ui::image({.id = "elemental", .rect = UiRect::at({0, 0}, {20, 220}, {70, 70}),
                                              .sprite = "element", .raycastTarget = false}),
                                   Ui::image({.id = "profession", .rect = UiRect::at({1, 0}, {-20, 220}, {70, 70}),
                                              .sprite = "profession", .raycastTarget = false}),
                                   ribbonNode(), label("name", UiRect::at({0.5f, 0}, {0, 130}, {340, 60}), 34.f),
                                   label("power", UiRect::at({0.5f, 0}, {0, 40}, {340, 60}), 36.f)});
                          },
                      .bind = [](UiBindings& ui) {
                          auto* card = ui.root().addComponent<ILvHeroCard>();
                          bindCardBase(ui, *card);
                          card->elemental = Ref<Image>(&ui.get<Image>("elemental"));
                          card->profession = Ref<Image>(&ui.get<Image>("profession"));
                          card->textName = Ref<Text>(&ui.get<Text>("name"));
                          card->textPower = Ref<Text>(&ui.get<Text>("power"));
                          card->heroPreviewContainer = Ref<Transform>(ui.object("heroPreview").transform());
                          auto* picture = ui.root().addComponent<CardFigurePicture>();
                          // Copies the card's reference, so heroPreviewContainer has to be set
                          // before this line.
                          picture->container = card->heroPreviewContainer;
                          picture->image = Ref<Image>(&ui.get<Image>("heroPicture"));
                      }});
    UiCatalogue::add(AssetLoader::pathMagicCardPrefab(),
                     {.spec =
                          [] {
                              return cardSpec("ILvMagicCard",
                                              {Ui::image({.id = "icon", .rect = UiRect::center({180, 180}, {0, 60}),
                                                          .sprite = "magic card", .raycastTarget = false}),
                                               ribbonNode(), label("name", UiRect::at({0.5f, 0}, {0, 130}, {340, 60}), 34.f),
                                               label("content", UiRect::at({0.5f, 0}, {0, 30}, {340, 90}), 26.f)});
                          },
                      .bind = [](UiBindings& ui) {
                          auto* card = ui.root().addComponent<ILvMagicCard>();
                          // Needs the same ids as for the hero card: stars, flash, front, back,
                          // ribbon and groupNew. The three lines below add what belongs to the
                          // magic card alone.
                          bindCardBase(ui, *card);
                          card->icon = Ref<Image>(&ui.get<Image>("icon"));
                          card->nameCard = Ref<Text>(&ui.get<Text>("name"));
                          card->content = Ref<Text>(&ui.get<Text>("content"));
                      }});
}

// A reward effect: `move` travels, `jump` beneath it makes the arc, the face is under `jump`.
UiNode vfxSpec(const std::string& id, std::vector<UiNode> face, Vec2 size) {
    // Three levels with derived ids: "vfxCoin" gives "vfxCoin", "vfxCoinMove" and "vfxCoinJump",
    // the names bindVfx looks up. With travel and arc on separate transforms, the two motions add
    // up and do not overwrite each other's position. The outermost panel starts inactive, so
    // nothing shows until the effect is switched on.
    return Ui::panel({.id = id,
                      .rect = UiRect::fill(),
                      .active = false,
                      .children = {Ui::panel({.id = id + "Move",
                                              .rect = UiRect::center(size),
                                              .children = {Ui::panel({.id = id + "Jump",
                                                                      .rect = UiRect::fill(),
                                                                      .children = std::move(face)})}})}});
}

// The text for the coin and diamond effects. It fills the "Jump" panel it is placed in, so its
// size comes from the one given to vfxSpec.
UiNode amountText(const std::string& id) {
    return Ui::text({.id = id, .rect = UiRect::fill(), .text = "", .style = "value", .fontSize = 56.f,
                     .align = TextAnchor::MiddleCenter});
}

// The card picture inside a reward effect, simpler than cardSpec: one face, no back or flash. Its
// ids start with a prefix of their own, such as "vfxHero", giving "vfxHeroFrame", "vfxHeroIcon",
// "vfxHeroName" and "vfxHeroStar0" to "vfxHeroStar4".
UiNode cardFace(const std::string& id, const std::string& sprite) {
    std::vector<UiNode> stars = starRow(id + "Star", 5, -20);
    // Shrinks the stars from 60 to 40. Their offsets stay 70 apart, which leaves gaps of 30
    // between them.
    for (auto& star : stars) star.rect.size = {40, 40};
    return Ui::image({.id = id + "Frame",
                      .rect = UiRect::fill(),
                      .sprite = sprite,
                      .raycastTarget = false,
                      .children = {Ui::image({.id = id + "Icon", .rect = UiRect::center({150, 150}, {0, 30}),
                                              .raycastTarget = false}),
                                   Ui::text({.id = id + "Name", .rect = UiRect::at({0.5f, 0}, {0, 20}, {220, 50}),
                                             .text = "", .fontSize = 28.f, .align = TextAnchor::MiddleCenter}),
                                   Ui::panel({.id = id + "Stars", .rect = UiRect::fill(), .children = std::move(stars)})}});
}

// Collects the stars cardFace made for the same prefix, in order from left to right. The count of
// five has to match the one passed to starRow there. Unlike bindCardBase it returns the objects
// and not their Image components.
std::vector<Ref<GameObject>> starsOf(UiBindings& ui, const std::string& id) {
    std::vector<Ref<GameObject>> stars;
    for (int i = 0; i < 5; ++i) stars.push_back(Ref<GameObject>(&ui.object(id + "Star" + std::to_string(i))));
    return stars;
}

// Adds the effect component V to the panel vfxSpec made for `id` and sets the two moving
// transforms. V needs the members move and jump. The typed pointer is returned so that the caller
// can fill in the texts and images of that effect before storing it as a VfxReward.
template <typename V> V* bindVfx(UiBindings& ui, const std::string& id) {
    auto* vfx = ui.object(id).addComponent<V>();
    vfx->move = Ref<Transform>(ui.object(id + "Move").transform());
    vfx->jump = Ref<Transform>(ui.object(id + "Jump").transform());
    return vfx;
}

} // namespace

void registerHudTemplates() {
    static bool registered = false; // the catalogue takes each name once per process
    if (registered) return;
    // Raised before the registrations, so a call that came in while they run would return at once.
    registered = true;
    registerFlyingIcon(kFlyingIconCoin, "coin icon");
    registerFlyingIcon(kFlyingIconDiamond, "diamond icon");
    registerFlyingIcon(kFlyingIconStar, "star");
    registerCards();
    // The tutorial goes in under the constant of MetaTutorialGameplay, the component
    // buildTutorialCanvas puts on its layer, so both sides use one name.
    UiCatalogue::add(MetaTutorialGameplay::kTutorialName, {.spec = tutorialSpec, .bind = bindTutorial});
}

// A counter with a zero-sized panel added as the place for its pool of flying icons. For
// "diamondCounter" that panel is "diamondCounterPool"; the ids ending in "Value" and "Icon" that
// bindRunHud reads come from UiPieces::counter.
UiNode visualCounterSpec(const std::string& id, const std::string& iconSprite, UiRect rect) {
    UiNode node = UiPieces::counter(id, iconSprite, rect);
    node.children.push_back(Ui::panel({.id = id + "Pool", .rect = UiRect::center({0, 0})}));
    return node;
}

// The nodes a caller adds to its canvas before it calls bindRunHud. That function also looks up
// "coinCounter", "coinText" and "coinIcon", which are not in this list, so the caller's tree has
// to hold them too. The speed button and the reward effects start inactive. The effects come last,
// so they are drawn over the buttons and the counter.
std::vector<UiNode> runHudNodes() {
    return {
        visualCounterSpec("diamondCounter", "diamond icon", UiRect::at({1, 1}, {-30, -40}, {260, 90})),
        Ui::panel({.id = "coinIconPool", .rect = UiRect::center({0, 0})}),
        Ui::button({.id = "buttonSpeed",
                    .rect = UiRect::at({1, 0}, {-30, 70}, {240, 100}), // under the board, right of the die
                    .active = false,
                    .skin = "secondary",
                    .children = {Ui::panel({.id = "speedNode",
                                            .rect = UiRect::fill(),
                                            .children = {Ui::text({.id = "speedNormal", .rect = UiRect::fill(), .text = "Speed x1",
                                                                   .fontSize = 36.f, .align = TextAnchor::MiddleCenter}),
                                                         Ui::text({.id = "speedFast", .rect = UiRect::fill(), .active = false,
                                                                   .text = "Fast x2", .fontSize = 36.f,
                                                                   .align = TextAnchor::MiddleCenter})}})}}),
        Ui::button({.id = "buttonPause", .rect = UiRect::at({1, 1}, {-30, -150}, {110, 110}), .label = "II", .skin = "secondary"}),
        vfxSpec("vfxCoin", {amountText("vfxCoinText")}, {300, 100}),
        vfxSpec("vfxDiamond", {amountText("vfxDiamondText")}, {300, 100}),
        vfxSpec("vfxHeroCard", {cardFace("vfxHero", "card frame")}, {260, 360}),
        vfxSpec("vfxMagicCard", {cardFace("vfxMagic", "card frame"),
                                 Ui::text({.id = "vfxMagicContent", .rect = UiRect::at({0.5f, 0}, {0, 70}, {240, 60}),
                                           .text = "", .fontSize = 22.f})},
                {260, 360}),
        vfxSpec("vfxBonusCard", {cardFace("vfxBonus", "card frame"),
                                 Ui::text({.id = "vfxBonusDescription", .rect = UiRect::at({0.5f, 0}, {0, 70}, {240, 60}),
                                           .text = "", .fontSize = 22.f})},
                {260, 360}),
    };
}

// Builds a canvas of its own for the tutorial, so that kTutorialCanvasOrder sorts it as a whole
// against other canvases. It holds just an empty full-screen layer with MetaTutorialGameplay on
// it. The caller owns the returned tree.
std::unique_ptr<GameObject> buildTutorialCanvas() {
    std::unique_ptr<GameObject> canvas = buildUi(UiNode{.id = "CanvasTutorial", .kind = UiKind::Canvas, .sortingOrder = kTutorialCanvasOrder,
                                                        .children = {Ui::panel({.id = "tutorialLayer", .rect = UiRect::fill()})}});
    // Needed just to find the layer by its id; it ends with this function, while the canvas lives
    // on.
    UiBindings ui(*canvas, "CanvasTutorial");
    ui.object("tutorialLayer").addComponent<MetaTutorialGameplay>();
    return canvas;
}

// Connects the HUD built from runHudNodes. Widgets go on the objects they control, while the game
// speed and the reward display go on `manager`, which is separate from the buttons and effects
// they refer to. The nodes have to be built before this call.
void bindRunHud(UiBindings& ui, GameObject& manager) {
    auto* coin = ui.object("coinCounter").addComponent<UiIngameCoin>();
    coin->textValue = Ref<Text>(&ui.get<Text>("coinText"));
    coin->iconPoint = Ref<Transform>(ui.object("coinIcon").transform());
    auto* coinPool = ui.object("coinIconPool").addComponent<ObjectPooler>();
    // The pool's template is the icon registered under this name, so each copy it makes already
    // carries ItemCurveTransition.
    coinPool->prefab = Ref<GameObject>(Resources::load(kFlyingIconCoin));
    coin->poolerIct = Ref<ObjectPooler>(coinPool);
    // The counter has to take part in raycasts, or a tap on it would never reach the button below.
    ui.get<Image>("coinCounter").setRaycastTarget(true);
    // The listener is added together with the button. A counter that already has a Button keeps it
    // as it is, and gets no listener from here.
    if (!ui.object("coinCounter").getComponent<Button>())
        ui.object("coinCounter").addComponent<Button>()->onClick.addListener(coin, &UiIngameCoin::onClick);

    auto* diamond = ui.object("diamondCounter").addComponent<UiInGameDiamond>();
    // The ids are "diamondCounter" plus a suffix, unlike the coin's, which are "coinText" and
    // "coinIcon". The diamond counter gets no click handler.
    diamond->textValue = Ref<Text>(&ui.get<Text>("diamondCounterValue"));
    diamond->iconPoint = Ref<Transform>(ui.object("diamondCounterIcon").transform());
    auto* diamondPool = ui.object("diamondCounterPool").addComponent<ObjectPooler>();
    diamondPool->prefab = Ref<GameObject>(Resources::load(kFlyingIconDiamond));
    diamond->poolerIct = Ref<ObjectPooler>(diamondPool);

    auto* speed = ui.object("buttonSpeed").addComponent<UiButtonSpeedBoost>();
    // The positive side is "Speed x1" and the negative side "Fast x2". This agrees with the spec,
    // where the normal label starts active and the fast one inactive.
    auto* node = ui.object("speedNode").addComponent<ItemNodeText>();
    node->itemPositive = Ref<GameObject>(&ui.object("speedNormal"));
    node->itemNegative = Ref<GameObject>(&ui.object("speedFast"));
    speed->nodeSpeed = Ref<ItemNodeText>(node);
    ui.onClick("buttonSpeed", speed, &UiButtonSpeedBoost::onClick);
    auto* gameSpeed = manager.addComponent<MetaGameSpeed>();
    // Receives the whole button object, which the spec leaves inactive. The component sits on the
    // manager, so it does not depend on the button being active.
    gameSpeed->gameSpeed = Ref<GameObject>(&ui.object("buttonSpeed"));

    auto* pause = ui.object("buttonPause").addComponent<UiIngamePause>();
    ui.onClick("buttonPause", pause, &UiIngamePause::onClick);

    // Each effect below is handled alike: bindVfx adds the component, its own texts and images are
    // set through the typed pointer, and it is then stored in the slot of its kind.
    auto* rewards = manager.addComponent<MetaShowVfxReward>();
    auto* vfxCoin = bindVfx<VfxCoin>(ui, "vfxCoin");
    vfxCoin->textCoinValue = Ref<Text>(&ui.get<Text>("vfxCoinText"));
    rewards->vfxCoin = Ref<VfxReward>(vfxCoin);
    auto* vfxDiamond = bindVfx<VfxDiamond>(ui, "vfxDiamond");
    vfxDiamond->textCoinValue = Ref<Text>(&ui.get<Text>("vfxDiamondText"));
    rewards->vfxDiamond = Ref<VfxReward>(vfxDiamond);
    // Two prefixes are at work: "vfxHeroCard" names the moving panels from vfxSpec, "vfxHero" the
    // face from cardFace. Mixing them up makes the lookups miss.
    auto* hero = bindVfx<VfxHeroCard>(ui, "vfxHeroCard");
    hero->imageFrame = Ref<Image>(&ui.get<Image>("vfxHeroFrame"));
    hero->icon = Ref<Image>(&ui.get<Image>("vfxHeroIcon"));
    hero->textName = Ref<Text>(&ui.get<Text>("vfxHeroName"));
    hero->listStar = starsOf(ui, "vfxHero");
    rewards->vfxHeroCard = Ref<VfxReward>(hero);
    auto* magic = bindVfx<VfxMagicCard>(ui, "vfxMagicCard");
    magic->imageFrame = Ref<Image>(&ui.get<Image>("vfxMagicFrame"));
    magic->icon = Ref<Image>(&ui.get<Image>("vfxMagicIcon"));
    magic->textName = Ref<Text>(&ui.get<Text>("vfxMagicName"));
    // The content text is not part of cardFace; runHudNodes adds it next to the face for the magic
    // card, as it does the description for the bonus card.
    magic->textContent = Ref<Text>(&ui.get<Text>("vfxMagicContent"));
    magic->listStar = starsOf(ui, "vfxMagic");
    rewards->vfxMagicCard = Ref<VfxReward>(magic);
    // Takes the icon, the name and the description; the frame and the stars stay as cardFace built
    // them.
    auto* bonus = bindVfx<VfxBonusCard>(ui, "vfxBonusCard");
    bonus->icon = Ref<Image>(&ui.get<Image>("vfxBonusIcon"));
    bonus->textName = Ref<Text>(&ui.get<Text>("vfxBonusName"));
    bonus->textDescription = Ref<Text>(&ui.get<Text>("vfxBonusDescription"));
    rewards->vfxBonusCard = Ref<VfxReward>(bonus);
}

} // namespace Keldo
