/*
 * Finds a slider, its label and its fill picture on creation, then forwards value, text, colour
 * and sprite to them. Calls for a part that was not found do nothing.
 */
#include "ZorvFoundation/Ui/SliderText.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Keldo {

void SliderText::onCreate() {
    // References already assigned are kept. The slider is settled first because the fill picture
    // is looked up through it.
    if (!slider.assigned()) slider = getComponent<Engine::Slider>();
    if (!textProgress.assigned()) textProgress = getComponentInChildren<Engine::Text>(true);
    if (!imageFill.assigned() && slider && slider->fillRect())
        imageFill = slider->fillRect()->gameObject()->getComponentInChildren<Engine::Image>(true);
}

void SliderText::remapReferences(const Engine::CloneMap& map) {
    slider = map.map(slider);
    textProgress = map.map(textProgress);
    imageFill = map.map(imageFill);
}

// Reads 0 without a slider, which a caller cannot tell from a slider at 0.
float SliderText::value() const { return slider ? slider->value() : 0.f; }

void SliderText::setValue(float value) {
    if (slider) slider->setValue(value);
}

void SliderText::setText(const std::string& text) {
    if (textProgress) textProgress->setText(text);
}

void SliderText::setFillColor(Engine::Color color) {
    if (imageFill) imageFill->setColor(color);
}

void SliderText::setImageFill(const std::string& sprite) {
    if (imageFill) imageFill->setSprite(sprite);
}

} // namespace Keldo
