#include "Popup/PopupLoading.h"

#include <utility>

#include "engine/ui/Text.h"

namespace Keldo {

void PopupLoading::setText(std::string text_) {
    text = std::move(text_);
    if (Engine::Text* label = textContent.get()) label->setText(text);
}

void PopupLoading::remapReferences(const Engine::CloneMap& map) { textContent = map.map(textContent); }

} // namespace Keldo
