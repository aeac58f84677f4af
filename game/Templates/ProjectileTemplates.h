#pragma once

namespace Keldo {

// The projectile templates of the heroes' and ranged enemies' data, under the pooler's paths
// (kind/side/owner id/id): each hero's skill explosions and skill bullets, the basic bullets of
// the ranged heroes and enemies. A body trigger, a picture tinted by the owner's element and,
// for explosions, a particle burst on the game clock.
void registerProjectileTemplates();

// Heroes and enemies that shoot basic bullets (their templates carry HeroRanged/EnemyRanged).
bool isRangedHero(int heroId);
bool isRangedEnemy(int enemyId);

} // namespace Keldo
