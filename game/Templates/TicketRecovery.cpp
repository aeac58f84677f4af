#include "Templates/TicketRecovery.h"

#include "ZorvFoundation/Ui/MetaRecoverDungeonTickets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Keldo {

void addDungeonTicketRecovery(Engine::Scene& scene) {
    auto object = Engine::GameObject::make("DungeonTicketRecovery");
    object->addComponent<MetaRecoverDiamondDungeonTicket>()->isPersistence = true;
    object->addComponent<MetaRecoverGoldDungeonTicket>()->isPersistence = true;
    object->addComponent<MetaRecoverEternalDungeonTicket>()->isPersistence = true;
    scene.addRoot(std::move(object));
}

} // namespace Keldo
