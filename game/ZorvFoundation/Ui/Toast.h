#pragma once
#include "engine/scene/Component.h"

#include <string>

namespace Keldo {

// The single toast banner of the global canvas. A new show replaces one still showing.
class Toast : public Engine::Component {
public:
    KELDO_CLONEABLE(Toast)
    Toast() = default;

    // Brings the banner to the front with the message for lifeTime seconds.
    void show(const std::string& message, float lifeTime);

    std::string text;
    float lifeTime = 0.f;
};

} // namespace Keldo
