/*
 * Builds in code the objects a fight needs, from camera and battle canvas to battleground maps,
 * damage numbers and hit sparks, plus the floating effects of a run. registerFightTemplates puts
 * one battleground builder per map id into the template catalogue, while addFightHud and
 * addRunEffects fill a scene they are given. The canvas comes about in two steps that meet only
 * through string ids: battleCanvasSpec describes the nodes, and bindBattleCanvas looks the same
 * ids up to wire the components. Looks meant for copying hang under a switched-off "Templates"
 * object, and pools and directors refer to them there.
 */
#include "Templates/FightHud.h"

#include <set>
#include <string>

#include "AssetData/PersistenceAsset.h"
#include "AssetData/StageAsset.h"
#include "Game/Accessories/BattleCameraController.h"
#include "Game/Accessories/BattlegroundDirector.h"
#include "Game/Core/DamageNumberDirector.h"
#include "Game/Core/ILvHeroCardBattle.h"
#include "Game/Core/UiBattle.h"
#include "Meta/FxFloatingHp.h"
#include "Meta/MetaPooler.h"
#include "Meta/MetaVfxIngameCurrency.h"
#include "Meta/MetaWinEffect.h"
#include "Meta/PoolerHit.h"
#include "ZorvFoundation/Ui/CanvasLocalBattle.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/ObjectPoolerInactive.h"
#include "engine/render/Camera.h"
#include "engine/render/FloatingNumber.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"

namespace Keldo {

namespace {

using namespace Engine;

// Taken as half the view height, size 7 around y 1.2 shows y from -5.8 to 8.2. The layers in
// layersOf reach from -5.9 to 9.6, so moving or enlarging the camera means checking them too.
constexpr float kCameraY = 1.2f;
constexpr float kCameraSize = 7.f;
constexpr float kBlockWidth = 10.f;
// Left and right viewport marks stand this far from the middle, 9 units apart and so closer
// together than one block is wide.
constexpr float kViewportMargin = 4.5f;

// The parent owns the new object once it is attached; the returned pointer is only for further
// wiring and must not be deleted. The position is local to the parent.
GameObject* child(GameObject* parent, const std::string& name, Vec3 local = {}) {
    auto made = GameObject::make(name);
    made->transform()->setLocalPosition(local);
    return GameObject::attach(std::move(made), parent->transform());
}

SpriteRenderer* sprite(GameObject* g, const std::string& name, Vec2 size, int order, Color color) {
    auto* r = g->addComponent<SpriteRenderer>();
    r->setSprite(name);
    r->setSize(size);
    r->setSortingOrder(order);
    r->setColor(color);
    return r;
}

// y is the middle of the layer and height its full extent, so the top edge is y + height / 2: for
// Hills -0.2 + 1.2 = 1. The orders lie 5 apart because the edge stripe takes order + 1 and its
// marks order + 2.
struct Layer {
    const char* name;
    float y, height;
    int order;
    Color color;
};

// Three layers per battle map, far to near; the colours shift with the map id.
std::vector<Layer> layersOf(int id) {
    // Map id 3 gives 111 % 80 = 31, so its sky has red 91 and blue 150 - 15 = 135. With ids from 0
    // up the shift stays within 0 to 79, which keeps each channel inside a byte; ids 80 apart look
    // the same.
    const uint8_t shift = uint8_t((id * 37) % 80);
    return {{"Sky", 3.6f, 12.f, -40, Color::rgba8(uint8_t(60 + shift), 96, uint8_t(150 - shift / 2))},
            {"Hills", -0.2f, 2.4f, -35, Color::rgba8(uint8_t(50 + shift / 2), uint8_t(110 - shift / 3), 70)},
            {"Ground", -3.4f, 5.f, -30, Color::rgba8(uint8_t(110 - shift / 2), uint8_t(84 + shift / 4), 52)}};
}

// Returns a tree that belongs to no scene yet; the caller owns it. The loop fills the director's
// block list and the dynamic part's viewport list together, so an index means the same layer in
// both, and a new layer must be added to both.
std::unique_ptr<GameObject> buildBattleground(int id) {
    auto root = GameObject::make("Battleground" + std::to_string(id));
    auto* director = root->addComponent<BattlegroundDirector>();
    // A block's art starts at its local x 0 and runs to the right, so a block at the scaler's
    // origin spans -5 to 5 and sits centred.
    GameObject* scaler = child(root.get(), "Scaler", {-kBlockWidth / 2, 0, 0});
    director->scaler = Ref<Transform>(scaler->transform());
    GameObject* templates = child(root.get(), "Templates");
    templates->setActive(false);
    auto* dynamic = child(templates, "MapDynamic")->addComponent<BattlegroundDynamic>();
    for (const Layer& layer : layersOf(id)) {
        GameObject* block = child(templates, std::string("Block") + layer.name);
        auto* b = block->addComponent<BattlegroundBlock>();
        GameObject* art = child(block, "Art", {kBlockWidth / 2, layer.y, 0});
        // The art runs from -0.01 to 10.01, a little past both block edges, so that neighbours
        // laid edge to edge overlap and no hairline gap shows between them.
        sprite(art, "white", {kBlockWidth + 0.02f, layer.height}, layer.order, layer.color);
        // A stripe along the whole top edge, with a darker mark every few units so that the scrolling shows.
        GameObject* edge = child(block, "Edge", {kBlockWidth / 2, layer.y + layer.height / 2 - 0.1f, 0});
        sprite(edge, "white", {kBlockWidth + 0.02f, 0.2f}, layer.order + 1, Color::lerp(layer.color, Color::white(), 0.25f));
        // Marks land at x 1, 4 and 7; 10 is already the next block's start. Between blocks laid
        // end to end the step is 4 instead of 3, from 7 to 11.
        for (float x = 1.f; x < kBlockWidth; x += 3.f) {
            GameObject* mark = child(block, "EdgeMark", {x, layer.y + layer.height / 2 - 0.1f, 0});
            sprite(mark, "white", {0.12f, 0.2f}, layer.order + 2, Color::lerp(layer.color, Color::black(), 0.2f));
        }
        // The edge marks are exactly kBlockWidth apart and leave out the art's small overhang, so
        // the overlap survives when blocks are lined up by them.
        b->edgeLeft = Ref<Transform>(child(block, "EdgeLeft")->transform());
        b->edgeRight = Ref<Transform>(child(block, "EdgeRight", {kBlockWidth, 0, 0})->transform());
        director->listTemplateBlock.emplace_back(b);
        BattlegroundViewport view;
        view.viewportLeft = Ref<Transform>(child(dynamic->gameObject(), std::string("Left") + layer.name, {-kViewportMargin, 0, 0})->transform());
        view.viewportRight = Ref<Transform>(child(dynamic->gameObject(), std::string("Right") + layer.name, {kViewportMargin, 0, 0})->transform());
        dynamic->listViewports.push_back(view);
    }
    director->templateMapDynamic = Ref<BattlegroundDynamic>(dynamic);
    return root;
}

// Describes one hero card. Each id carries the card number, such as "textPower2" or "star2_0",
// because all six cards share one canvas and bindBattleCanvas finds their parts by these names.
UiNode heroCardNode(int i) {
    const std::string n = std::to_string(i);
    std::vector<UiNode> stars;
    // Three stars of 34 with gaps of 2 take 106 of the row's 120. bindBattleCanvas looks up the
    // same three, so both counts have to change together.
    for (int s = 0; s < 3; ++s)
        stars.push_back(Ui::image({.id = "star" + n + "_" + std::to_string(s), .rect = UiRect::center({34, 34}),
                                   .active = false, .sprite = "star icon", .raycastTarget = false}));
    // Offsets count from the anchored edge. From the bottom up, cd fills 8 to 20, hp 26 to 42 and
    // power 46 to 82, while the stars end at 84, so making one part taller pushes it into the
    // next.
    return Ui::image({.id = "card" + n, .rect = UiRect::center({164, 250}), .color = Color::rgba8(30, 32, 44, 230),
                      .children = {
                          Ui::image({.id = "frame" + n, .rect = UiRect::fill(), .sprite = "slot frame",
                                     .type = Image::Type::Sliced, .raycastTarget = false}),
                          Ui::image({.id = "preview" + n, .rect = UiRect::at({0.5f, 1}, {0, -14}, {120, 120}),
                                     .raycastTarget = false}),
                          Ui::image({.id = "elemental" + n, .rect = UiRect::at({0, 1}, {6, -6}, {44, 44}),
                                     .sprite = "icon none", .raycastTarget = false}),
                          Ui::image({.id = "profession" + n, .rect = UiRect::at({1, 1}, {-6, -6}, {44, 44}),
                                     .sprite = "icon none", .raycastTarget = false}),
                          Ui::hbox({.id = "stars" + n, .rect = UiRect::at({0.5f, 1}, {0, -132}, {120, 34}), .spacing = 2,
                                    .align = TextAnchor::MiddleCenter, .children = stars}),
                          Ui::panel({.id = "power" + n, .rect = UiRect::at({0.5f, 0}, {0, 46}, {150, 36}),
                                     .children = {Ui::text({.id = "textPower" + n, .rect = UiRect::fill(), .text = "0",
                                                            .style = "caption", .fontSize = 26.f})}}),
                          Ui::slider({.id = "hp" + n, .rect = UiRect::at({0.5f, 0}, {0, 26}, {144, 16}), .value = 1,
                                      .background = Color::rgba8(40, 20, 20), .fill = Color::rgba8(90, 210, 90),
                                      .handle = false, .interactable = false}),
                          Ui::slider({.id = "cd" + n, .rect = UiRect::at({0.5f, 0}, {0, 8}, {144, 12}),
                                      .background = Color::rgba8(20, 24, 40), .fill = Color::rgba8(90, 170, 255),
                                      .handle = false, .interactable = false}),
                          Ui::image({.id = "black" + n, .rect = UiRect::fill(), .color = Color::rgba8(0, 0, 0, 170),
                                     .raycastTarget = false}),
                      }});
}

UiNode battleCanvasSpec() {
    std::vector<UiNode> cards;
    // Six cards of 164 and five gaps of 12 make exactly the 1044 given to the "cards" row below.
    // Another number of cards needs a new row width and the same count in bindBattleCanvas.
    for (int i = 0; i < 6; ++i) cards.push_back(heroCardNode(i));
    // The side is the prefix of the ids, giving "heroBar" and "heroHp" or their enemy twins. The
    // enemy bar mirrors the hero's: it hangs from the right corner with a negative x and fills
    // from right to left.
    auto bar = [](const std::string& side, Vec2 anchor, float x, Color fill, Slider::Direction direction) {
        return Ui::panel({.id = side + "Panel", .rect = UiRect::at(anchor, {x, -40}, {420, 70}),
                          .children = {Ui::slider({.id = side + "Bar", .rect = UiRect::fill(), .value = 1,
                                                   .direction = direction, .background = Color::rgba8(30, 30, 40, 220),
                                                   .fill = fill, .handle = false, .interactable = false}),
                                       Ui::text({.id = side + "Hp", .rect = UiRect::fill(), .text = "", .style = "body",
                                                 .fontSize = 34.f})}});
    };
    return Ui::canvas({.id = "CanvasBattle", .sortingOrder = 10,
                       .children = {
                           bar("hero", {0, 1}, 30, Color::rgba8(80, 200, 90), Slider::Direction::LeftToRight),
                           bar("enemy", {1, 1}, -30, Color::rgba8(220, 70, 60), Slider::Direction::RightToLeft),
                           Ui::image({.id = "durationPanel", .rect = UiRect::at({0.5f, 1}, {0, -30}, {150, 90}),
                                      .color = Color::rgba8(20, 20, 30, 220), .raycastTarget = false,
                                      .children = {Ui::text({.id = "duration", .rect = UiRect::fill(), .text = "120",
                                                             .style = "title", .fontSize = 56.f})}}),
                           Ui::button({.id = "menu", .rect = UiRect::at({1, 1}, {-30, -130}, {110, 90}), .label = "||",
                                       .skin = "plain"}),
                           Ui::hbox({.id = "cards", .rect = UiRect::at({0.5f, 0}, {0, 24}, {1044, 250}), .spacing = 12,
                                     .align = TextAnchor::MiddleCenter, .children = cards}),
                       }});
}

// Expects the tree built from battleCanvasSpec, as it adds the game components to those nodes and
// points them at widgets found by id. An id renamed in the spec must be renamed here as well.
void bindBattleCanvas(GameObject& canvasRoot, Camera* camera) {
    UiBindings ui(canvasRoot, "CanvasBattle");
    auto* local = canvasRoot.addComponent<CanvasLocalBattle>();
    local->canvas = Ref<Canvas>(canvasRoot.getComponent<Canvas>());
    // The camera is handed over only if the root really carries a Canvas, so it has to exist
    // before this call.
    if (Canvas* c = local->canvas.get()) c->setWorldCamera(camera);
    auto* hud = canvasRoot.addComponent<UiBattle>();
    hud->barHero = Ref<Slider>(&ui.get<Slider>("heroBar"));
    hud->barEnemy = Ref<Slider>(&ui.get<Slider>("enemyBar"));
    hud->textHpHero = Ref<Text>(&ui.get<Text>("heroHp"));
    hud->textHpEnemy = Ref<Text>(&ui.get<Text>("enemyHp"));
    hud->textDuration = Ref<Text>(&ui.get<Text>("duration"));
    // The card list sits on the row object and is filled in id order, so entry i is the card whose
    // ids end in i.
    auto* bar = ui.object("cards").addComponent<UiBattleCard>();
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i);
        auto* card = ui.object("card" + n).addComponent<ILvHeroCardBattle>();
        card->frame = Ref<Image>(&ui.get<Image>("frame" + n));
        card->preview = Ref<Image>(&ui.get<Image>("preview" + n));
        card->elemental = Ref<Image>(&ui.get<Image>("elemental" + n));
        card->profession = Ref<Image>(&ui.get<Image>("profession" + n));
        card->hp = Ref<Slider>(&ui.get<Slider>("hp" + n));
        card->cd = Ref<Slider>(&ui.get<Slider>("cd" + n));
        card->textPower = Ref<Text>(&ui.get<Text>("textPower" + n));
        card->power = Ref<GameObject>(&ui.object("power" + n));
        card->black = Ref<GameObject>(&ui.object("black" + n));
        for (int s = 0; s < 3; ++s) card->listStar.emplace_back(&ui.get<Image>("star" + n + "_" + std::to_string(s)));
        // Preview, profession and power start hidden, like the stars, which the spec itself
        // switches off. The black shade is left as built.
        ui.object("preview" + n).setActive(false);
        ui.object("profession" + n).setActive(false);
        ui.object("power" + n).setActive(false);
        bar->listHeroCardBattle.emplace_back(card);
    }
    local->uiBattle = Ref<UiBattleCard>(bar);
    // The click target is a component on the root of the same tree as the button.
    ui.onClick("menu", local, &CanvasLocalBattle::onClickMenu);
}

// The floating number drives the text on its own object, so one copy of the look carries all it
// needs. Sorting order 60 lies above the hit sparks at 55 and below the floating amounts at 70 and
// the win burst at 80.
GameObject* numberTemplate(GameObject* parent, const std::string& name, float fontSize, Color color, float popScale) {
    GameObject* look = child(parent, name);
    auto* text = look->addComponent<WorldText>();
    text->setFontSize(fontSize);
    text->setColor(color);
    text->setSortingOrder(60);
    auto* number = look->addComponent<FloatingNumber>();
    number->text = Ref<WorldText>(text);
    number->popScale = popScale;
    return look;
}

void addDamageNumbers(Scene& scene) {
    GameObject* root = scene.createRoot("DamageNumberDirector");
    GameObject* templates = child(root, "Templates");
    templates->setActive(false);
    GameObject* normal = numberTemplate(templates, "NormalDamage", 0.42f, Color::white(), 1.5f);
    GameObject* critical = numberTemplate(templates, "CriticalDamage", 0.62f, Color::rgba8(255, 200, 40), 2.2f);
    // Only the critical look gets its own rise height; the normal one keeps the component's
    // default.
    if (auto* n = critical->getComponent<FloatingNumber>()) n->riseHeight = 1.1f;
    // The director goes on the root, outside the switched-off branch, so it stays active while the
    // looks it refers to do not.
    auto* director = root->addComponent<DamageNumberDirector>();
    director->normalDamageTemplate = Ref<GameObject>(normal);
    director->criticalDamageTemplate = Ref<GameObject>(critical);
    // Six elements have a colour here; an element added to the game needs its own entry to have
    // one.
    director->dmgColor = {{ElementType::Fire, Color::rgba8(255, 120, 60)},   {ElementType::Water, Color::rgba8(90, 170, 255)},
                          {ElementType::Electro, Color::rgba8(200, 130, 255)}, {ElementType::Earth, Color::rgba8(200, 160, 90)},
                          {ElementType::Light, Color::rgba8(255, 240, 150)},  {ElementType::Shadow, Color::rgba8(170, 110, 200)}};
}

// A pool of switched-off copies of `look`, kept under the pool.
ObjectPoolerInactive* inactivePool(GameObject* parent, const std::string& name, GameObject* look) {
    // The holder hangs under the given parent, beside "Templates" and not inside it, so the pool
    // component itself is not switched off with the look it refers to.
    GameObject* holder = child(parent, name);
    auto* pool = holder->addComponent<ObjectPoolerInactive>();
    // No copies are asked for up front.
    pool->initSize = 0;
    pool->prefab = Ref<GameObject>(look);
    return pool;
}

void addHitSparks(Scene& scene) {
    GameObject* root = scene.createRoot("PoolerHit");
    GameObject* templates = child(root, "Templates");
    templates->setActive(false);
    GameObject* spark = child(templates, "HitSpark");
    sprite(spark, "white", {0.35f, 0.35f}, 55, Color::rgba8(255, 240, 180, 220));
    // Turned by 45 degrees, the plain square reads as a diamond.
    spark->transform()->setLocalEulerZ(45);
    spark->addComponent<FxHitSpark>();
    auto* hit = root->addComponent<PoolerHit>();
    hit->pooler = Ref<ObjectPooler>(inactivePool(root, "Sparks", spark));
}

// The size of 55 is meant for the root of addRunEffects, which is scaled by 0.01: the text ends up
// at 0.55 units, between the normal damage number's 0.42 and the critical one's 0.62. Under an
// unscaled parent it would be a hundred times larger. The effect component sits on the outer
// object and the text on a child.
GameObject* floatingAmount(GameObject* parent, const std::string& name, Color color) {
    GameObject* look = child(parent, name);
    auto* fx = look->addComponent<FxFloatingHp>();
    GameObject* textObject = child(look, "Text");
    auto* text = textObject->addComponent<WorldText>();
    text->setFontSize(55.f);
    text->setColor(color);
    text->setSortingOrder(70);
    fx->textScore = Ref<WorldText>(text);
    return look;
}

} // namespace

// The stage data must be loaded before the first call: the ids are read then, and later calls
// return at once without looking for new ones.
void registerFightTemplates() {
    static bool registered = false; // the catalogue takes each name once per process
    if (registered) return;
    registered = true;
    // Several rounds may use the same map. The set drops the repeats, so rounds with ids 1, 2 and
    // 2 lead to two registrations and not to a second use of one name.
    std::set<int> ids;
    for (const auto& [stageId, stage] : PersistenceAsset::instance().stageAssets.entries)
        for (const RoundAsset& round : stage.listRoundAsset) ids.insert(round.idBattleMap);
    // The builder runs later, when the template is asked for, so it captures the id by value; a
    // reference would outlive the loop variable.
    for (int id : ids)
        Templates::registerTemplate(AssetLoader::pathPrefabBattlegroundDirector(id), [id] { return buildBattleground(id); });
}

// The camera comes first because the canvas is bound to it.
void addFightHud(Scene& scene) {
    GameObject* cameraObject = scene.createRoot("BattleCamera");
    cameraObject->setTag("MainCamera");
    cameraObject->transform()->setPosition({0, kCameraY, -10});
    auto* camera = cameraObject->addComponent<Camera>();
    camera->setOrthographicSize(kCameraSize);
    camera->setBackgroundColor(Color::rgba8(40, 60, 90));
    cameraObject->addComponent<BattleCameraController>();

    // The tree is wired while still outside the scene, so its components have their references by
    // the time the scene receives them. The move gives the scene ownership and leaves canvasTree
    // empty, so nothing may use it afterwards.
    std::unique_ptr<GameObject> canvasTree = buildUi(battleCanvasSpec());
    bindBattleCanvas(*canvasTree, camera);
    scene.addRoot(std::move(canvasTree));

    scene.createRoot("MetaBattleground")->addComponent<MetaBattleground>();
    addDamageNumbers(scene);
    addHitSparks(scene);
}

// Sets up three separate roots, each with its own switched-off "Templates". Only the first is
// scaled down, so sizes under the other two are plain world units.
void addRunEffects(Scene& scene) {
    GameObject* root = scene.createRoot("RunEffects");
    // Floating amounts rise in canvas-like local units.
    root->transform()->setLocalScale({0.01f, 0.01f, 1});
    GameObject* templates = child(root, "Templates");
    templates->setActive(false);
    // Coins and gems differ only in colour, but each has its own pool. Both pools hang under the
    // scaled root, as the font size in floatingAmount needs.
    auto* currency = root->addComponent<MetaVfxIngameCurrency>();
    currency->poolerFxCoin =
        Ref<ObjectPooler>(inactivePool(root, "FxCoin", floatingAmount(templates, "FloatingCoin", Color::rgba8(255, 214, 64))));
    currency->poolerFxDiamond =
        Ref<ObjectPooler>(inactivePool(root, "FxDiamond", floatingAmount(templates, "FloatingGem", Color::rgba8(120, 220, 255))));

    GameObject* poolerRoot = scene.createRoot("MetaPooler");
    GameObject* poolerTemplates = child(poolerRoot, "Templates");
    poolerTemplates->setActive(false);
    // A short burst over the tile as it breaks; the broken floor itself is the tile's own.
    GameObject* tileBroken = child(poolerTemplates, "FxTileBroken");
    // Order 4 draws the burst over the battleground layers, which end at -28, yet well below
    // sparks and numbers.
    sprite(tileBroken, "burst", {1.6f, 1.6f}, 4, Color::rgba8(255, 200, 120, 220));
    tileBroken->addComponent<FxHitSpark>()->lifetime = 0.5f;
    // MetaPooler receives the look itself here, not a pool made by inactivePool as the other
    // effects do.
    poolerRoot->addComponent<MetaPooler>()->fxTileBrokend = Ref<GameObject>(tileBroken);

    GameObject* win = scene.createRoot("MetaWinEffect");
    GameObject* winTemplates = child(win, "Templates");
    winTemplates->setActive(false);
    GameObject* burst = child(winTemplates, "WinBurst");
    sprite(burst, "white", {1.2f, 1.2f}, 80, Color::rgba8(255, 230, 120, 200));
    burst->addComponent<FxHitSpark>()->lifetime = 0.6f;
    auto* effect = win->addComponent<MetaWinEffect>();
    // Both pools copy the same burst, so a change to its size, colour or lifetime shows in both
    // effects; the copies themselves are kept apart, one set per pool.
    effect->tubeFullEffectPooler = Ref<ObjectPooler>(inactivePool(win, "TubeFull", burst));
    effect->winEffectPooler = Ref<ObjectPooler>(inactivePool(win, "Win", burst));
}

} // namespace Keldo
