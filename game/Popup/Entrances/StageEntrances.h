/*
 * Ties two lobby buttons to their popups: each class only names the popup type for
 * MetaPopupEntrance and makes itself cloneable, adding no state, no red-dot rule and no change to
 * how the popup is opened.
 */
#pragma once
#include "Popup/PopupSelectPlayMode.h"
#include "Popup/PopupSelectStageV2.h"
#include "ZorvFoundation/Ui/MetaPopupEntrance.h"

namespace Keldo {

// The lobby's stage and dungeon selection button.
class UiButtonSelectStage : public MetaPopupEntrance<PopupSelectStageV2> {
public:
    KELDO_CLONEABLE(UiButtonSelectStage)
    UiButtonSelectStage() = default;

protected:
    UiButtonSelectStage(const UiButtonSelectStage&) = default;
};

// The lobby's play-mode button.
class UiButtonSelectPlayMode : public MetaPopupEntrance<PopupSelectPlayMode> {
public:
    KELDO_CLONEABLE(UiButtonSelectPlayMode)
    UiButtonSelectPlayMode() = default;

protected:
    UiButtonSelectPlayMode(const UiButtonSelectPlayMode&) = default;
};

} // namespace Keldo
