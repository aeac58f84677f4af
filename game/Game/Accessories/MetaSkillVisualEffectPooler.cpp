#include "Game/Accessories/MetaSkillVisualEffectPooler.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Keldo {

Engine::GameObject* MetaSkillVisualEffectPooler::get(const std::string& kindName, Engine::Transform* parent) {
    std::erase_if(pool_, [](const Engine::Ref<Engine::GameObject>& r) { return !r || r->isDestroyed(); });
    for (const auto& r : pool_) {
        Engine::GameObject* fx = r.get();
        if (fx->name() == kindName && !fx->activeSelf()) {
            fx->setParent(parent ? parent->gameObject() : nullptr, false);
            return fx;
        }
    }
    auto made = Engine::GameObject::make(kindName);
    made->setActive(false);
    Engine::GameObject* fx = Engine::GameObject::attach(std::move(made), parent);
    pool_.emplace_back(fx);
    return fx;
}

} // namespace Keldo
