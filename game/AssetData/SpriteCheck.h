#pragma once
#include <set>
#include <string>
#include <vector>

namespace Keldo {

// Sprite names in the data tables: every string that reads as a sprite path ("hero/fire/kingmane",
// "cardFrame/Epic": letters, then '/'-separated parts), in every table but the skeletons.
std::set<std::string> dataSpriteNames(const std::string& folder);
// Names the game's templates draw that are not spelled in the data: the tile events by kind,
// the die's faces and the fixed pictures of the HUD, cards and popups.
std::set<std::string> templateSpriteNames();

// The --check-data rule for pictures: one line per used name without an entry in
// `folder`/sprites.json, and per entry whose glyph the picture font lacks (only when the font is
// there: without it the game runs on placeholders). An unreadable table is one line.
std::vector<std::string> checkSprites(const std::string& folder);

} // namespace Keldo
