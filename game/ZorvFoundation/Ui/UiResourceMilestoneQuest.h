#pragma once
#include "ZorvFoundation/Ui/UiResourceVisual.h"

namespace Keldo {

// Shows the claimed daily quest stars, not the milestone quest counter.
class UiResourceMilestoneQuest : public UiResourceVisual<UiResourceMilestoneQuest> {
public:
    KELDO_CLONEABLE(UiResourceMilestoneQuest)
    UiResourceMilestoneQuest() = default;

    int64_t getValue() const override;
};

} // namespace Keldo
