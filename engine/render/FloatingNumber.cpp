/*
 * Shows pooled numbers that rise and fade. FloatingNumbers::spawn looks for a switched-off copy of
 * the same template, or clones one, then calls play, which resets the state and places it, before
 * switching it on. From then on update ages the number and place derives its position, scale and
 * alpha; at the end of its lifetime it switches itself off, which is what makes it available
 * again.
 */
#include "engine/render/FloatingNumber.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"

namespace Keldo::Engine {

namespace {
Ref<Transform>& parentRef() {
    static Ref<Transform> parent;
    return parent;
}
std::vector<Ref<FloatingNumber>>& copies() {
    static std::vector<Ref<FloatingNumber>> list;
    return list;
}
} // namespace

Color FloatingNumber::color() const { return color_; }

void FloatingNumber::setColor(Color color) {
    color_ = color;
    if (WorldText* t = text.get()) t->setColor(color);
}

// Passes `text` through the clone map, so that a copy writes to its own WorldText and not the
// template's.
void FloatingNumber::remapReferences(const CloneMap& map) { text = map.map(text); }

void FloatingNumber::play(Vec3 position, int64_t number, Transform* follow, Color templateColor) {
    if (!text) text = Ref<WorldText>(getComponent<WorldText>());
    number_ = number;
    age_ = 0;
    follow_ = Ref<Transform>(follow);
    start_ = position;
    offset_ = follow ? position - follow->position() : Vec3{};
    if (WorldText* t = text.get()) t->setText(std::to_string(number));
    setColor(templateColor);
    place();
}

void FloatingNumber::place() {
    const float t = lifetime > 0 ? Mathf::clamp01(age_ / lifetime) : 1.f;
    // `start_` is refreshed while the followed transform lives, so its last value is where the
    // number carries on once that is gone.
    if (Transform* f = follow_.get()) start_ = f->position() + offset_;
    const float rise = riseHeight * evaluateEase(Ease::OutQuad, t);
    transform()->setPosition(start_ + Vec3{0, rise, 0});
    const float pop = Mathf::clamp01(t * 5.f);
    // OutBack overshoots 1 before settling, so with a popScale above 1 the scale dips slightly
    // below 1 on its way.
    const float scale = popScale + (1.f - popScale) * evaluateEase(Ease::OutBack, pop);
    transform()->setLocalScale({scale, scale, 1});
    // The last third fades out.
    const float alpha = t < 2.f / 3.f ? 1.f : Mathf::clamp01((1.f - t) * 3.f);
    // The faded alpha goes to the text only; `color_` stays unfaded, or the fade would compound
    // each frame. At t = 5/6 the factor is 0.5.
    if (WorldText* shown = text.get()) shown->setColor(color_.withAlpha(color_.a * alpha));
}

void FloatingNumber::update(float dt) {
    age_ += dt;
    place();
    if (age_ >= lifetime) gameObject()->setActive(false);
}

void FloatingNumbers::setPoolParent(Transform* parent) { parentRef() = Ref<Transform>(parent); }

Transform* FloatingNumbers::poolParent() { return parentRef().get(); }

FloatingNumber* FloatingNumbers::spawn(const GameObject& numberTemplate, Vec3 position, int64_t number,
                                       Transform* follow) {
    const FloatingNumber* look = numberTemplate.getComponent<FloatingNumber>();
    if (!look) {
        Log::once("floating-number-template:" + numberTemplate.name(),
                  "floating numbers: the template " + numberTemplate.name() + " has no FloatingNumber; nothing shown");
        return nullptr;
    }
    const WorldText* lookText = look->text ? look->text.get() : numberTemplate.getComponent<WorldText>();
    const Color templateColor = lookText ? lookText->color() : Color::white();
    auto& list = copies();
    // Dropping dead references first lets the loop below dereference each one without a check.
    std::erase_if(list, [](const Ref<FloatingNumber>& r) { return !r; });
    FloatingNumber* chosen = nullptr;
    for (const Ref<FloatingNumber>& r : list) {
        FloatingNumber* n = r.get();
        if (n->source() == &numberTemplate && !n->gameObject()->activeSelf()) {
            chosen = n;
            break;
        }
    }
    if (!chosen) {
        GameObject* copy = GameObject::instantiate(numberTemplate, poolParent());
        copy->setActive(false);
        chosen = copy->getComponent<FloatingNumber>();
        chosen->source_ = Ref<GameObject>(const_cast<GameObject*>(&numberTemplate));
        list.emplace_back(chosen);
    }
    // play runs before activation, so a reused copy is not switched on with its old text, place or
    // fade.
    chosen->play(position, number, follow, templateColor);
    chosen->gameObject()->setActive(true);
    return chosen;
}

std::vector<FloatingNumber*> FloatingNumbers::all() {
    std::vector<FloatingNumber*> out;
    for (const Ref<FloatingNumber>& r : copies())
        if (FloatingNumber* n = r.get()) out.push_back(n);
    return out;
}

} // namespace Keldo::Engine
