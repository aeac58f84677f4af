/*
 * Builds and reuses the badges that mark a fighter's statuses. A marker is an object named after
 * its kind, with a "Badge" child that in turn holds a "Word" child; layOut finds both by these
 * names, so they must match the ones given when the marker is built. The pool holds only Refs,
 * while the scene tree owns the objects, so a marker can vanish along with its fighter.
 */
#include "Game/Accessories/MetaSkillVisualEffectPooler.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cctype>

namespace Keldo {

namespace {

// The kind is the lookup key, spelled like the StatusEffectType enumerators; the word is what gets
// displayed.
struct MarkerLook {
    const char* kind;
    const char* word;
    Engine::Color colour;
};

// What a player reads over a fighter for each status kind.
constexpr MarkerLook kLooks[] = {
    {"Stun", "Stunned", {1.f, 0.86f, 0.2f, 1.f}},      {"Poison", "Poisoned", {0.45f, 0.9f, 0.3f, 1.f}},
    {"Burn", "Burning", {1.f, 0.5f, 0.15f, 1.f}},      {"Frozen", "Frozen", {0.55f, 0.85f, 1.f, 1.f}},
    {"Health", "Healing", {0.4f, 1.f, 0.55f, 1.f}},    {"Shield", "Shielded", {0.75f, 0.8f, 0.95f, 1.f}},
    {"Knockback", "Knocked back", {0.9f, 0.9f, 0.9f, 1.f}}, {"Paralyze", "Paralysed", {0.95f, 0.95f, 0.4f, 1.f}},
    {"AtkBuff", "Attack up", {1.f, 0.35f, 0.3f, 1.f}}, {"Bleed", "Bleeding", {0.85f, 0.1f, 0.15f, 1.f}},
    {"AtkSpeedBuff", "Speed up", {0.4f, 0.8f, 1.f, 1.f}},
};

constexpr float kLookHeight = 0.95f; // above the figure's middle, clear of its name below it
constexpr float kLookSpacing = 0.45f; // badges side by side
constexpr int kLookOrder = 100;      // over the fighters

// A badge of the kind's colour with its word, above the fighter the marker sits on.
void addLook(Engine::GameObject& marker, const std::string& kindName) {
    const MarkerLook* look = nullptr;
    for (const MarkerLook& l : kLooks)
        if (kindName == l.kind) look = &l;
    // A kind missing from the table still gets a badge: white, with the kind name itself as its
    // word.
    const Engine::Color colour = look ? look->colour : Engine::Color::white();
    // The sprite name is the lower-case kind after "status ", so "AtkSpeedBuff" asks for "status
    // atkspeedbuff". The cast matters because tolower is undefined for negative char values.
    std::string sprite = "status " + kindName;
    for (char& c : sprite) c = char(std::tolower(static_cast<unsigned char>(c)));

    auto badge = Engine::GameObject::make("Badge");
    badge->transform()->setLocalPosition({0, kLookHeight, 0});
    auto* picture = badge->addComponent<Engine::SpriteRenderer>();
    picture->setSprite(sprite);
    picture->setSize({0.4f, 0.4f});
    picture->setColor(colour);
    picture->setSortingOrder(kLookOrder);
    auto label = Engine::GameObject::make("Word");
    // Relative to the badge, so the word moves along when layOut shifts the badge.
    label->transform()->setLocalPosition({0, 0.3f, 0});
    auto* text = label->addComponent<Engine::WorldText>();
    text->setText(look ? look->word : kindName);
    text->setFontSize(0.22f);
    text->setColor(colour);
    text->setSortingOrder(kLookOrder + 1);
    Engine::GameObject::attach(std::move(label), badge->transform());
    Engine::GameObject::attach(std::move(badge), marker.transform());
}

} // namespace

void MetaSkillVisualEffectPooler::layOut(const std::vector<Engine::GameObject*>& markers) {
    // Centres the row on the fighter: three markers start at -0.45 and stand at -0.45, 0 and 0.45,
    // a single one at 0. The size test keeps the unsigned subtraction from wrapping on an empty
    // list.
    const float first = -0.5f * kLookSpacing * float(markers.size() > 0 ? markers.size() - 1 : 0);
    for (size_t i = 0; i < markers.size(); ++i) {
        Engine::GameObject* badge = markers[i]->findDescendant("Badge");
        if (!badge) continue;
        badge->transform()->setLocalPosition({first + kLookSpacing * float(i), kLookHeight, 0});
        if (Engine::GameObject* word = badge->findDescendant("Word")) word->setActive(markers.size() == 1);
    }
}

Engine::GameObject* MetaSkillVisualEffectPooler::get(const std::string& kindName, Engine::Transform* parent) {
    // Dead entries go first, because the loop below uses its pointers without a null test.
    std::erase_if(pool_, [](const Engine::Ref<Engine::GameObject>& r) { return !r || r->isDestroyed(); });
    for (const auto& r : pool_) {
        Engine::GameObject* fx = r.get();
        // Inactive means free, so a caller must activate the marker before asking for the same
        // kind again, or it gets the same object twice.
        if (fx->name() == kindName && !fx->activeSelf()) {
            fx->setParent(parent ? parent->gameObject() : nullptr, false);
            return fx;
        }
    }
    auto made = Engine::GameObject::make(kindName);
    // Switched off before it is attached, so a new marker doesn't show under its parent until the
    // caller activates it.
    made->setActive(false);
    addLook(*made, kindName);
    Engine::GameObject* fx = Engine::GameObject::attach(std::move(made), parent);
    pool_.emplace_back(fx);
    return fx;
}

} // namespace Keldo
