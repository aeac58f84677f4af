/*
 * Builds a reel's symbol cells and moves the strip that carries them. setData comes first: it
 * makes and fills the cells and sets count_, from which rewind works out where the strip starts.
 * playTween then slides the strip back to cell 1, the one that was given the drawn result, and
 * shownCell turns the strip's position back into a cell index.
 */
#include "Popup/LvGoldenRoulette.h"

#include <cmath>

#include "Popup/PopupGoldenRoulette.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Keldo {

using namespace Engine;

void ILvGoldenRoulette::setData(PopupGoldenRoulette* popup, int index) {
    // A missing popup or image, or an index outside the sprite list, leaves the old symbol in
    // place.
    if (!popup || !image) return;
    const auto& sprites = popup->goldenRouletteSprites;
    if (index < 0 || index >= int(sprites.size())) return;
    image->setSprite(sprites[size_t(index)]);
}

const std::string& ILvGoldenRoulette::sprite() const {
    static const std::string none;
    return image ? image->sprite() : none;
}

void LvGoldenRoulette::setData(PopupGoldenRoulette* owner, int resultRandom, int maxCount) {
    popup = Ref<PopupGoldenRoulette>(owner);
    Transform* parent = strip ? static_cast<Transform*>(strip.get()) : transform();
    while (int(listItem.size()) < maxCount) {
        if (!Templates::has(prefabItem)) {
            Log::warning("LvGoldenRoulette: no symbol template '" + prefabItem + "'");
            break;
        }
        GameObject* made = Templates::instantiate(prefabItem, parent);
        auto* cell = made->getComponent<ILvGoldenRoulette>();
        if (!cell) break;
        listItem.emplace_back(cell);
    }
    // Fewer cells than asked for may exist if the template is missing, so later steps use the real
    // number. Cells left from a longer earlier call stay in the list, switched off.
    count_ = std::min(maxCount, int(listItem.size()));
    for (int i = 0; i < int(listItem.size()); ++i) {
        ILvGoldenRoulette* cell = listItem[size_t(i)].get();
        if (!cell) continue;
        cell->gameObject()->setActive(i < count_);
        if (i >= count_) continue;
        // Cell i hangs i cell heights below the strip's origin, so a strip y of i * cellHeight
        // brings cell i to the origin's level.
        if (auto* rt = dynamic_cast<RectTransform*>(cell->transform())) rt->setAnchoredPosition({0, -float(i) * cellHeight});
        cell->setData(owner, i == 1 ? resultRandom : (owner ? owner->getRandomResult() : 0));
    }
    rewind();
}

void LvGoldenRoulette::rewind() {
    spinning_.kill();
    // With 30 cells of height 160 the strip starts at 28 * 160 = 4480 and spins down to 160. The
    // floor of 1 keeps short reels from starting below cell 1.
    if (RectTransform* s = strip.get()) s->setAnchoredPosition({0, float(std::max(1, count_ - 2)) * cellHeight});
}

void LvGoldenRoulette::playTween() {
    RectTransform* s = strip.get();
    if (!s) return;
    rewind();
    const float from = s->anchoredPosition().y;
    const float to = cellHeight;
    Ref<RectTransform> target(s);
    spinning_ = Tween::floatTo([from] { return from; },
                               [target](float y) {
                                   if (RectTransform* t = target.get()) t->setAnchoredPosition({0, y});
                               },
                               to, spinDuration);
    spinning_.setEase(Ease::OutQuart).setLink(this);
}

int LvGoldenRoulette::shownCell() const {
    const RectTransform* s = strip.get();
    if (!s || cellHeight <= 0.f) return 0;
    return int(std::lround(s->anchoredPosition().y / cellHeight));
}

void ILvGoldenRoulette::remapReferences(const Engine::CloneMap& map) {
    Engine::Component::remapReferences(map);
    image = map.map(image);
}

void LvGoldenRoulette::remapReferences(const Engine::CloneMap& map) {
    Engine::Component::remapReferences(map);
    strip = map.map(strip);
    popup = map.map(popup);
    for (auto& r : listItem) r = map.map(r);
}

} // namespace Keldo
