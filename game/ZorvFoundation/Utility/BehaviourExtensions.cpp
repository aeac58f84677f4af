/*
 * Implements the helpers that need no template, from delayed calls and text filling to random
 * offsets and capitalising. The text helpers do nothing when no matching text is found.
 * FirstCharToUpper decodes one character, maps it with upper, encodes it with appendUtf8 and
 * copies the remaining bytes unchanged.
 */
#include "ZorvFoundation/Utility/BehaviourExtensions.h"

#include "engine/core/Random.h"
#include "engine/render/WorldText.h"

namespace Keldo {
namespace {
// Writes one to three bytes, so c must not exceed 0xFFFF. For example, 0x416 becomes 0xD0 0x96.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

char32_t upper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    // 0xF7 is the division sign, which sits among the letters but has no upper case.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    // Must come before the range below, which would turn 0x3C2 into 0x3A2, a code point with no
    // letter.
    if (c == 0x3C2) return 0x3A3; // final sigma
    if (c >= 0x3B1 && c <= 0x3C9) return c - 0x20;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}
} // namespace

Engine::SequenceId BehaviourExtensions::invokeDelayed(Engine::Component* behaviour, float delay,
                                                      std::function<void()> action) {
    // The engine's invoke calls its action unchecked; an empty one still holds the slot as a no-op.
    if (!action) action = [] {};
    return behaviour->invoke(std::move(action), delay);
}

// The id is dropped, so the caller cannot cancel this call by id.
void BehaviourExtensions::invokeDelayedOneFrame(Engine::Component* behaviour, std::function<void()> action) {
    invokeDelayed(behaviour, 0, std::move(action));
}

// Each entry is dereferenced, so the list must hold no null.
void BehaviourExtensions::setActiveAll(const std::vector<Engine::GameObject*>& listGo, bool isActive) {
    for (Engine::GameObject* object : listGo) object->setActive(isActive);
}

// The index counts from 0, so 1 means the second text; with too few texts nothing changes.
void BehaviourExtensions::setNthText(Engine::GameObject* object, size_t index, const std::string& text) {
    std::vector<Engine::Text*> texts = object->getComponentsInChildren<Engine::Text>(false);
    if (texts.size() > index) texts[index]->setText(text);
}

void BehaviourExtensions::trySetTextUi(Engine::GameObject* object, const std::string& content) {
    if (auto* text = ownOrChildText<Engine::Text>(object)) text->setText(content);
}

void BehaviourExtensions::trySetText(Engine::GameObject* object, const std::string& content) {
    if (auto* text = ownOrChildText<Engine::WorldText>(object)) text->setText(content);
}

float BehaviourExtensions::getRandomSignedNumber(float range) { return Engine::Random::range(-range, range); }

// The offsets fill a square or cube, not a circle: radius 1 can give (1, 1, 0), about 1.41 away.
Engine::Vec3 BehaviourExtensions::getRandomOffsetPosition(float radius, OffsetDimension dimension) {
    float x = Engine::Random::range(-radius, radius);
    float y = Engine::Random::range(-radius, radius);
    float z = dimension == OffsetDimension::ThreeD ? Engine::Random::range(-radius, radius) : 0.f;
    return {x, y, z};
}

std::string BehaviourExtensions::FirstCharToUpper(const std::string& input) {
    if (input.empty()) return input;
    // Without the unsigned cast, bytes from 0x80 up could turn negative where char is signed and
    // spoil the range tests.
    auto byte = [&](size_t i) { return static_cast<unsigned char>(input[i]); };
    char32_t c = byte(0);
    size_t length = 1;
    // Bytes 0xD0 0xB6 decode to 0x436, which upper maps to 0x416.
    if ((c & 0xE0) == 0xC0 && input.size() >= 2) {
        c = ((c & 0x1F) << 6) | (byte(1) & 0x3F);
        length = 2;
    } else if (c >= 0x80) {
        // Longer sequences, stray continuation bytes and a cut-off lead byte come back unchanged.
        return input;
    }
    char32_t up = upper(c);
    if (up == c) return input;
    std::string out;
    appendUtf8(out, up);
    // Skips the bytes that were decoded, whatever number was written.
    out.append(input, length, std::string::npos);
    return out;
}

} // namespace Keldo
