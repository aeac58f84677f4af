#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace Keldo::Engine {

// A tag that groups tweens for killing: a number, a text or an object. An object tag stays
// distinct from any later object placed in the same registry slot.
class TweenId {
public:
    TweenId() = default;
    TweenId(int number) : kind_(Kind::Number), number_(number) {}
    TweenId(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    TweenId(const char* text) : kind_(Kind::Text), text_(text) {}
    TweenId(const Object* object) {
        if (!object) return;
        kind_ = Kind::Object;
        number_ = (static_cast<int64_t>(object->objectSlot()) << 32) | object->objectGeneration();
    }

    bool empty() const { return kind_ == Kind::None; }
    bool operator==(const TweenId&) const = default;

private:
    enum class Kind { None, Number, Text, Object };
    Kind kind_ = Kind::None;
    int64_t number_ = 0;
    std::string text_;
};

} // namespace Keldo::Engine
