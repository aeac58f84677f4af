#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {

class WorldText;

// The floating-number renderer: a number that pops up at a point, rises and fades on the
// engine's scaled time, then switches itself off and waits in a shared pool for the next spawn
// of the same template.
//
// A template is any object holding a FloatingNumber and a WorldText (its font size and colour
// are the look); it is copied, never shown itself. While it plays, a spawned number keeps its
// offset from the transform it follows, and stays where it was once that transform is gone.
class FloatingNumber : public Component {
public:
    KELDO_CLONEABLE(FloatingNumber)
    FloatingNumber() = default;

    float lifetime = 0.8f;   // seconds of scaled engine time
    float riseHeight = 0.8f; // world units risen over the lifetime
    float popScale = 1.6f;   // the scale it appears at, easing to 1 in the first fifth
    Ref<WorldText> text;     // default: the WorldText on the same object

    int64_t number() const { return number_; }
    Color color() const;
    // The colour of this showing; the next spawn starts again from the template's.
    void setColor(Color color);
    float age() const { return age_; }
    // The template this copy was made from.
    GameObject* source() const { return source_.get(); }

    void update(float dt) override;
    void remapReferences(const CloneMap& map) override;

protected:
    FloatingNumber(const FloatingNumber&) = default;

private:
    friend class FloatingNumbers;
    void play(Vec3 position, int64_t number, Transform* follow, Color templateColor);
    void place();

    int64_t number_ = 0;
    float age_ = 0;
    Color color_ = Color::white();
    Ref<Transform> follow_;
    Vec3 offset_{};
    Vec3 start_{};
    Ref<GameObject> source_;
};

class FloatingNumbers {
public:
    // Where every spawned number lives; set once by the scene's number director. Without one,
    // numbers are roots of the active scene.
    static void setPoolParent(Transform* parent);
    static Transform* poolParent();
    // A number of `numberTemplate` at `position` (world), following `follow` when given. Null,
    // with a log line once, for a template without a FloatingNumber.
    static FloatingNumber* spawn(const GameObject& numberTemplate, Vec3 position, int64_t number,
                                 Transform* follow = nullptr);
    // Copies made so far that are still alive, playing or waiting.
    static std::vector<FloatingNumber*> all();
};

} // namespace Keldo::Engine
