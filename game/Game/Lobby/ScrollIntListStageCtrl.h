#pragma once
#include "Game/Lobby/ItemStageInfo.h"
#include "Game/Lobby/ScrollIntCtrl.h"

namespace Keldo {

// The stage carousel: cards from 0.9 one card away to 1.1 in the centre.
class ScrollIntListStageCtrl : public ScrollIntCtrl<ItemStageInfo> {
public:
    KELDO_CLONEABLE(ScrollIntListStageCtrl)
    ScrollIntListStageCtrl() = default;

    void onCreate() override {
        SetScale(0.9f, 1.1f);
        ScrollIntCtrl<ItemStageInfo>::onCreate();
    }

protected:
    ScrollIntListStageCtrl(const ScrollIntListStageCtrl&) = default;
};

} // namespace Keldo
