/*
 * Fills a reward icon from a PackageItem and pops its description bubble open on a tap. setData
 * stores the item, closes a bubble left open and hands the amount to setAmount; onClick places the
 * bubble, shrinks it to nothing and tweens it to full size. The label, bubble and canvas group may
 * each be unset, and the step that needs one is then skipped.
 */
#include "ZorvFoundation/Ui/ItemResource.h"

#include "Helper/TextFormat.h"
#include "ZorvFoundation/Ui/ItemText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Keldo {

void ItemResource::remapReferences(const Engine::CloneMap& map) {
    primaryIcon = map.map(primaryIcon);
    textAmount = map.map(textAmount);
    groupDescription = map.map(groupDescription);
    canvasGroup = map.map(canvasGroup);
}

void ItemResource::setData(const PackageItem& item) {
    packageItem = item;
    if (groupDescription) groupDescription->setActive(false);
    setAmount(item.amount);
}

void ItemResource::setAmount(int amount, const std::string& prefix) {
    if (!textAmount) return;
    if (amount < 2) {
        textAmount->gameObject()->setActive(false);
        return;
    }
    textAmount->setText(TextFormat::formatNumber(amount, prefix));
    textAmount->gameObject()->setActive(true);
}

void ItemResource::hideTextAmount() {
    if (textAmount) textAmount->gameObject()->setActive(false);
}

// Without a canvas group the answer is false, and setInteractable changes nothing.
bool ItemResource::interactable() const { return canvasGroup && canvasGroup->blocksRaycasts(); }

void ItemResource::setInteractable(bool isInteractable) {
    if (canvasGroup) canvasGroup->setBlocksRaycasts(isInteractable);
}

void ItemResource::onClick() {
    if (!willShowDescription || !groupDescription) return;
    Engine::Transform* bubble = groupDescription->transform();
    if (alwaysAlignCenter)
        if (Engine::Canvas* canvas = getComponentInParent<Engine::Canvas>()) {
            Engine::Vec3 at = bubble->position();
            // The canvas's middle: its root transform need not sit there.
            const float middle = canvas->rectTransform()->worldRect().center().x;
            // Two thirds of the way from the icon to the middle: with the middle at 540 and the
            // icon at 240, x becomes 440. The height is kept.
            at.x = (2.f * middle + transform()->position().x) / 3.f;
            bubble->setPosition(at);
        }
    bubble->setLocalScale({0, 0, 0});
    // A tap during the pop would otherwise leave the earlier tween running against the new one.
    Engine::TweenManager::killTarget(bubble);
    const Engine::Transform* parent = transform()->parent();
    const float parentScale = parent ? parent->localScale().x : 1.f;
    // Undoes the parent's scale: under a parent at 0.5 the bubble grows to 2. A parent scale of 0
    // falls back to 1 instead of dividing by zero.
    const float natural = parentScale != 0.f ? 1.f / parentScale : 1.f;
    Engine::Ref<Engine::Transform> bubbleRef(bubble);
    Engine::Tween::scale(bubble, natural, kBubbleDuration)
        .setEase(Engine::Ease::OutBack)
        .setLink(gameObject())
        .onComplete([bubbleRef] {
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(bubbleRef.get())) Engine::layoutNow(rect);
        });
    groupDescription->setActive(true);
}

} // namespace Keldo
