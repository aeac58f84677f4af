#pragma once
// Small null-safe writes the lobby's hero and relic cells and panels make to widgets that a
// template may leave out.
#include <string>

#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Keldo::LobbyWidgets {

inline void setText(const Engine::Ref<Engine::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}

inline void show(const Engine::Ref<Engine::GameObject>& g, bool on) {
    if (g) g->setActive(on);
}

inline void toast(const std::string& message) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(message, 1.5f);
}

} // namespace Keldo::LobbyWidgets
