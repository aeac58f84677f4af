#pragma once
#include <string>

#include "engine/core/Log.h"

namespace Keldo {

// The clipboard the game writes to (the user id). The platform offers none, so the text is kept
// here, for whoever reads it back, and logged.
class Clipboard {
public:
    static void copy(const std::string& text) {
        text_ = text;
        Engine::Log::info("copied to the clipboard: " + text);
    }
    static const std::string& text() { return text_; }

private:
    static inline std::string text_;
};

} // namespace Keldo
