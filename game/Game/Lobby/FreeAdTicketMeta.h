#pragma once
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/time/Sequence.h"

namespace Keldo {

// Counts closed rewarded adverts towards the daily free-ticket claim, keeps today's online time
// and lights the free-ticket counter's red notice. Kept across scene loads, so time played in a
// run counts and a game quit from a run keeps it.
//
// The online time is recorded at the end of every frame, beside the stores' commit, and once
// more when the component goes (at quit): a game that is killed keeps all but its last second.
class FreeAdTicketMeta : public SingletonBehaviour<FreeAdTicketMeta>, public IEventListener<AdActionEvent> {
public:
    KELDO_CLONEABLE(FreeAdTicketMeta)
    FreeAdTicketMeta() = default;

    static constexpr float kNoticeInterval = 2.f;

    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    void onDestroy() override;
    void OnEvent(AdActionEvent record) override;

    static bool isNoticeDue();

protected:
    FreeAdTicketMeta(const FreeAdTicketMeta&) = default;

private:
    Engine::Sequence noticeLoop();
    int frameEndListener_ = -1;
};

} // namespace Keldo
