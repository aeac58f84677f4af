/*
 * Passes text, sprite and colour on to an icon and a label, skipping whichever is missing. Parts
 * set beforehand are kept at creation.
 */
#include "ZorvFoundation/Ui/ImageText.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Keldo {

void ImageText::onCreate() {
    if (!icon.assigned()) icon = getComponent<Engine::Image>();
    // The true argument lets a label on an inactive child be found too.
    if (!textContent.assigned()) textContent = getComponentInChildren<Engine::Text>(true);
}

void ImageText::remapReferences(const Engine::CloneMap& map) {
    icon = map.map(icon);
    textContent = map.map(textContent);
}

void ImageText::setText(const std::string& content) {
    if (textContent) textContent->setText(content);
    // Rebuilding here lets a caller read the fitted size straight after setting the text.
    if (getComponent<Engine::ContentSizeFitter>())
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) Engine::layoutNow(rect);
}

void ImageText::setSprite(const std::string& sprite) {
    if (icon) icon->setSprite(sprite);
}

void ImageText::setColor(Engine::Color color) {
    if (icon) icon->setColor(color);
    if (textContent) textContent->setColor(color);
}

} // namespace Keldo
