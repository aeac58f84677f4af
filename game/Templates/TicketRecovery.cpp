/*
 * Builds one root object per group of recovery components and adds it to the scene, with
 * isPersistence set on each component before the object goes in.
 */
#include "Templates/TicketRecovery.h"

#include "Game/Lobby/FreeAdTicketMeta.h"
#include "Meta/StaminaRecoverMeta.h"
#include "ZorvFoundation/Ui/MetaRecoverDungeonTickets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Keldo {

void addDungeonTicketRecovery(Engine::Scene& scene) {
    auto object = Engine::GameObject::make("DungeonTicketRecovery");
    object->addComponent<MetaRecoverDiamondDungeonTicket>()->isPersistence = true;
    object->addComponent<MetaRecoverGoldDungeonTicket>()->isPersistence = true;
    object->addComponent<MetaRecoverEternalDungeonTicket>()->isPersistence = true;
    // All components have to be attached before this call, because std::move hands the object over
    // and the local handle is not to be used afterwards.
    scene.addRoot(std::move(object));
}

void addResourceRecovery(Engine::Scene& scene) {
    auto object = Engine::GameObject::make("ResourceRecovery");
    object->addComponent<StaminaRecoverMeta>()->isPersistence = true;
    object->addComponent<MetaRecoverRaidTicket>()->isPersistence = true;
    object->addComponent<FreeAdTicketMeta>()->isPersistence = true;
    scene.addRoot(std::move(object));
}

} // namespace Keldo
