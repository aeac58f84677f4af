#pragma once
#include "ZorvFoundation/Ui/NotificationSource.h"
#include "ZorvFoundation/Ui/UiResource.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

// The stored free-advert tickets; a tap opens their popup. As a red-dot source it has something
// new while a ticket can be had: the advert allowance at exactly one, the half-hour allowance
// after 30 minutes online today, or the diamond allowance at exactly one.
class UiResourceFreeAdTicket : public UiResource<UiResourceFreeAdTicket>, public NotificationSource {
public:
    KELDO_CLONEABLE(UiResourceFreeAdTicket)
    UiResourceFreeAdTicket() = default;

    static constexpr int kOnlineSecondsForHalfHourTicket = 1800;

    Engine::Ref<Engine::GameObject> redNotice;

    int64_t getValue() const override;
    void onClick() override;
    void setRedNoticeActive(bool isActive);

    bool isNotificationEnabled() const override { return true; }
    void refreshNotification() override {}
    bool hasNotification() const override;

    void remapReferences(const Engine::CloneMap& map) override {
        UiResource<UiResourceFreeAdTicket>::remapReferences(map);
        redNotice = map.map(redNotice);
    }

protected:
    UiResourceFreeAdTicket(const UiResourceFreeAdTicket&) = default;
};

} // namespace Keldo
