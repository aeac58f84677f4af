/*
 * Wires the battle canvas and turns a menu click into a queue entry. The click hands over a
 * factory rather than a popup, so the settings popup is made where the factory is run.
 */
#include "ZorvFoundation/Ui/CanvasLocalBattle.h"

#include "Game/Core/ILvHeroCardBattle.h"
#include "Meta/MetaPopupQueueIngame.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "Popup/PopupSettingInGame.h"

namespace Keldo {

void CanvasLocalBattle::onCreate() {
    SingletonBehaviour<CanvasLocalBattle>::onCreate();
    if (!canvas.assigned()) canvas = getComponent<Engine::Canvas>();
}

void CanvasLocalBattle::remapReferences(const Engine::CloneMap& map) {
    canvas = map.map(canvas);
    uiBattle = map.map(uiBattle);
}

void CanvasLocalBattle::onClickMenu() {
    MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance();
    if (!queue) return;
    queue->addPopupToQueue(
        []() -> Popup* {
            // Looked up when the factory runs, so no canvas pointer from the click is held.
            CanvasGlobal* global = CanvasGlobal::instance();
            return global ? showPopupSettingInGame(*global) : nullptr;
        },
        true, {});
}

} // namespace Keldo
