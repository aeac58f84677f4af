#pragma once

namespace Keldo {

// A feature that can have something new for the player (a lobby page, a shop item, a meta
// feature): the red-dot tree asks it.
class NotificationSource {
public:
    virtual ~NotificationSource() = default;
    virtual bool hasNotification() const = 0;
    virtual bool isNotificationEnabled() const = 0;
    virtual void refreshNotification() = 0;
};

} // namespace Keldo
