/*
 * Runs the pop-up effects as tweens linked to their game object. Each show first resets what an
 * earlier run left behind, switches the object on and lets the last tween switch it off again. The
 * combo banner only picks its sprites and then runs the plain banner's animation. Tween call-backs
 * hold Refs and test them, since a target may be gone by the time they run.
 */
#include "Meta/FxFloatingHp.h"

#include "Helper/TextFormat.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Keldo {

using Engine::Ease;
using Engine::Tween;

std::string FxFloatingHp::displayText(const std::string& prefix, double amount) {
    return prefix + TextFormat::formatNumber(amount);
}

// A copied component starts with the original's reference; mapping it makes the clone drive its
// own text.
void FxFloatingHp::remapReferences(const Engine::CloneMap& map) { textScore = map.map(textScore); }

void FxFloatingHp::show(double amount, Engine::Vec3 position) {
    Engine::WorldText* text = textScore.get();
    if (text) {
        text->setText(displayText(prefix, amount));
        // The previous run faded this text to 0, so a reused object needs its alpha back.
        text->setColor(text->color().withAlpha(1.f));
        text->transform()->setLocalScale({0, 0, 0});
        // Ends a pop-in still running from an earlier show, which would otherwise fight the new
        // one over the scale.
        Engine::TweenManager::killTarget(text->transform());
        Tween::scale(text->transform(), 1.f, 0.3f).setEase(Ease::OutBack).setLink(gameObject());
    }
    transform()->setPosition(position);
    gameObject()->setActive(true);
    Engine::Ref<Engine::WorldText> shown(text);
    Engine::Ref<Engine::GameObject> self(gameObject());
    Tween::floatTo(
        [shown] { return shown ? shown->color().a : 0.f; },
        [shown](float a) {
            if (Engine::WorldText* t = shown.get()) t->setColor(t->color().withAlpha(a));
        },
        0.f, 0.2f)
        .setDelay(1.f)
        .setLink(gameObject())
        .onComplete([self] {
            if (Engine::GameObject* g = self.get()) g->setActive(false);
        });
    // The target is worked out after setPosition above, so the rise starts at the new place: a
    // local y of 50 ends at 230.
    Tween::localMoveY(transform(), transform()->localPosition().y + kRise, 0.5f).setEase(Ease::OutExpo).setLink(gameObject());
}

void FxWow::remapReferences(const Engine::CloneMap& map) { scaleRoot = map.map(scaleRoot); }

void FxWow::show(std::function<void()> onComplete) {
    Engine::CanvasGroup* group = scaleRoot.get();
    // Without a canvas group the object's own transform is scaled and the fades are left out.
    Engine::Transform* root = group ? group->transform() : transform();
    if (group) group->setAlpha(0);
    root->setLocalScale({0, 0, 0});
    gameObject()->setActive(true);
    if (group) Tween::fade(group, 1.f, 0.2f).setLink(gameObject());
    Engine::Ref<Engine::GameObject> self(gameObject());
    Engine::Ref<Engine::CanvasGroup> fading(group);
    // With the default showTime the steps take 0.2 + 0.5 + 0.2 = 0.9 s.
    Engine::TweenSequence::create()
        .append(Tween::scale(root, 1.f, 0.2f).setEase(Ease::OutBack))
        .appendInterval(showTime)
        .appendCallback([fading] {
            // Started from a call-back, the fade takes no time of its own in the sequence and runs
            // alongside the shrink that follows.
            if (Engine::CanvasGroup* g = fading.get()) Tween::fade(g, 0.f, 0.2f);
        })
        .append(Tween::scale(root, 0.f, 0.2f).setEase(Ease::InBack))
        .onComplete([self, onComplete] {
            // The caller is told while the banner is still active; it is switched off right
            // afterwards.
            if (onComplete) onComplete();
            if (Engine::GameObject* g = self.get()) g->setActive(false);
        })
        .setLink(gameObject());
}

void FxWowCombo::remapReferences(const Engine::CloneMap& map) {
    FxWow::remapReferences(map);
    imageMultiply1 = map.map(imageMultiply1);
    imageMultiply2 = map.map(imageMultiply2);
}

void FxWowCombo::show(int combo, std::function<void()> onComplete) {
    // Combo 2 takes entry 0 and combo 5 entry 3. A combo outside the list leaves the images as
    // they were, and the banner still plays.
    const int index = combo - 2;
    if (index >= 0 && index < int(listSpriteMultiply.size())) {
        const std::string& sprite = listSpriteMultiply[size_t(index)];
        if (Engine::Image* a = imageMultiply1.get()) a->setSprite(sprite);
        if (Engine::Image* b = imageMultiply2.get()) b->setSprite(sprite);
    }
    FxWow::show(std::move(onComplete));
}

} // namespace Keldo
