#pragma once
#include <string>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo::Engine {
class Text;
}

namespace Keldo {

// A loading notice with a text. The back key does nothing; only its opener closes it.
class PopupLoading : public Popup {
public:
    KELDO_POPUP_CLASS(PopupLoading)
    PopupLoading() = default;

    void setText(std::string text_);
    bool onBackPress() override { return false; }

    std::string text{};
    Engine::Ref<Engine::Text> textContent;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupLoading(const PopupLoading&) = default;
};

class CanvasGlobal;
Popup* showPopupLoading(CanvasGlobal& canvas, const std::string& loadingText);

} // namespace Keldo
