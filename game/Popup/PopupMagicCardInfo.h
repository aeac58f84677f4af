#pragma once
#include "Game/Core/RMagicCard.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Image;
class Text;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {

class RHero;

// A held magic card: its cell, its element condition and the run's heroes it works on (all of
// them, or those of the card's element). Changes nothing in the run.
class PopupMagicCardInfo : public Popup {
public:
    KELDO_POPUP_CLASS(PopupMagicCardInfo)
    PopupMagicCardInfo() = default;

    static constexpr const char* kTargetRowTemplate = "Ui/MagicCardTargetRow";

    Engine::Ref<Engine::Transform> layoutMagicCard, layoutCondition, layoutTarget, textNoCondition, textNoTarget, condition;
    Engine::Ref<Engine::Image> iconCondition;

    void setData(RMagicCard* cardStarHolder_);
    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }

    RMagicCard* cardStarHolder = nullptr;
    int targetCount() const { return targetCount_; }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupMagicCardInfo(const PopupMagicCardInfo&) = default;

private:
    int targetCount_ = 0;
};

class CanvasGlobal;
Popup* showPopupMagicCardInfo(CanvasGlobal& canvas, RMagicCard* cardStarHolder);

} // namespace Keldo
