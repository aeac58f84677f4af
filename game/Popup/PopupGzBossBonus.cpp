/*
 * Plays a one-off colour flash and then closes itself, with no input from the player. onStart sets
 * off a chain: the colour wheel paints the background, and its finishing call-back starts the fade
 * and books the close. The look code at the bottom builds the image with its title and binds it to
 * coloringBg, the widget the chain paints.
 */
#include "Popup/PopupGzBossBonus.h"

#include "Helper/BattleSession.h"
#include "ZorvFoundation/Utility/ColorWheelTween.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "Popup/PopupLook.h"

namespace Keldo {

using namespace Engine;

void PopupGzBossBonus::onStart() {
    Popup::onStart();
    const float scale = BattleSession::timeScale();
    // A scale of 2 gives d = 1, so the wheel takes 0.3 and the fade 0.2. A zero or negative scale
    // counts as 1, which avoids dividing by zero and gives d = 2.
    const float d = 2.f / (scale > 0.f ? scale : 1.f);
    Ref<PopupGzBossBonus> self(this);
    // The colour wheel outlives this popup: its call-backs check that the popup is still there.
    ColorWheelTween::tweenColorWheel(
        1, 0.3f * d,
        [self](Color c) {
            if (PopupGzBossBonus* popup = self.get())
                if (Image* bg = popup->coloringBg.get()) bg->setColor(c);
        },
        [self, d] {
            PopupGzBossBonus* popup = self.get();
            if (!popup) return;
            if (Image* bg = popup->coloringBg.get()) Tween::fade(bg, 0.f, 0.2f * d).setLink(popup->gameObject());
            // Booked even when the background is gone, so a lost image does not keep the popup
            // open.
            popup->invoke([self] { if (PopupGzBossBonus* p = self.get()) p->close(); }, 0.5f * d);
        });
}

void PopupGzBossBonus::remapReferences(const CloneMap& map) { coloringBg = map.map(coloringBg); }

namespace {

using namespace Keldo::Engine;
using namespace Keldo::PopupLook;

UiNode bossBonusSpec() {
    return Ui::image({.id = "coloringBg",
                      .rect = UiRect::fill(),
                      .color = Color{1, 0, 0, 0.6f},
                      .raycastTarget = false,
                      .children = {Ui::text({.id = "textContent", .rect = UiRect::center({900, 200}), .text = "Boss bonus!", .style = "title", .fontSize = 96.f})}});
}

void bindBossBonus(UiBindings& ui) { bindPopup<PopupGzBossBonus>(ui)->coloringBg = &ui.get<Image>("coloringBg"); }

} // namespace

void registerPopupGzBossBonusLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    add<PopupGzBossBonus>(bossBonusSpec, bindBossBonus);
}

} // namespace Keldo
