/*
 * Builds the board and fight scenes in code: objects, components, canvas and the references
 * between them. registerBoardScene is the way in; it registers the templates once and gives the
 * scene manager one builder function per scene. A template is a factory that returns a fresh
 * object tree, made from asset data when it is asked for. The board's canvas is first described as
 * data, then built, bound to components by node id and finally handed to the scene. Node ids, root
 * names and template names join these steps, so changing one means changing it wherever it is
 * looked up.
 */
#include "Templates/BoardScene.h"

#include <cmath>
#include <map>

#include "AssetData/PersistenceAsset.h"
#include "Game/Accessories/HeroMapController.h"
#include "Game/Accessories/HeroSpinePreview.h"
#include "Game/Accessories/MetaTileInfo.h"
#include "Game/Accessories/TouchReceiver.h"
#include "Game/Accessories/UiInGameHole.h"
#include "Game/Accessories/UiIngameCoin.h"
#include "Game/Core/EventsPool.h"
#include "Game/Core/FighterNameLayout.h"
#include "Game/Core/GcBattle.h"
#include "Game/Core/ProjectilePooler.h"
#include "Game/Core/GcVanto.h"
#include "Game/Core/IngameResourceHolder.h"
#include "Game/Core/Inventory.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/Round.h"
#include "Game/Core/StageMap.h"
#include "Game/Core/Tile.h"
#include "Game/Core/UiRollingDice.h"
#include "Meta/BgmMeta.h"
#include "ZorvFoundation/Utility/SoundBuilder.h"
#include "engine/audio/AudioClip.h"
#include "Meta/MetaMapDragging.h"
#include "Meta/MetaPopupQueueIngame.h"
#include "Popup/ILvHeroPreview.h"
#include "Popup/PanelNotifyTurnRollDice.h"
#include "Game/Accessories/MetaNotifyTurnRollDice.h"
#include "Popup/ILvMagicCardInventory.h"
#include "Popup/MetaShowVfxReward.h"
#include "Templates/FightHud.h"
#include "Templates/FighterTemplates.h"
#include "Templates/HudTemplates.h"
#include "Templates/PoolerTemplates.h"
#include "Game/Core/Enemys/EnemyManager.h"
#include "Game/Core/Enemys/EnemyTarget.h"
#include "Game/Core/Enemys/EnvLinker.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSpec.h"

namespace Keldo {
namespace {

using namespace Engine;

// Names the hero cell both where it is registered and where Inventory receives its
// previewTemplate, so the two cannot drift apart.
constexpr const char* kHeroCellTemplate = "Battle/ILvHeroPreview";
// Side of a tile in world units. The layouts step by 1.9 and 1.8 on normal rounds and 1.6 on the
// ring, which leaves gaps between tiles; a larger tile than 1.6 would overlap on the ring.
constexpr float kTileSize = 1.4f;

// Sorting orders used on the board: -10 background, 0 floor, 1 walls, door and tile events, 2
// broken tile, 3 texts, 4 enemies, 6 heroes and 7 their names. A new sprite has to fit into this
// scale.
SpriteRenderer* sprite(GameObject* g, const std::string& name, Vec2 size, int order, Color color = Color::white()) {
    auto* r = g->addComponent<SpriteRenderer>();
    r->setSprite(name);
    r->setSize(size);
    r->setSortingOrder(order);
    r->setColor(color);
    return r;
}

// The parent owns the new object after the attach; the returned pointer is a plain handle for
// adding components.
GameObject* child(GameObject* parent, const std::string& name, Vec3 local = {}) {
    auto made = GameObject::make(name);
    made->transform()->setLocalPosition(local);
    return GameObject::attach(std::move(made), parent->transform());
}

// Walking positions of a normal round: rows of four going up, each row turning back.
std::vector<Vec3> normalLayout(int count) {
    std::vector<Vec3> out;
    for (int i = 0; i < count; ++i) {
        // Index 3 ends row 0 at x 3 and index 4 starts row 1 at x 3 as well, so the path steps
        // straight up. Index 5 has col 1, so x is 2 and the position (0.95, 1.8).
        const int row = i / 4, col = i % 4;
        const int x = row % 2 == 0 ? col : 3 - col;
        out.push_back({(float(x) - 1.5f) * 1.9f, float(row) * 1.8f, 0});
    }
    return out;
}

// A boss round is a closed square ring around the round's centre.
std::vector<Vec3> ringLayout(int count) {
    std::vector<Vec3> out;
    // The lower bound of 1 keeps the divisions below from dividing by zero when there are fewer
    // than four tiles. The count is expected to be a multiple of four: with 22, side is 5 and
    // index 20 would land on tile 0's place again.
    const int side = std::max(1, count / 4);
    const float step = 1.6f, half = float(side) * step / 2.f;
    for (int i = 0; i < count; ++i) {
        // With 24 tiles side is 6 and half 4.8, so index 7 is edge 1, step 1, at (4.8, -3.2). An
        // edge includes its starting corner and leaves its end corner to the next edge, so no
        // corner is used twice.
        const int edge = (i / side) % 4, k = i % side;
        const float t = float(k) * step;
        switch (edge) {
        case 0: out.push_back({-half + t, -half, 0}); break;
        case 1: out.push_back({half, -half + t, 0}); break;
        case 2: out.push_back({half - t, half, 0}); break;
        default: out.push_back({-half, half - t, 0}); break;
        }
    }
    return out;
}

// Builds one stage's whole map: a Round object per round asset with its tiles, walls, door and
// title, listed in the StageMap in asset order. The caller owns the returned root.
std::unique_ptr<GameObject> buildBoard(int stageId, const StageAsset& stage) {
    auto root = GameObject::make("StageMap" + std::to_string(stageId));
    auto* map = root->addComponent<StageMap>();
    GameObject* board = root.get();
    // Finished rounds wait here until they are attached at the end. Moving the unique_ptr does not
    // move the object it owns, so the component pointers and Refs taken meanwhile stay good.
    std::vector<std::unique_ptr<GameObject>> rounds;
    for (size_t r = 0; r < stage.listRoundAsset.size(); ++r) {
        const RoundAsset& asset = stage.listRoundAsset[r];
        auto roundObject = GameObject::make("Round" + std::to_string(r + 1));
        auto* round = roundObject->addComponent<Round>();
        GameObject* ro = roundObject.get();
        const int count = int(asset.listTileEvent.size());
        const std::vector<Vec3> layout = asset.roundBoss ? ringLayout(count) : normalLayout(count);
        // Extent of the tile rows, starting from 0. A normal round grows upwards from 0, so its
        // bottom stays 0; the ring reaches below 0.
        float top = 0, bottom = 0;
        for (const Vec3& p : layout) {
            top = std::max(top, p.y);
            bottom = std::min(bottom, p.y);
        }

        // Centred on the rows and 4 units taller than they are, for a margin of 2 at both ends:
        // with eight tiles top is 1.8, so the background spans -2 to 3.8. The ring lies around 0
        // and gets a fixed square.
        GameObject* bg = child(ro, "Bg", {0, asset.roundBoss ? 0.f : top / 2.f, 1});
        round->bg = Ref<SpriteRenderer>(sprite(bg, asset.bg, {9.5f, asset.roundBoss ? 9.5f : top + 4.f}, -10,
                                               Color::rgba8(70, 110, 70)));
        round->board = Ref<Transform>(bg->transform());
        for (int i = 0; i < count; ++i) {
            GameObject* tileObject = child(ro, "Tile" + std::to_string(i), layout[size_t(i)]);
            auto* tile = tileObject->addComponent<Tile>();
            // Floor pictures repeat along the path: with three names, tile 4 takes name 1. The
            // test for an empty list also keeps the modulo away from zero.
            const std::string floor = asset.floor.empty() ? "tile floor" : asset.floor[size_t(i) % asset.floor.size()];
            tile->floorSprite = Ref<SpriteRenderer>(sprite(tileObject, floor, {kTileSize, kTileSize}, 0));
            GameObject* container = child(tileObject, "EventContainer", {0, 0.1f, 0});
            tile->eventContainer = Ref<Transform>(container->transform());
            GameObject* broken = child(tileObject, "TileBroken");
            sprite(broken, "tile broken dark", {kTileSize, kTileSize}, 2);
            // Built hidden; the tile keeps a reference through which it can be shown.
            broken->setActive(false);
            tile->tileBroken = Ref<GameObject>(broken);
            round->listTile.push_back(Ref<Tile>(tile));
        }
        // One row step above the last row, where the next row would have been; on a boss round the
        // door sits in the middle of the ring.
        const float doorY = asset.roundBoss ? 0.f : top + 1.8f;
        GameObject* walls = child(ro, "Walls", {0, doorY, 0});
        round->wallContainer = Ref<Transform>(walls->transform());
        // The boss ring has no way up, so its wall container stays empty and listWallNextRound has
        // no entries.
        if (!asset.roundBoss) {
            // Wall pieces 3 units wide at -2.4 and 2.4 end at -0.9 and 0.9, which leaves an
            // opening of 1.8 for the 1.2 wide door.
            for (float x : {-2.4f, 2.4f}) {
                GameObject* wall = child(walls, "Wall", {x, 0, 0});
                sprite(wall, asset.wall, {3.f, 0.6f}, 1, Color::rgba8(120, 90, 60));
                round->listWallNextRound.push_back(Ref<GameObject>(wall));
            }
        }
        GameObject* door = child(ro, "Door", {0, doorY, 0});
        sprite(door, "door next round", {1.2f, 1.2f}, 1);
        door->setActive(false);
        round->doorNextRound = Ref<GameObject>(door);
        // A bare marker without a picture, 6 units above the highest tile row.
        GameObject* limit = child(ro, "LimitY", {0, top + 6.f, 0});
        round->limitY = Ref<Transform>(limit->transform());
        GameObject* bossContainer = child(ro, "BossContainer", {0, 0.6f, 0});
        round->bossContainer = Ref<Transform>(bossContainer->transform());
        // The boss ring's title sits under its lowest row, clear of the tiles.
        GameObject* title = child(ro, "RoundTitle", {0, asset.roundBoss ? bottom - kTileSize / 2 - 0.45f : top + 1.f, 0});
        auto* titleText = title->addComponent<WorldText>();
        // Rounds are numbered from 1 in the text though r counts from 0: the last of ten boss
        // rounds reads "Boss round 10/10".
        titleText->setText(std::string(asset.roundBoss ? "Boss round " : "Round ") + std::to_string(r + 1) + "/" +
                           std::to_string(stage.listRoundAsset.size()));
        titleText->setFontSize(0.45f);
        titleText->setSortingOrder(3);
        // The roll text exists on boss rounds alone, so code using textRoll has to expect it to be
        // unset on the others.
        if (asset.roundBoss) {
            GameObject* rolls = child(ro, "TextRoll", {0, -0.6f, 0});
            auto* text = rolls->addComponent<WorldText>();
            text->setFontSize(0.6f);
            text->setSortingOrder(3);
            round->textRoll = Ref<WorldText>(text);
        }
        map->listRound.push_back(Ref<Round>(round));
        rounds.push_back(std::move(roundObject));
    }
    auto heroes = GameObject::make("HeroContainer");
    map->heroPreviewContainer = Ref<Transform>(heroes->transform());
    // Rounds are attached in stage order, followed by the hero container; the Refs stored in the
    // map already point at these same objects.
    for (auto& r : rounds) GameObject::attach(std::move(r), board->transform());
    GameObject::attach(std::move(heroes), board->transform());
    return root;
}

// Builds a hero's figure in two levels. The skeleton hangs under Flip, while the name and the tap
// area belong to the root, so mirroring Flip does not turn the name backwards.
std::unique_ptr<GameObject> buildHeroPreview(const HeroAsset& hero) {
    auto root = GameObject::make("HeroPreview" + std::to_string(hero.id));
    auto* preview = root->addComponent<HeroSpinePreview>();
    GameObject* flip = child(root.get(), "Flip");
    GameObject* body = child(flip, "Skeleton", {0, 0.35f, 0});
    auto* skeleton = body->addComponent<SkeletonAnimation>();
    // The skeleton is found by the hero's id and the picture comes from the asset, so a new hero
    // needs data under both.
    skeleton->setSkeleton("hero" + std::to_string(hero.id));
    skeleton->picture = hero.preview;
    skeleton->addAnimation("knockback", 0.5f);
    skeleton->addAnimation("tornado", 1.f);
    skeleton->setSortingOrder(6);
    skeleton->setAnimation(0, "idle", true);
    preview->skeleton = Ref<SkeletonAnimation>(skeleton);
    preview->flipXTransform = Ref<Transform>(flip->transform());
    // What a tap on the figure hits: the preview plays an attack.
    auto* tapArea = root->addComponent<BoxCollider2D>();
    tapArea->setSize({0.9f, 1.2f});
    tapArea->setOffset({0, 0.45f});
    // A trigger, so the area can be hit by a tap without acting as a solid body.
    tapArea->setTrigger(true);
    GameObject* name = child(root.get(), "Name", {0, 1.25f, 0});
    auto* text = name->addComponent<WorldText>();
    text->setText(hero.displayName);
    text->setFontSize(0.35f);
    text->setSortingOrder(7);
    return root;
}

// Registers a factory per asset or kind. Nothing is built yet: the lambdas run when a template is
// instantiated, so they capture ids and copied strings and no loop references.
void registerTemplates() {
    registerPoolerTemplates();
    registerHudTemplates();
    const PersistenceAsset& registry = PersistenceAsset::instance();
    for (const auto& [stageId, stage] : registry.stageAssets.entries) {
        const int id = stageId;
        Templates::registerTemplate(AssetLoader::pathPrefabStageMap(id), [id] {
            // The asset is looked up again by id at build time. If it is gone, the result is an
            // empty object without a StageMap component.
            const StageAsset* asset = PersistenceAsset::instance().getStageAsset(id);
            return asset ? buildBoard(id, *asset) : GameObject::make("StageMap" + std::to_string(id));
        });
    }
    for (const HeroAsset& hero : registry.listHero) {
        const int id = hero.id;
        Templates::registerTemplate(AssetLoader::pathHeroSpinePreview(id), [id] {
            for (const HeroAsset& h : PersistenceAsset::instance().listHero)
                if (h.id == id) return buildHeroPreview(h);
            // A hero id no longer in the registry gives a bare object without a HeroSpinePreview,
            // so users have to check for the component.
            return GameObject::make("HeroPreview");
        });
    }
    for (const EnemyAsset& enemy : registry.listEnemy) {
        const int id = enemy.id;
        // Copied out of the asset, so this factory needs no registry lookup later and shows the
        // picture known at registration.
        const std::string picture = enemy.preview;
        Templates::registerTemplate(AssetLoader::pathEnemyPreview(id), [id, picture] {
            auto root = GameObject::make("EnemyPreview" + std::to_string(id));
            // Ids above 1000 are drawn 2 units square, the rest 0.8; id 1000 itself is still
            // small.
            sprite(root.get(), picture, {id > 1000 ? 2.f : 0.8f, id > 1000 ? 2.f : 0.8f}, 4);
            return root;
        });
    }
    for (const auto& [kind, name] : EnumNames<TileEventType>::entries) {
        // Kinds numbered up to and including Empty put nothing on a tile and get no template.
        if (int(kind) <= int(TileEventType::Empty)) continue;
        const std::string label(name);
        Templates::registerTemplate(AssetLoader::pathTileEvents(kind), [label] {
            auto root = GameObject::make("TileEvent" + label);
            sprite(root.get(), "event " + label, {0.95f, 0.95f}, 1);
            return root;
        });
    }
    // These are the step sizes that have a template; another step needs adding here before its
    // path can be instantiated.
    for (int step : {-3, 3, 5}) {
        Templates::registerTemplate(AssetLoader::pathKnockBackStep(step), [step] {
            auto root = GameObject::make("KnockStep");
            root->transform()->setLocalPosition({0, -0.45f, 0});
            auto* text = root->addComponent<WorldText>();
            // The plus is added by hand because to_string writes a sign for negative numbers
            // alone: "-3", "+3", "+5".
            text->setText((step > 0 ? "+" : "") + std::to_string(step));
            text->setFontSize(0.35f);
            text->setSortingOrder(3);
            return root;
        });
    }
    Templates::registerTemplate(AssetLoader::pathHeroMapControllerd(), [] {
        auto root = GameObject::make("HeroMapController");
        root->addComponent<HeroMapController>();
        return root;
    });
    // The spec describes the nodes and the bind step adds the component and fills its references
    // by id, so ids such as "content" and "label" have to agree between the two.
    UiCatalogue::add(kHeroCellTemplate, UiTemplate{
        .spec = [] {
            return UiNode{.id = "heroCell", .kind = UiKind::Image, .rect = UiRect::center({170, 110}),
                          .color = Color::rgba8(30, 34, 50, 220),
                          .children = {UiNode{.id = "content", .kind = UiKind::Panel, .rect = UiRect::fill(),
                                              .children = {UiNode{.id = "label", .kind = UiKind::Text,
                                                                  .rect = UiRect::fill(6), .fontSize = 22.f}}}}};
        },
        .bind = [](UiBindings& b) {
            auto* cell = b.root().addComponent<ILvHeroPreview>();
            cell->container = Ref<GameObject>(&b.object("content"));
            cell->label = Ref<Text>(&b.get<Text>("label"));
            // A tap tells the hero's information.
            auto* button = b.root().addComponent<Button>();
            button->setTargetGraphic(b.root().getComponent<Image>());
            b.onClick("heroCell", cell, &ILvHeroPreview::onClick);
        }});
}

// Describes the run's canvas as plain data and creates nothing. buildBoardScene looks the nodes up
// by these ids, and its loops count on six card slots and four holes.
UiNode runCanvasSpec() {
    std::vector<UiNode> slots;
    // Slots are 150 wide and start 170 apart, for gaps of 20: the first starts at x 30, the last
    // at 880 and ends at 1030.
    for (int i = 0; i < 6; ++i)
        slots.push_back(UiNode{.id = "cardSlot" + std::to_string(i), .kind = UiKind::Image,
                               .rect = UiRect::at({0, 1}, {30.f + float(i) * 170.f, -250}, {150, 80}),
                               .color = Color::rgba8(40, 40, 70, 200),
                               .children = {UiNode{.id = "cardLabel" + std::to_string(i), .kind = UiKind::Text,
                                                   .rect = UiRect::fill(4), .fontSize = 20.f}}});
    std::vector<UiNode> holes;
    // Holes are 90 wide at a spacing of 100, so the row runs from x 30 to 420. The card image
    // inside starts inactive, as a hole begins empty.
    for (int i = 0; i < 4; ++i)
        holes.push_back(UiNode{.id = "hole" + std::to_string(i), .kind = UiKind::Button,
                               // Under the board, left of the die: nothing of the round is drawn there.
                               .rect = UiRect::at({0, 0}, {30.f + float(i) * 100.f, 60}, {90, 120}),
                               .sprite = "slot frame",
                               .children = {UiNode{.id = "holeCard" + std::to_string(i), .kind = UiKind::Image,
                                                   .rect = UiRect::fill(8), .active = false}}});
    // The rolling picture covers the die button and starts hidden. It takes no raycasts, so while
    // it is shown it does not catch taps itself.
    UiNode canvas{.id = "CanvasRun", .kind = UiKind::Canvas, .sortingOrder = 10,
                  .children = {
                      UiNode{.id = "coinCounter", .kind = UiKind::Image, .rect = UiRect::at({0, 1}, {30, -40}, {300, 90}),
                             .color = Color::rgba8(20, 20, 30, 200),
                             .children = {UiNode{.id = "coinIcon", .kind = UiKind::Image,
                                                 .rect = UiRect::at({0, 0.5f}, {10, 0}, {70, 70}), .sprite = "coin icon"},
                                          UiNode{.id = "coinText", .kind = UiKind::Text,
                                                 .rect = UiRect::at({0, 0.5f}, {100, 0}, {190, 80}), .text = "0",
                                                 .fontSize = 48.f}}},
                      UiNode{.id = "heroRow", .kind = UiKind::Panel, .rect = UiRect::at({0, 1}, {30, -140}, {1020, 110}),
                             .layout = UiLayout{.kind = UiLayout::Kind::Horizontal, .spacing = 10}},
                      UiNode{.id = "dice", .kind = UiKind::Panel, .rect = UiRect::at({0.5f, 0}, {0, 60}, {220, 220}),
                             .children = {UiNode{.id = "diceImage", .kind = UiKind::Button, .rect = UiRect::fill(),
                                                 .sprite = "dice face 1", .skin = "primary"},
                                          UiNode{.id = "diceRolling", .kind = UiKind::Image, .rect = UiRect::fill(),
                                                 .sprite = "dice rolling", .raycastTarget = false, .active = false}}},
                  }};
    // Lists built in loops are moved in after the fixed nodes, followed by the HUD's nodes and the
    // turn notice; the local vectors are left spent.
    for (auto& s : slots) canvas.children.push_back(std::move(s));
    for (auto& h : holes) canvas.children.push_back(std::move(h));
    for (auto& n : runHudNodes()) canvas.children.push_back(std::move(n));
    // The turn notice pops in from nothing over the board's middle.
    canvas.children.push_back(UiNode{.id = "noticeTurn", .kind = UiKind::Image, .rect = UiRect::center({760, 140}, {0, 200}),
                                     .color = Color::rgba8(20, 24, 40, 220), .raycastTarget = false,
                                     .children = {UiNode{.id = "noticeTurnText", .kind = UiKind::Text, .rect = UiRect::fill(10),
                                                         .style = "heading"}}});
    return canvas;
}

// The run's music: its tracks shuffled, never one twice in a row; it ends with the run.
void addRunMusic(Scene& scene) {
    auto* bgm = scene.createRoot("BgmMeta")->addComponent<BgmMeta>();
    bgm->playShuffle = true;
    for (const char* clip : kRunMusic) {
        // Each clip has its own builder, so the tracks share no settings.
        auto track = std::make_shared<SoundBuilder>();
        track->clip = AudioClip::load(clip);
        bgm->listBgm.push_back(std::move(track));
    }
}

// Runs each time the board scene is loaded. The order matters in places: the canvas is bound
// before it is handed over, and the card slots are collected before the Inventory that receives
// them exists.
void buildBoardScene(Scene& scene) {
    GameObject* cameraObject = scene.createRoot("Main Camera");
    cameraObject->transform()->setPosition({0, 0, -10});
    auto* camera = cameraObject->addComponent<Camera>();
    camera->setOrthographicSize(8.f);
    camera->setBackgroundColor(Color::rgba8(24, 40, 32));

    GameObject* gameplay = scene.createRoot("Gameplay");
    // Sits 4 units below the Gameplay root; the resource holder receives it further down as the
    // place for maps.
    GameObject* spawn = child(gameplay, "MapSpawnPoint", {0, -4.f, 0});

    GameObject* touch = scene.createRoot("TouchArea");
    touch->transform()->setPosition({0, 0, 5});
    auto* box = touch->addComponent<BoxCollider2D>();
    // Far larger than the 9.5 wide backgrounds, so touches beside the tiles reach the receiver as
    // well.
    box->setSize({40.f, 80.f});
    auto* receiver = touch->addComponent<TouchReceiver>();
    receiver->boxCollider2D = Ref<BoxCollider2D>(box);
    touch->addComponent<MetaTileInfo>();

    // The tree stays owned by this function while components are added. The bindings refer into
    // it, so lookups through ui belong before the move into the scene.
    std::unique_ptr<GameObject> canvasTree = buildUi(runCanvasSpec());
    UiBindings ui(*canvasTree, "CanvasRun");
    auto* dice = ui.object("dice").addComponent<UiRollingDice>();
    dice->diceImage = Ref<Image>(&ui.get<Image>("diceImage"));
    dice->diceAnimation = Ref<GameObject>(&ui.object("diceRolling"));
    // Face pictures in order of value: the list counts from 0, so value 1 is entry 0 and value 6
    // entry 5.
    for (int v = 1; v <= 6; ++v) dice->listValueDice.push_back("dice face " + std::to_string(v));
    ui.onClick("diceImage", dice, &UiRollingDice::onClickRoll);
    // The component sits on the coin counter's node although the holes are separate nodes; it
    // reaches them through listHoleItem, filled in hole order.
    auto* hole = ui.object("coinCounter").addComponent<UiInGameHole>();
    for (int i = 0; i < 4; ++i) {
        auto* item = ui.object("hole" + std::to_string(i)).addComponent<IlvHoleItem>();
        item->imageCard = Ref<Image>(&ui.get<Image>("holeCard" + std::to_string(i)));
        ui.onClick("hole" + std::to_string(i), item, &IlvHoleItem::onClick);
        hole->listHoleItem.push_back(Ref<IlvHoleItem>(item));
    }
    // Gathered here while the nodes are at hand, and given to the Inventory once the manager has
    // one.
    std::vector<Ref<ILvMagicCardInventory>> slots;
    for (int i = 0; i < 6; ++i) {
        auto* slot = ui.object("cardSlot" + std::to_string(i)).addComponent<ILvMagicCardInventory>();
        slot->label = Ref<Text>(&ui.get<Text>("cardLabel" + std::to_string(i)));
        slots.push_back(Ref<ILvMagicCardInventory>(slot));
    }
    Transform* heroRow = ui.object("heroRow").transform();
    auto* notice = ui.object("noticeTurn").addComponent<PanelNotifyTurnRollDice>();
    notice->textNotification = Ref<Text>(&ui.get<Text>("noticeTurnText"));
    // The notice stays active at zero size, so it is invisible until its scale grows; z stays 1.
    ui.object("noticeTurn").transform()->setLocalScale({0, 0, 1});

    GameObject* manager = scene.createRoot("GameManager");
    auto* holder = manager->addComponent<IngameResourceHolder>();
    // These have to equal the name of the gameplay root created above and the id of the canvas in
    // runCanvasSpec.
    holder->rootName = {"Gameplay", "CanvasRun"};
    holder->gameplayContainer = Ref<Transform>(gameplay->transform());
    holder->mapSpawnPoint = Ref<Transform>(spawn->transform());
    // Every grade a hero or a card can have gets its frames and its colour.
    const std::map<Grade, Color> gradeColours{{Grade::Common, Color::rgba8(170, 170, 178)},
                                              {Grade::Rare, Color::rgba8(70, 140, 230)},
                                              {Grade::Epic, Color::rgba8(165, 85, 225)},
                                              {Grade::Legendary, Color::rgba8(240, 180, 40)}};
    for (const auto& [grade, colour] : gradeColours) {
        const std::string name(enumName(grade));
        // The inventory frames follow a different naming pattern from the battle and preview
        // frames, so a new grade needs pictures under both, besides its entry in the colour map.
        holder->mapGradeMagicCardInventory[grade] = "cardFrame/" + name;
        holder->mapFrameGradeCardBattle[grade] = "card frame " + name;
        holder->mapFrameHeroPreview[grade] = "card frame " + name;
        holder->mapGradeColor[grade] = colour;
    }
    manager->addComponent<PlayerMain>();
    manager->addComponent<EventsPool>();
    auto* inventory = manager->addComponent<Inventory>();
    inventory->previewTemplate = kHeroCellTemplate;
    inventory->layoutContainerHeroesPreview = Ref<Transform>(heroRow);
    inventory->listMagicCardInventory = slots;
    manager->addComponent<MetaMapDragging>();
    // Needs the bindings as well as the manager, so it comes after the manager's creation and
    // before the canvas is given away.
    bindRunHud(ui, *manager);
    manager->addComponent<MetaPopupQueueIngame>();
    // Holds the panel through a Ref, so a notice that comes after the panel is gone is dropped.
    manager->addComponent<MetaNotifyTurnRollDice>()->showNotice = [panel = Ref<PanelNotifyTurnRollDice>(notice)](const std::string& text) {
        if (PanelNotifyTurnRollDice* p = panel.get()) p->show(text);
    };
    // Joins the manager after the holder, player and inventory, so those are already there as its
    // siblings.
    manager->addComponent<GcVanto>();

    // The scene owns the canvas from here on and canvasTree is null, while the Refs taken above
    // still point at the same objects.
    scene.addRoot(std::move(canvasTree));
    scene.addRoot(buildTutorialCanvas());
    addRunEffects(scene);
    addRunMusic(scene);
}

} // namespace

void registerBoardScene() {
    // The catalogue takes each name once per process; the scenes are registered again each
    // time, so a stand-in a test registered under their names never outlives it.
    static bool registered = false;
    if (!registered) {
        registered = true;
        registerTemplates();
        registerFighterTemplates();
        registerFightTemplates();
    }
    // Outside the guard on purpose: registering templates twice is avoided, but the scene builders
    // are set anew at each call.
    SceneManager::registerScene(SceneSwitcher::kSceneBoard, buildBoardScene);
    // Captures nothing, so each load of the fight scene starts from fresh objects.
    SceneManager::registerScene(SceneSwitcher::kSceneFight, [](Scene& scene) {
        addFightHud(scene);
        GameObject* heroes = scene.createRoot("HeroContainer");
        // Heroes stand on the left and enemies on the right at the same height; fighters placed
        // under these containers inherit the offset.
        heroes->transform()->setPosition({-3.f, -1.f, 0});
        GameObject* enemies = scene.createRoot("EnemyContainer");
        enemies->transform()->setPosition({3.5f, -1.f, 0});
        scene.createRoot("EnemyManager")->addComponent<EnemyManager>();
        scene.createRoot("ProjectilePooler")->addComponent<ProjectilePooler>();
        auto* battle = scene.createRoot("GcBattle")->addComponent<GcBattle>();
        // The battle, the name layout and, for the enemies, the EnvLinker refer to the same
        // container objects, so they all see the same fighters.
        battle->heroContainer = Ref<Transform>(heroes->transform());
        battle->enemyContainer = Ref<Transform>(enemies->transform());
        auto* names = scene.createRoot("FighterNames")->addComponent<FighterNameLayout>();
        // The camera is searched by name among the roots made so far, so whatever creates it has
        // to run earlier. If none is found, the layout's camera stays unset.
        if (GameObject* cameraObject = scene.findRoot("BattleCamera")) names->camera = Ref<Camera>(cameraObject->getComponent<Camera>());
        names->containers = {Ref<Transform>(heroes->transform()), Ref<Transform>(enemies->transform())};
        GameObject* links = scene.createRoot("EnvLinker");
        links->addComponent<EnvLinker>()->enemyContainer = Ref<Transform>(enemies->transform());
        // Shares the EnvLinker object instead of getting a root of its own.
        links->addComponent<EnemyTarget>();
    });
}

} // namespace Keldo
