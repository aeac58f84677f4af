#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextAnchor.h"

namespace Keldo::Engine {

struct TextStyle {
    float fontSize = 36;
    Color color = Color::white();
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
};

struct ButtonSkin {
    std::string sprite;
    Color color = Color::white();
    Image::Type imageType = Image::Type::Sliced;
    ColorBlock colors;
    std::string labelStyle = "button";
};

// The one table of named text styles and button skins that UI specs refer to by name. It starts
// with the built-in entries (listed in UiStyles.cpp); the game may add or replace entries at
// start-up. An unknown name is an error in the UiNode: std::invalid_argument naming it.
class UiStyles {
public:
    static const TextStyle& textStyle(std::string_view name);
    static const ButtonSkin& buttonSkin(std::string_view name);
    static bool hasTextStyle(std::string_view name);
    static bool hasButtonSkin(std::string_view name);
    static void setTextStyle(const std::string& name, TextStyle style);
    static void setButtonSkin(const std::string& name, ButtonSkin skin);
};

} // namespace Keldo::Engine
