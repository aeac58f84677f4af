#pragma once
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo {

// An icon with a label. Unset parts are wired to its own picture and its first child label.
class ImageText : public Engine::Component {
public:
    KELDO_CLONEABLE(ImageText)
    ImageText() = default;

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> textContent;

    void onCreate() override;
    // With a content-size fitter on the object, its layout is rebuilt at once.
    void setText(const std::string& content);
    void setSprite(const std::string& sprite);
    // Picture and label alike.
    void setColor(Engine::Color color);

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ImageText(const ImageText&) = default;
};

} // namespace Keldo
