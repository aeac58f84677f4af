#pragma once
#include "engine/ui/UiSpec.h"

namespace Keldo {

// The lobby's frame over its pages: the top bar (settings, the profile badge, the counters) and
// the world page's feature buttons, each with its red dot.
//
// A feature button is one row of kFeatureButtons in LobbyFrame.cpp: its id, label, icon, side
// and the entrance put on it, e.g.
//     {"buttonQuest", "Quests", "quest icon", Side::Right, entrance<MetaQuest>},
// A button whose entrance is a NotificationSource gets its dot, redrawn on CheckNotificationEvent.
Engine::UiNode lobbyTopBarSpec();
Engine::UiNode lobbyFeatureButtonsSpec();
// After the panel's pages have their red-dot nodes.
void bindLobbyFrame(Engine::UiBindings& ui);

} // namespace Keldo
