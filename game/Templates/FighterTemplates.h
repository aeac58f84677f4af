#pragma once

namespace Keldo {

// The battle templates of every hero and enemy of the registry, by the paths the asset loader
// builds: a body trigger tagged with its side, the skeleton of data/skeletons/<Hero|Enemy><id>,
// the animation model, the attack-range sensor, the centre point and the effect container;
// shooters also carry their muzzle. The projectile templates are registered with them.
void registerFighterTemplates();

} // namespace Keldo
