#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Text.h"

namespace Keldo {

class ButtonText;
class MarkerSetter;

enum class OffsetDimension : int32_t { TwoD = 0, ThreeD = 1 };

// An interface: an abstract class that is not itself a behaviour. The interface lookups accept
// nothing else (a compile-time error).
template <typename T>
concept InterfaceType = std::is_class_v<T> && std::is_abstract_v<T> && !std::is_base_of_v<Engine::Component, T>;

template <typename T>
concept ColoredGraphic = requires(T* graphic, Engine::Color c) {
    { graphic->color() } -> std::convertible_to<Engine::Color>;
    graphic->setColor(c);
};

// Free helpers on behaviours and objects. The button helpers are templates so that this header
// compiles without the UI framework's ButtonText.
class BehaviourExtensions {
public:
    // Calls `action` once after `delay` seconds of the engine's scaled time, never inside this
    // call (a delay of 0 or less runs it on the next frame). The call belongs to `behaviour`:
    // switching its object off or destroying it first drops the action. The behaviour must be
    // active; otherwise nothing is started and 0 is returned. Stop early with the returned id.
    static Engine::SequenceId invokeDelayed(Engine::Component* behaviour, float delay, std::function<void()> action);
    static void invokeDelayedOneFrame(Engine::Component* behaviour, std::function<void()> action);

    static Engine::Color withAlpha(Engine::Color color, float alpha) { return color.withAlpha(alpha); }
    // Sprite renderers and UI graphics alike.
    template <ColoredGraphic T> static void setAlpha(T* graphic, float alpha) {
        graphic->setColor(withAlpha(graphic->color(), alpha));
    }

    static void setActiveTrue(Engine::GameObject* object) { object->setActive(true); }
    static void setActiveFalse(Engine::GameObject* object) { object->setActive(false); }
    static void setActiveAll(const std::vector<Engine::GameObject*>& listGo, bool isActive);

    // The second (third) text of the button: its own object first, then its active descendants.
    template <typename TButton = ButtonText> static void setTextSecondary(TButton* button, const std::string& text) {
        setNthText(button->gameObject(), 1, text);
    }
    template <typename TButton = ButtonText> static void setTextTertiary(TButton* button, const std::string& text) {
        setNthText(button->gameObject(), 2, text);
    }
    // The object's own UI text, else the first among its active descendants; else nothing.
    static void trySetTextUi(Engine::GameObject* object, const std::string& content);
    // The same for world-space text.
    static void trySetText(Engine::GameObject* object, const std::string& content);

    // Uniform in [-range, range].
    static float getRandomSignedNumber(float range);
    // x, then y, then (ThreeD only) z, each uniform in [-radius, radius]; z is 0 for TwoD.
    static Engine::Vec3 getRandomOffsetPosition(float radius, OffsetDimension dimension);

    // Upper-cases the first character (UTF-8; ASCII, Latin-1, Greek and Cyrillic letters).
    static std::string FirstCharToUpper(const std::string& input);

    // Every behaviour of the object implementing T, in component order.
    template <InterfaceType T> static std::vector<T*> GetInterfaces(const Engine::GameObject* object) {
        return object->getComponents<T>();
    }
    // The same over the object and its active descendants, depth-first.
    template <InterfaceType T> static std::vector<T*> GetInterfacesInChildren(const Engine::GameObject* object) {
        return object->getComponentsInChildren<T>(false);
    }
    template <InterfaceType T> static T* GetInterface(const Engine::GameObject* object) {
        return object->getComponent<T>();
    }
    template <InterfaceType T> static T* GetInterfaceInChildren(const Engine::GameObject* object) {
        return object->getComponentInChildren<T>(false);
    }
    template <InterfaceType T> static bool tryGetInterface(const Engine::GameObject* object, T*& t) {
        t = GetInterface<T>(object);
        return t != nullptr;
    }

    template <typename T> static T* addUniqueComponent(Engine::GameObject* object) {
        if (T* existing = object->getComponent<T>()) return existing;
        return object->addComponent<T>();
    }

    template <typename T = MarkerSetter> static T* getMarkerManager(const Engine::GameObject* object) {
        T* output = nullptr;
        tryGetInterface<T>(object, output);
        return output;
    }
    template <typename T = MarkerSetter> static bool tryGetMarkerManager(const Engine::GameObject* object, T*& output) {
        return tryGetInterface<T>(object, output);
    }

private:
    static void setNthText(Engine::GameObject* object, size_t index, const std::string& text);
    template <typename TText> static TText* ownOrChildText(Engine::GameObject* object) {
        if (TText* own = object->getComponent<TText>()) return own;
        for (const auto& child : object->children())
            if (TText* text = child->getComponentInChildren<TText>(false)) return text;
        return nullptr;
    }
};

} // namespace Keldo
