/*
 * Turns the hero and enemy lists of PersistenceAsset into builders in the template catalogue, one
 * per projectile path. The lists are walked once, and each stored closure owns copies of its path
 * keys and element word, so it can still build after the loops have ended. Building starts in
 * projectile(), which makes the body, the component and the picture; explosion() then adds the hit
 * settings and the burst. The registry must therefore be filled before registration, as owners
 * added later get no templates.
 */
#include "Templates/ProjectileTemplates.h"

#include <functional>
#include <string>

#include "AssetData/EnemyAsset.h"
#include "AssetData/HeroAsset.h"
#include "AssetData/PersistenceAsset.h"
#include "Game/Core/CharacterProjectileModel.h"
#include "Game/Core/CurveBullet.h"
#include "Game/Core/FighterTags.h"
#include "Game/Core/Heroes/SkillExplosionKinds.h"
#include "Game/Core/ProjectilePooler.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleStandIn.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"

namespace Keldo {

namespace {

using Engine::GameObject;

// Pictures sort at 40 and the burst at 41, which keeps an explosion's particles one step above its
// own picture.
constexpr int kEffectOrder = 40;

// The lower-case word becomes the tail of sprite names such as "bullet " or "burst orb " plus the
// element. The cast to unsigned char is needed because tolower is undefined for negative char
// values.
std::string elementWord(ElementType e) {
    std::string name(enumName(e));
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// A missing AtkRange reads as 0, which is below the threshold of 4 used further down, so an owner
// without the stat does not count as ranged by its stats.
float baseRange(const OrderedMap<StatType, BuffValue>& stats) {
    const BuffValue* range = stats.find(StatType::AtkRange);
    return range ? range->value : 0.f;
}

// Linear search that returns the first match, or null for an unknown id. The pointer refers into
// the registry's own list, so it must not be kept across changes to that list.
const HeroAsset* heroAsset(int id) {
    for (const HeroAsset& h : PersistenceAsset::instance().listHero)
        if (h.id == id) return &h;
    return nullptr;
}

const EnemyAsset* enemyAsset(int id) {
    for (const EnemyAsset& e : PersistenceAsset::instance().listEnemy)
        if (e.id == id) return &e;
    return nullptr;
}

// The picture is square: projectile() uses `size` for both sides, independently of the body's
// radius.
struct Look {
    std::string sprite;
    float size = 0.35f;
};

// A projectile root: the component, a trigger body of `radius` and the picture under `scaler`.
template <typename T> std::unique_ptr<GameObject> projectile(const std::string& name, float radius, const Look& look,
                                                             T** made) {
    auto root = GameObject::make(name);
    auto* body = root->addComponent<Engine::CircleCollider2D>();
    body->setTrigger(true);
    body->setRadius(radius);
    T* p = root->addComponent<T>();
    auto picture = GameObject::make("Picture");
    auto* sprite = picture->addComponent<Engine::SpriteRenderer>();
    sprite->setSprite(look.sprite);
    sprite->setSize({look.size, look.size});
    sprite->setSortingOrder(kEffectOrder);
    // The component scales the child picture and not the root, so the collider radius is
    // unaffected. The reference is taken before the attach, because the move leaves `picture`
    // empty.
    p->scaler = Engine::Ref<Engine::Transform>(picture->transform());
    GameObject::attach(std::move(picture), root->transform());
    *made = p;
    return root;
}

// The defaults describe a standing blast. Callers name only the fields that differ, and designated
// initialisers must follow declaration order, so reordering these fields breaks them.
struct ExplosionSetup {
    bool damages = true; // false: a visual only (no sensor)
    bool maxPenetration = true;
    bool flyStraight = false;
    bool explodeOnHit = false;
    StatusEffectType effect = StatusEffectType::None;
    float radius = 1.2f;
    float delay = 0.2f;
};

// flyStraight picks between two shapes. A standing blast draws its picture at the body's diameter,
// so radius 1.2 gives a picture of 2.4. A bullet ignores the radius and delay of the setup and
// uses a body of 0.3, a picture of 0.5 and no delay.
template <typename T> std::unique_ptr<GameObject> explosion(const std::string& name, const std::string& element,
                                                            const ExplosionSetup& s) {
    T* e = nullptr;
    const bool bullet = s.flyStraight;
    Look look{bullet ? "orb " + element : "burst orb " + element, bullet ? 0.5f : 2.f * s.radius};
    auto root = projectile<T>(name, bullet ? 0.3f : s.radius, look, &e);
    if (!bullet)
        // See-through, so the fighters inside still show.
        e->scaler->gameObject()->template getComponent<Engine::SpriteRenderer>()->setColor(Engine::Color::white().withAlpha(0.45f));
    auto* body = root->template getComponent<Engine::CircleCollider2D>();
    // Closed until the explosion's window opens it; a visual-only one never opens.
    body->setEnabled(false);
    if (s.damages) e->colliderTrigger = Engine::Ref<Engine::Collider2D>(body);
    e->maxPenetration = s.maxPenetration;
    e->flyStraight = s.flyStraight;
    e->explodeOnHit = s.explodeOnHit;
    // Derived from the effect, so the flag and the effect cannot disagree: None means off,
    // anything else on.
    e->activeEffect = s.effect != StatusEffectType::None;
    e->effectPassive = s.effect;
    e->collisionDelayOffset = bullet ? 0.f : s.delay;
    auto burst = GameObject::make("Burst");
    auto* fx = burst->addComponent<Engine::ParticleStandIn>();
    // The burst neither starts by itself nor loops; the component holds it through fxExplosion.
    // For a standing blast its start speed grows with the radius, for example 3 at radius 1.5.
    fx->setPlayOnAwake(false);
    fx->setLoop(false);
    fx->setDuration(0.3f);
    fx->setStartSpeed(bullet ? 0.5f : 2.f * s.radius);
    fx->setSortingOrder(kEffectOrder + 1);
    e->fxExplosion = Engine::Ref<Engine::ParticleStandIn>(fx);
    GameObject::attach(std::move(burst), root->transform());
    return root;
}

using Builder = std::function<std::unique_ptr<GameObject>(const std::string& name, const std::string& element)>;

// The setup is captured by value, so the returned builder does not depend on the caller's
// temporary. T selects the component class and must have the fields that explosion() fills in.
template <typename T> Builder area(ExplosionSetup s = {}) {
    return [s](const std::string& n, const std::string& el) { return explosion<T>(n, el, s); };
}
Builder visual() { return area<SkillExplosion>({.damages = false}); }
// With one argument the bullet gets maxPenetration false, the opposite of the default in
// ExplosionSetup.
Builder skillBullet(bool explodes, bool pierce = false) {
    return area<SkillExplosion>({.maxPenetration = pierce, .flyStraight = true, .explodeOnHit = explodes});
}

// Each hero's skill projectiles by id, as its skill class pulls them.
std::vector<std::pair<int, Builder>> heroSkillProjectiles(int heroId) {
    // The first number of each pair is the projectile id that ends up in the path. Ids need not
    // start at 0 or be consecutive: hero 6 has 1 and 2, hero 5 only 1.
    switch (heroId) {
    case 3: return {{0, skillBullet(true)}, {1, area<SkillExplosion>({.delay = 0.f})}};
    case 4: return {{0, area<SkillExplosion>({.radius = 1.f})}, {1, area<SkillExplosion>({.effect = StatusEffectType::Frozen})}};
    case 5: return {{1, visual()}};
    case 6: return {{1, skillBullet(true)}, {2, area<SkillJorvik>({.maxPenetration = false, .delay = 0.f})}};
    // Opens at once: it travels with the dashing hero.
    case 7: return {{1, area<SkillChocota>({.delay = 0.f})}};
    case 8: return {{0, skillBullet(true)}, {1, area<SkillExplosion>({.delay = 0.f})}};
    case 9:
        return {{0, skillBullet(true)},
                {1, area<SkillZappy>({.effect = StatusEffectType::Paralyze, .delay = 0.f})},
                {2, visual()}};
    case 10: return {{0, area<SkillExplosion>({.radius = 1.f})}, {1, area<SkillExplosion>({.effect = StatusEffectType::Stun})}};
    case 13: case 14: return {{1, visual()}};
    case 15: return {{1, area<SkillKaizen>({.effect = StatusEffectType::Bleed})}};
    case 16: return {{1, area<SkillMirko>()}};
    case 17: return {{1, area<SkillDmgInterval>({.radius = 1.5f, .delay = 0.1f})}};
    // A hero without a case of its own still gets one blast, under id 1.
    default: return {{1, area<SkillExplosion>({.radius = 1.5f})}};
    }
}

void registerPath(const std::vector<std::string>& keys, std::function<std::unique_ptr<GameObject>()> build) {
    Engine::Templates::registerTemplate(AssetLoader::pathPrefabProjectileModel(keys), std::move(build));
}

// A basic bullet has id 0. It cannot clash with a skill projectile of id 0, such as hero 3's,
// because the first key is "Projectile" here and "Explosion" there.
template <typename T> void registerBasicBullet(const char* side, int ownerId, const std::string& element) {
    const std::vector<std::string> keys{"Projectile", side, std::to_string(ownerId), "0"};
    registerPath(keys, [keys, element] {
        T* p = nullptr;
        return projectile<T>(AssetLoader::pathPrefabProjectileModel(keys), 0.2f, {"bullet " + element, 0.35f}, &p);
    });
}

bool arcs(Profession p) { return p == Profession::Striker; }

} // namespace

// The listed ids are fixed and ignore the stats. Any other id needs a hero entry with a base range
// of at least 4, and an unknown id gives false because the null check comes first.
bool isRangedHero(int heroId) {
    const HeroAsset* h = heroAsset(heroId);
    switch (heroId) {
    case 1: case 2: case 6: case 7: case 11: case 12: case 15: return false;
    case 3: case 4: case 5: case 8: case 9: case 10: case 13: case 14: case 16: return true;
    default: return h && baseRange(h->mapBaseStat) >= 4.f;
    }
}

// Ids above 100 are not ranged whatever their range stat says.
bool isRangedEnemy(int enemyId) {
    const EnemyAsset* e = enemyAsset(enemyId);
    return e && enemyId <= 100 && baseRange(e->mapBaseStat) >= 4.f;
}

void registerProjectileTemplates() {
    static bool registered = false; // the catalogue takes each name once per process
    if (registered) return;
    registered = true;
    const PersistenceAsset& registry = PersistenceAsset::instance();
    for (const HeroAsset& hero : registry.listHero) {
        const std::string element = elementWord(hero.elemental);
        const std::string owner = std::to_string(hero.id);
        // Skills are registered before the ranged check below, so melee heroes get theirs too. The
        // vector of pairs lives only as long as this loop, which is why the closure copies
        // `build`.
        for (auto& [id, build] : heroSkillProjectiles(hero.id)) {
            const std::vector<std::string> keys{"Explosion", FighterTags::kHero, owner, std::to_string(id)};
            registerPath(keys, [keys, element, build = build] { return build(AssetLoader::pathPrefabProjectileModel(keys), element); });
        }
        if (!isRangedHero(hero.id)) continue;
        if (arcs(hero.profession)) registerBasicBullet<CurveBullet>(FighterTags::kHero, hero.id, element);
        else registerBasicBullet<CharacterProjectileModel>(FighterTags::kHero, hero.id, element);
    }
    // Enemies get basic bullets only; no skill projectiles are registered for them.
    for (const EnemyAsset& enemy : registry.listEnemy) {
        if (!isRangedEnemy(enemy.id)) continue;
        const std::string element = elementWord(enemy.elemental);
        // The bone archer's arrows arc; the casters' bolts fly straight.
        if (enemy.id == 6) registerBasicBullet<CurveBullet>(FighterTags::kEnemy, enemy.id, element);
        else registerBasicBullet<CharacterProjectileModel>(FighterTags::kEnemy, enemy.id, element);
    }
}

} // namespace Keldo
