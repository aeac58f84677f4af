/*
 * Assembles the object trees that heroes and enemies are created from in battle.
 * registerFighterTemplates walks the registry's two lists and hands the engine one builder lambda
 * per entry, under the path the asset loader gives for its id. A builder picks the fighter class
 * from the id; buildFighter then puts the components on a root object, points the fighter's
 * references at them and hangs the bars, name, sensor and anchor points beneath it. Shooters go
 * through withMuzzle as a last step. Trees travel upwards as unique_ptr, so whoever calls a
 * builder owns the result.
 */
#include "Templates/FighterTemplates.h"

#include <cctype>
#include <type_traits>

#include "AssetData/EnemyAsset.h"
#include "AssetData/HeroAsset.h"
#include "AssetData/PersistenceAsset.h"
#include "Game/Core/CharacterSpineModel.h"
#include "Game/Core/ColliderTrigger2DListener.h"
#include "Game/Core/Enemys/Enemy.h"
#include "Game/Core/FighterTags.h"
#include "Game/Core/Enemys/EnemyRanged.h"
#include "Game/Core/Heroes/HeroBattleToon.h"
#include "Game/Core/Heroes/HeroSkills.h"
#include "Game/Core/ProgressBarContainer.h"
#include "Templates/ProjectileTemplates.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"

namespace Keldo {

namespace {

using Engine::GameObject;

// The fighter's name under its figure, in its element's colour.
std::unique_ptr<GameObject> nameLabel(const std::string& displayName, ElementType element) {
    auto label = GameObject::make("Name");
    label->transform()->setLocalPosition({0, -0.3f, 0});
    auto* text = label->addComponent<Engine::WorldText>();
    text->setText(displayName);
    text->setFontSize(0.28f);
    // Above every figure (whose orders follow their rows) and below the damage numbers, so that a
    // name under a figure of the row below is still read.
    text->setSortingOrder(60);
    // The element's name in lower case is the key of its placeholder picture, whose fill colour
    // tints the text. ElementType::None skips the lookup and stays white.
    std::string word(enumName(element));
    // The cast matters: std::tolower is undefined for negative values, which a plain char can
    // hold.
    for (char& c : word) c = char(std::tolower(static_cast<unsigned char>(c)));
    text->setColor(element == ElementType::None ? Engine::Color::white() : Engine::PlaceholderArt::picture(word).fill);
    return label;
}

// One bar above the figure: a dark frame and a fill that keeps its left edge.
ProgressBarNonCanvasSliced* bar(GameObject* parent, const char* name, float y, float height, Engine::Color fillColor) {
    // The frame shows as a border of kPadding on each side: a bar 0.8 wide and 0.12 high gets a
    // fill of 0.76 by 0.08.
    constexpr float kWidth = 0.8f, kPadding = 0.02f;
    auto made = GameObject::make(name);
    made->transform()->setLocalPosition({0, y, 0});
    auto* back = made->addComponent<Engine::SpriteRenderer>();
    back->setSprite("white");
    back->setSize({kWidth, height});
    back->setColor(Engine::Color::rgba8(20, 20, 28, 220));
    // The frame sorts at 40 and the fill at 41, so the fill is drawn over its frame while both
    // stay under the name's 60.
    back->setSortingOrder(40);
    auto fillObject = GameObject::make("Fill");
    auto* fill = fillObject->addComponent<Engine::SpriteRenderer>();
    fill->setSprite("white");
    fill->setSize({kWidth - 2 * kPadding, height - 2 * kPadding});
    fill->setColor(fillColor);
    fill->setSortingOrder(41);
    auto* b = made->addComponent<ProgressBarNonCanvasSliced>();
    b->background = Engine::Ref<Engine::SpriteRenderer>(back);
    b->fill = Engine::Ref<Engine::SpriteRenderer>(fill);
    // The same two constants that sized the sprites above, so that the bar reckons with the real
    // width of its frame. Change them together.
    b->width = kWidth;
    b->fillWidthPadding = kPadding;
    b->keepLeftEdge = true;
    // attach takes the ownership and leaves `made` empty, so the fill has to be hung on the
    // returned pointer. The component pointers taken earlier stay good, because the object itself
    // does not move.
    GameObject* o = GameObject::attach(std::move(made), parent->transform());
    GameObject::attach(std::move(fillObject), o->transform());
    b->setValue(1.f);
    return b;
}

// The HP bar (green for heroes, red for enemies) over the skill-charge bar, above the figure.
std::unique_ptr<GameObject> fighterBars(const char* tag) {
    auto root = GameObject::make("ProgressBar");
    // Taking each bar as centred on its object, the HP bar covers heights 2.09 to 2.21 above the
    // fighter's origin and the charge bar, 0.11 lower, covers 2.00 to 2.08. That leaves a gap of
    // 0.01 between them.
    root->transform()->setLocalPosition({0, 2.15f, 0});
    auto* bars = root->addComponent<ProgressBarContainer>();
    // Wrapping the tag in std::string compares the text and not the addresses of two literals.
    const bool hero = std::string(tag) == FighterTags::kHero;
    bars->hpBar = Engine::Ref<ProgressBarNonCanvasSliced>(
        bar(root.get(), "HpBar", 0.f, 0.12f, hero ? Engine::Color::rgba8(90, 210, 90) : Engine::Color::rgba8(225, 70, 60)));
    bars->cdBar = Engine::Ref<ProgressBarNonCanvasSliced>(bar(root.get(), "CdBar", -0.11f, 0.08f, Engine::Color::rgba8(90, 170, 255)));
    // bar() leaves each bar full; the skill charge has to start empty.
    bars->cdBar->setValue(0.f);
    return root;
}

// The fighter's strike clip by its data's name; a name without a sound file plays a tone.
SoundBuilderRef hitSound(const std::string& clip) {
    // Each call makes a new builder, so two fighters with the same clip name do not share one and
    // can be changed separately.
    auto builder = std::make_shared<SoundBuilder>();
    builder->clip = Engine::AudioClip::load(clip);
    return builder;
}

// Builds the tree shared by heroes and enemies. Fighter can be any component class with the
// members assigned below (spineAnimation, soundHitNormal, attackRangeCollider, centerPoint,
// effectBehaviourContainer, progressBar). The parts are made as loose objects first, referenced
// while their unique_ptr still holds them, and attached to the root at the end.
template <typename Fighter>
std::unique_ptr<GameObject> buildFighter(const std::string& name, const std::string& skeletonName, const char* tag,
                                         float bodyRadius, ElementType element, const std::string& displayName,
                                         const std::string& picture, const std::string& hitClip) {
    auto root = GameObject::make(name);
    root->setTag(tag);
    auto* body = root->addComponent<Engine::CircleCollider2D>();
    body->setTrigger(true);
    body->setRadius(bodyRadius);
    // Around the figure's middle, where bullets and skills aim (the centre point).
    body->setOffset({0, 0.5f});
    // Skeleton, model and fighter share the root object. The model is added before the fighter
    // because the fighter's reference to it is set right after.
    auto* skeleton = root->addComponent<Engine::SkeletonAnimation>();
    skeleton->setSkeleton(skeletonName);
    skeleton->picture = picture;
    auto* model = root->addComponent<CharacterSpineModel>();
    auto* fighter = root->addComponent<Fighter>();
    fighter->spineAnimation = Engine::Ref<CharacterSpineModel>(model);
    fighter->soundHitNormal = hitSound(hitClip);

    // The range circle sits on a child of its own, so its overlaps reach this listener apart from
    // those of the body circle on the root. It starts with radius 1, against 0.3 or 0.6 for the
    // bodies.
    auto sensorObject = GameObject::make("AttackRange");
    auto* sensor = sensorObject->addComponent<Engine::CircleCollider2D>();
    sensor->setTrigger(true);
    sensor->setRadius(1.f);
    fighter->attackRangeCollider = Engine::Ref<ColliderTrigger2DListener>(sensorObject->addComponent<ColliderTrigger2DListener>());
    auto center = GameObject::make("CenterPoint");
    // The same height as the body collider's offset; if one changes, the other has to follow, or
    // shots aim beside the circle they should hit.
    center->transform()->setLocalPosition({0, 0.5f, 0});
    fighter->centerPoint = Engine::Ref<Engine::Transform>(center->transform());
    auto effects = GameObject::make("Effects");
    effects->transform()->setLocalPosition({0, 0.5f, 0});
    fighter->effectBehaviourContainer = Engine::Ref<Engine::Transform>(effects->transform());
    // Any tag other than the hero tag puts the fighter on the enemy layer. The layer is set on the
    // root and the three parts listed; the bars and the name are not among them.
    const int layer = std::string(tag) == FighterTags::kHero ? FighterTags::heroLayer() : FighterTags::enemyLayer();
    for (GameObject* part : {root.get(), sensorObject.get(), center.get(), effects.get()}) part->setLayer(layer);
    auto label = nameLabel(displayName, element);
    auto bars = fighterBars(tag);
    // The reference is taken here because the std::move below leaves `bars` null.
    fighter->progressBar = Engine::Ref<ProgressBarContainer>(bars->getComponent<ProgressBarContainer>());
    GameObject* r = root.get();
    GameObject::attach(std::move(bars), r->transform());
    GameObject::attach(std::move(label), r->transform());
    GameObject::attach(std::move(sensorObject), r->transform());
    GameObject::attach(std::move(center), r->transform());
    GameObject::attach(std::move(effects), r->transform());
    return root;
}

// The muzzle of a shooter, ahead of its centre.
template <typename Shooter> std::unique_ptr<GameObject> withMuzzle(std::unique_ptr<GameObject> root, float ahead) {
    auto muzzle = GameObject::make("SpawnPoint");
    // Slightly above the centre point, 0.6 against 0.5, and `ahead` units along positive x.
    muzzle->transform()->setLocalPosition({ahead, 0.6f, 0});
    // Shooter has to be the class the root was built with, since the component found is used at
    // once.
    root->getComponent<Shooter>()->spawnPoint = Engine::Ref<Engine::Transform>(muzzle->transform());
    GameObject::attach(std::move(muzzle), root->transform());
    return root;
}

// The values of one hero on their way from buildHero to buildFighter. `skeleton` also becomes the
// name of the root object.
struct HeroLook {
    std::string skeleton;
    ElementType element;
    std::string title;
    std::string picture;
    std::string hitClip;
};

template <typename Fighter> std::unique_ptr<GameObject> hero(const HeroLook& l) {
    auto root = buildFighter<Fighter>(l.skeleton, l.skeleton, FighterTags::kHero, 0.3f, l.element, l.title, l.picture, l.hitClip);
    if constexpr (std::is_base_of_v<HeroRanged, Fighter>) return withMuzzle<Fighter>(std::move(root), 0.4f);
    else return root;
}

// Heroes 1 to 14 carry their skill class; the others are plain fighters by range.
std::unique_ptr<GameObject> buildHero(int id, ElementType element, const std::string& title, const std::string& picture,
                                      const std::string& hitClip) {
    // Holds the whole look, not just the skeleton: id 7 gives the name "Hero7" for both the object
    // and its skeleton.
    const HeroLook skeleton{"Hero" + std::to_string(id), element, title, picture, hitClip};
    // Turns the run-time id into a compile-time class. A new hero with a skill class needs a case
    // here; without one it falls to the default and becomes a plain ranged or melee fighter.
    switch (id) {
    case 1: return hero<HeroKingmane>(skeleton);
    case 2: return hero<HeroShiori>(skeleton);
    case 3: return hero<HeroRobin>(skeleton);
    case 4: return hero<HeroLucia>(skeleton);
    case 5: return hero<HeroHelevan>(skeleton);
    case 6: return hero<HeroJorvik>(skeleton);
    case 7: return hero<HeroChocota>(skeleton);
    case 8: return hero<HeroFreka>(skeleton);
    case 9: return hero<HeroZappy>(skeleton);
    case 10: return hero<HeroMeowpid>(skeleton);
    case 11: return hero<HeroFaye>(skeleton);
    case 12: return hero<HeroValen>(skeleton);
    case 13: return hero<HeroAmira>(skeleton);
    case 14: return hero<HeroGrillbear>(skeleton);
    default: return isRangedHero(id) ? hero<HeroRanged>(skeleton) : hero<HeroBattleToon>(skeleton);
    }
}

} // namespace

void registerFighterTemplates() {
    static bool registered = false; // the catalogue takes each name once per process
    if (registered) return;
    registered = true;
    const PersistenceAsset& registry = PersistenceAsset::instance();
    for (const HeroAsset& h : registry.listHero) {
        // The fields are copied into locals and captured by value, so the lambda holds no
        // reference to the registry entry when it is run later.
        const int id = h.id;
        const ElementType element = h.elemental;
        const std::string title = h.displayName;
        const std::string picture = h.preview;
        // A hero without a clip of its own falls back to "hit_hero"; enemies below fall back to
        // "hit_enemy" in the same way.
        const std::string hitClip = h.soundHitNormal.empty() ? "hit_hero" : h.soundHitNormal;
        Engine::Templates::registerTemplate(AssetLoader::pathHeroPrefab(id), [id, element, title, picture, hitClip] {
            return buildHero(id, element, title, picture, hitClip);
        });
    }
    for (const EnemyAsset& enemy : registry.listEnemy) {
        const int id = enemy.id;
        const ElementType element = enemy.elemental;
        const std::string title = enemy.displayName;
        const std::string picture = enemy.preview;
        const std::string hitClip = enemy.soundHitNormal.empty() ? "hit_enemy" : enemy.soundHitNormal;
        Engine::Templates::registerTemplate(AssetLoader::pathPrefabEnemy(id), [id, element, title, picture, hitClip] {
            const std::string skeleton = "Enemy" + std::to_string(id);
            if (isRangedEnemy(id))
                return withMuzzle<EnemyRanged>(
                    buildFighter<EnemyRanged>(skeleton, skeleton, FighterTags::kEnemy, 0.3f, element, title, picture, hitClip),
                    0.4f);
            // Reached by enemies that are not ranged. Ids above 1000 get the wide body: 1000 still
            // has radius 0.3, 1001 has 0.6.
            return buildFighter<Enemy>(skeleton, skeleton, FighterTags::kEnemy, id > 1000 ? 0.6f : 0.3f, element, title,
                                      picture, hitClip);
        });
    }
    // Behind the same guard as the fighters, so repeated calls of this function do not reach it
    // again.
    registerProjectileTemplates();
}

} // namespace Keldo
