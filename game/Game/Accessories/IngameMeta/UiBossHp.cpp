/*
 * Polls the boss on each game frame and copies its health into the slider and the text. The frame
 * callback is registered under this object's pointer, and onDisable removes it by the same key.
 */
#include "Game/Accessories/IngameMeta/UiBossHp.h"

#include <cmath>
#include <string>

#include "Game/Core/Enemys/Enemy.h"
#include "Game/Core/GcVanto.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Keldo {

void UiBossHp::onEnable() {
    if (GcVanto* gc = GcVanto::instance()) gc->addGameFrame(this, [this] { refresh(); });
}

void UiBossHp::onDisable() {
    if (GcVanto* gc = GcVanto::instance()) gc->removeGameFrame(this);
}

void UiBossHp::initUi() {
    if (Engine::Slider* s = sliderHp.get()) s->setValue(1.f);
    if (!boss)
        if (Engine::Text* t = textHpLeft.get()) t->setText(kNoBossText);
}

void UiBossHp::refresh() {
    Enemy* enemy = boss.get();
    // With no boss, or a maximum of 0, the last shown values stay; the check also guards the
    // division below.
    if (!enemy || enemy->maxHp() <= 0.f) return;
    if (Engine::Slider* s = sliderHp.get()) s->setValue(enemy->hp() / enemy->maxHp());
    // Rounded up, so 0.4 health still reads "1" and "0" appears only when none is left.
    if (Engine::Text* t = textHpLeft.get()) t->setText(std::to_string(int(std::ceil(enemy->hp()))));
}

void UiBossHp::remapReferences(const Engine::CloneMap& map) {
    Engine::Component::remapReferences(map);
    sliderHp = map.map(sliderHp);
    textHpLeft = map.map(textHpLeft);
    textTimeLeft = map.map(textTimeLeft);
    boss = map.map(boss);
}

} // namespace Keldo
