#pragma once
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AssetData/EnumNames.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Keldo {

class Character;
class CharacterProjectileModel;
class ObjectPooler;

#define KELDO_PROJECTILE_KIND_LIST(X) X(Projectile, 0) X(Explosion, 1)
// Basic bullets, and everything a skill makes (explosions and skill bullets).
KELDO_DATA_ENUM(ProjectileKind, KELDO_PROJECTILE_KIND_LIST)

// Hands out and takes back the fighters' projectiles, one object pool per kind: basic or skill,
// the owner's side ("hero"/"enemy"), the owner's asset id and the projectile id. A pool is made
// the first time its kind is asked for, from the template at kind/side/owner id/id, and kept
// for the scene's life. A pulled projectile comes back placed, switched on and flying (setData
// done); a given-back one is free again 0.5 s of scaled time later, so a pull in between gets
// another copy. A kind without a template logs its path once and pulls give null.
class ProjectilePooler : public SingletonBehaviour<ProjectilePooler> {
public:
    KELDO_CLONEABLE(ProjectilePooler)
    ProjectilePooler() = default;

    static constexpr float kReturnDelay = 0.5f;

    CharacterProjectileModel* pullBulletBasic(Character* character, Engine::Vec3 fromPos, Engine::Vec3 toPos);
    CharacterProjectileModel* pullBulletSkill(Character* character, int skillId, Engine::Vec3 fromPos,
                                              Engine::Vec3 toPos);
    // Starts at and is aimed at `targetPos`.
    CharacterProjectileModel* pullExplosion(Character* character, int skillId, Engine::Vec3 targetPos);
    void pushBullet(CharacterProjectileModel* projectileModel);

    static std::vector<std::string> buildPathKeys(ProjectileKind kind, int id, const Character* owner);
    // The map key of a kind: its four keys kept apart, so (owner 1, id 23) and (owner 12, id 3)
    // are two kinds.
    static std::string poolKey(const std::vector<std::string>& pathKeys);
    // Null when the kind has no template.
    ObjectPooler* getOrCreatePooler(const std::vector<std::string>& pathKeys);
    size_t poolCount() const { return mapPooler_.size(); }

protected:
    ProjectilePooler(const ProjectilePooler&) : SingletonBehaviour<ProjectilePooler>() {}

private:
    CharacterProjectileModel* pullPooled(ProjectileKind kind, int id, Character* owner, Engine::Vec3 fromPos,
                                         Engine::Vec3 toPos);

    struct KnownKind {
        ProjectileKind kind;
        bool hero;
        int ownerId, id;
        std::vector<std::string> pathKeys;
        std::string poolKey;
    };
    // The entry of that kind, side, owner id and id; made the first time it is asked for.
    const KnownKind& knownKind(ProjectileKind kind, int id, const Character* owner);

    std::map<std::string, Engine::Ref<ObjectPooler>> mapPooler_;
    std::deque<KnownKind> knownKinds_; // a deque: entries stay put while more are added
    std::set<std::string> reportedMissing_;
};

} // namespace Keldo
