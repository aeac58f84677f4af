/*
 * Works out whether a node's alarm dot shows, by refreshing its sub-nodes depth first and then the
 * NotificationSource on its own object, if there is one. One positive answer is enough. A disabled
 * source mutes the whole branch: the sub-nodes are not refreshed and the flag ends up false.
 */
#include "ZorvFoundation/Ui/NotificationNode.h"

#include "ZorvFoundation/Ui/NotificationSource.h"
#include "ZorvFoundation/Utility/BehaviourExtensions.h"

namespace Keldo {

void NotificationNode::refreshNotification() {
    bool flag = false;
    NotificationSource* source = BehaviourExtensions::GetInterface<NotificationSource>(gameObject());
    // Without a source the node still gathers its sub-nodes' flags.
    const bool enabled = !source || source->isNotificationEnabled();
    if (enabled) {
        // A copy: a sub-node's refresh may add nodes to this list.
        const auto subNodes = listSubNode;
        for (const auto& ref : subNodes) {
            if (NotificationNode* node = ref.get()) {
                // Refreshed before its flag is read, and even when flag is already true, so each
                // sub-node's own dot is brought up to date.
                node->refreshNotification();
                flag = flag || node->hasNotification();
            }
        }
    }
    if (source && enabled) {
        source->refreshNotification();
        flag = flag || source->hasNotification();
    }
    notificationFlag_ = flag;
    if (Engine::GameObject* dot = iconAlarm.get()) dot->setActive(flag);
}

void NotificationNode::remapReferences(const Engine::CloneMap& map) {
    iconAlarm = map.map(iconAlarm);
    for (auto& node : listSubNode) node = map.map(node);
}

} // namespace Keldo
