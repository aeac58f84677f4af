#include "Templates/FighterTemplates.h"

#include <cctype>

#include "AssetData/EnemyAsset.h"
#include "AssetData/HeroAsset.h"
#include "AssetData/PersistenceAsset.h"
#include "Game/Core/CharacterSpineModel.h"
#include "Game/Core/ColliderTrigger2DListener.h"
#include "Game/Core/Enemys/Enemy.h"
#include "Game/Core/FighterTags.h"
#include "Game/Core/Heroes/HeroBattleToon.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/PlaceholderArt.h"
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
    std::string word(enumName(element));
    for (char& c : word) c = char(std::tolower(static_cast<unsigned char>(c)));
    text->setColor(element == ElementType::None ? Engine::Color::white() : Engine::PlaceholderArt::picture(word).fill);
    return label;
}

template <typename Fighter>
std::unique_ptr<GameObject> buildFighter(const std::string& name, const std::string& skeletonName, const char* tag,
                                         float bodyRadius, ElementType element, const std::string& displayName) {
    auto root = GameObject::make(name);
    root->setTag(tag);
    auto* body = root->addComponent<Engine::CircleCollider2D>();
    body->setTrigger(true);
    body->setRadius(bodyRadius);
    auto* skeleton = root->addComponent<Engine::SkeletonAnimation>();
    skeleton->setSkeleton(skeletonName);
    auto* model = root->addComponent<CharacterSpineModel>();
    auto* fighter = root->addComponent<Fighter>();
    fighter->spineAnimation = Engine::Ref<CharacterSpineModel>(model);

    auto sensorObject = GameObject::make("AttackRange");
    auto* sensor = sensorObject->addComponent<Engine::CircleCollider2D>();
    sensor->setTrigger(true);
    sensor->setRadius(1.f);
    fighter->attackRangeCollider = Engine::Ref<ColliderTrigger2DListener>(sensorObject->addComponent<ColliderTrigger2DListener>());
    auto center = GameObject::make("CenterPoint");
    center->transform()->setLocalPosition({0, 0.5f, 0});
    fighter->centerPoint = Engine::Ref<Engine::Transform>(center->transform());
    auto effects = GameObject::make("Effects");
    effects->transform()->setLocalPosition({0, 0.5f, 0});
    fighter->effectBehaviourContainer = Engine::Ref<Engine::Transform>(effects->transform());
    const int layer = std::string(tag) == FighterTags::kHero ? FighterTags::heroLayer() : FighterTags::enemyLayer();
    for (GameObject* part : {root.get(), sensorObject.get(), center.get(), effects.get()}) part->setLayer(layer);
    auto label = nameLabel(displayName, element);
    GameObject* r = root.get();
    GameObject::attach(std::move(label), r->transform());
    GameObject::attach(std::move(sensorObject), r->transform());
    GameObject::attach(std::move(center), r->transform());
    GameObject::attach(std::move(effects), r->transform());
    return root;
}

bool isRanged(const HeroAsset& hero) {
    const BuffValue* range = hero.mapBaseStat.find(StatType::AtkRange);
    return range && range->value >= 2.f;
}

} // namespace

void registerFighterTemplates() {
    const PersistenceAsset& registry = PersistenceAsset::instance();
    for (const HeroAsset& hero : registry.listHero) {
        const int id = hero.id;
        const bool ranged = isRanged(hero);
        const ElementType element = hero.elemental;
        const std::string title = hero.displayName;
        Engine::Templates::registerTemplate(AssetLoader::pathHeroPrefab(id), [id, ranged, element, title] {
            const std::string skeleton = "Hero" + std::to_string(id);
            return ranged ? buildFighter<HeroRanged>(skeleton, skeleton, FighterTags::kHero, 0.3f, element, title)
                          : buildFighter<HeroBattleToon>(skeleton, skeleton, FighterTags::kHero, 0.3f, element, title);
        });
    }
    for (const EnemyAsset& enemy : registry.listEnemy) {
        const int id = enemy.id;
        const ElementType element = enemy.elemental;
        const std::string title = enemy.displayName;
        Engine::Templates::registerTemplate(AssetLoader::pathPrefabEnemy(id), [id, element, title] {
            const std::string skeleton = "Enemy" + std::to_string(id);
            return buildFighter<Enemy>(skeleton, skeleton, FighterTags::kEnemy, id > 1000 ? 0.6f : 0.3f, element, title);
        });
    }
}

} // namespace Keldo
