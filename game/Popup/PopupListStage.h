#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo::Engine {
class Text;
class Transform;
class RectTransform;
} // namespace Keldo::Engine

namespace Keldo {

class ItemNode;
class ItemStageInfo;
class ScrollIntListStageCtrl;

// The stage list: a snapping carousel of the six stages. A locked stage shows what unlocks it
// and can never be selected; a reached stage other than the current one offers Select, which
// makes it the current stage. Destroyed whenever it hides.
class PopupListStage : public PopupSingleton<PopupListStage> {
public:
    KELDO_POPUP_CLASS(PopupListStage)
    PopupListStage() = default;

    static constexpr const char* kTitleFormat = "Stage {0}";
    static constexpr const char* kLockedFormat = "Clear stage {0} to unlock";

    Engine::Ref<Engine::Transform> groupTitle;
    Engine::Ref<ItemNode> nodeSelect, nodeUnlock;
    Engine::Ref<Engine::RectTransform> scrollChild;
    Engine::Ref<ScrollIntListStageCtrl> scrollRect;
    Engine::Ref<Engine::Text> textLocked, textTitle;
    Engine::Ref<ItemStageInfo> cardTemplate;
    int stageCount = 6;
    int reachedStageIndex = 0;
    int selectedIndex = 0;

    void onStart() override;
    void onScrollEnd(int index);
    void onClickButtonSelect();
    void onClickButtonPrev();
    void onClickButtonNext();
    void onPopupAction(PopupAction action) override;
    void finishHide() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupListStage(const PopupListStage&) = default;
};

class CanvasGlobal;
Popup* showPopupListStage(CanvasGlobal& canvas);

} // namespace Keldo
