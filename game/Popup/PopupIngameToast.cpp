#include "Popup/PopupIngameToast.h"

#include <utility>

#include "engine/ui/Text.h"

namespace Keldo {

void PopupIngameToast::setData(std::string message_) {
    message = std::move(message_);
    if (Engine::Text* label = textContent.get()) label->setText(message);
}

void PopupIngameToast::remapReferences(const Engine::CloneMap& map) { textContent = map.map(textContent); }

} // namespace Keldo
