#pragma once
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

class ILvSelectPlayMode;

// Chooses what to play: the campaign's stages or the dungeons. A mode's card closes this popup
// and opens the stage selection on that mode's tab.
class PopupSelectPlayMode : public Popup {
public:
    KELDO_POPUP_CLASS(PopupSelectPlayMode)
    PopupSelectPlayMode() = default;

    std::vector<Engine::Ref<ILvSelectPlayMode>> listPlayMode;

    void onStart() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupSelectPlayMode(const PopupSelectPlayMode&) = default;

private:
    void choose(int tab);
};

class CanvasGlobal;
void showPopupSelectStage(CanvasGlobal& canvas);

} // namespace Keldo
