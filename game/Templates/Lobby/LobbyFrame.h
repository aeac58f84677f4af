#pragma once
#include <vector>

#include "engine/core/Math.h"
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

inline constexpr float kLobbyTopBarHeight = 210.f;
// A feature button at full size, and the width of the page's side column that holds it.
inline constexpr Engine::Vec2 kFeatureButtonSize{124.f, 150.f};
inline constexpr float kFeatureColumnWidth = 150.f;

// The two side columns of a world page of that size (x from the left, y up from the bottom):
// between the top bar and the navigation bar, left and right of the stage card.
struct FeatureButtonAreas {
    Engine::Rect left, right;
};
FeatureButtonAreas featureButtonAreas(Engine::Vec2 page);
// Where each shown feature button stands, in table order; `wantsLeft` is each one's side. A
// side with more than its column holds passes its last buttons to the other; when both are
// full, all of them shrink alike. Every rect lies inside its column and apart from the others.
std::vector<Engine::Rect> featureButtonRects(const std::vector<bool>& wantsLeft, Engine::Rect leftArea, Engine::Rect rightArea);

} // namespace Keldo
