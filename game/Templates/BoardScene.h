#pragma once

namespace Keldo {

// The clips the board's music shuffles through.
inline constexpr const char* kRunMusic[] = {"bgm_run_1", "bgm_run_2", "bgm_run_3"};

// Registers the board scene of a run (the session's stage; SceneSwitcher::kSceneBoard), the
// fight scene loaded over it, and every template the board loads by path: the stage boards
// (built from the stage data), the token, hero and enemy previews, tile-event objects, knock
// graphics and the inventory's hero cell. Safe to call more than once.
void registerBoardScene();

} // namespace Keldo
