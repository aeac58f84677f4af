#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

class CanvasGlobal;
class UiButtonTab;

// The stage and dungeon selection: a stages tab, a dungeons tab (one card a dungeon) and a
// multiplayer tab. Its panels close it when a stage or a dungeon is entered; a raid keeps it open.
class PopupSelectStageV2 : public PopupSingleton<PopupSelectStageV2> {
public:
    KELDO_POPUP_CLASS(PopupSelectStageV2)
    PopupSelectStageV2() = default;

    Engine::Ref<UiButtonTab> uiTab;
    Engine::Ref<Engine::GameObject> panelSelectStage, panelSelectDungeon, panelSelectMultiplayer, hudStage, hudDungeon;

    // The tab shown at its first frame; the opener sets it.
    int startTab = 0;

    void onStart() override;
    void showTab();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupSelectStageV2(const PopupSelectStageV2&) = default;

private:
    bool started_ = false;
    friend void showPopupSelectStageV2(CanvasGlobal&, int);
};

class CanvasGlobal;
// Tab 0 the stages, 1 the dungeons, 2 multiplayer; an open popup turns to that tab.
void showPopupSelectStageV2(CanvasGlobal& canvas, int tab = 0);

} // namespace Keldo
