#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo {

// A node of the lobby's red-dot tree: its dot shows when the NotificationSource on its own
// object, or any sub-node, has something new. A disabled source silences its whole subtree
// (its sub-nodes are not even refreshed and keep their last dots).
class NotificationNode : public Engine::Component {
public:
    KELDO_CLONEABLE(NotificationNode)
    NotificationNode() = default;

    Engine::Ref<Engine::GameObject> iconAlarm;
    std::vector<Engine::Ref<NotificationNode>> listSubNode;

    void refreshNotification();
    bool hasNotification() const { return notificationFlag_; }
    // No duplicate check.
    void addSubNode(NotificationNode* node) { listSubNode.emplace_back(node); }
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    NotificationNode(const NotificationNode&) = default;

private:
    bool notificationFlag_ = false;
};

} // namespace Keldo
