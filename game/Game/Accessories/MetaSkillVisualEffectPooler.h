#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Keldo {

namespace Engine {
class GameObject;
class Transform;
}

// The pooled marker effects of status kinds, one object named after its kind, showing a badge of
// the kind's colour and its word ("Poisoned", "Burning", "Stunned"...) above the fighter it is
// put on. An inactive pooled object is free for reuse; a destroyed one drops out of the pool.
class MetaSkillVisualEffectPooler {
public:
    // An inactive pooled object of that name moved under `parent`, or a new one; returned
    // inactive, so the caller decides when it shows.
    static Engine::GameObject* get(const std::string& kindName, Engine::Transform* parent);
    static void clear() { pool_.clear(); }
    // The markers shown on one fighter side by side, so that none covers another; only a lone
    // marker carries its word, several are read by their pictures.
    static void layOut(const std::vector<Engine::GameObject*>& markers);

private:
    static inline std::vector<Engine::Ref<Engine::GameObject>> pool_;
};

} // namespace Keldo
