/*
 * Maps board tile events to the names and descriptions the player reads. Both text getters search
 * one constant table through find and turn a miss into an empty string, so callers need no check
 * of their own. The remaining two methods return fixed answers and do not touch the table.
 */
#include "Helper/TileTexts.h"

namespace Keldo {

namespace {

// The pointers refer to string literals, which live for the whole run, so the table owns nothing
// and can be constexpr.
struct TileText {
    TileEventType eventType;
    const char* name;
    const char* description;
};

// Rows are found by eventType and not by position, so their order is free and need not follow the
// enum. If an event appeared twice, the first row would win. An event without a row has empty
// texts.
constexpr TileText kTileTexts[] = {
    {TileEventType::Empty, "Empty", "Nothing happens here."},
    {TileEventType::Coin, "Coins", "Pick up a few coins."},
    {TileEventType::Coin2, "Coin Pile", "Pick up a pile of coins."},
    {TileEventType::Village, "Village", "Recruit heroes from the villagers."},
    {TileEventType::Barrack, "Barrack", "Hire mercenaries for your team."},
    {TileEventType::MagicShop, "Magic Shop", "Buy magic cards that power up your team."},
    {TileEventType::Treasure1, "Treasure", "Open a treasure chest."},
    {TileEventType::Crock, "Crock", "Break the crock to find what lies inside."},
    {TileEventType::Rescue, "Rescue", "Free a captured hero."},
    {TileEventType::Health, "Spring", "Restore your heroes' health."},
    {TileEventType::Minion, "Monsters", "Fight a band of monsters."},
    {TileEventType::Elite, "Elite", "Fight an elite monster."},
    {TileEventType::Boss, "Boss", "Fight the boss of this land."},
    {TileEventType::Fortune, "Statue of Fortune", "Let fortune change the tiles around you."},
    {TileEventType::Knock, "Knock", "Something knocks from the other side."},
    {TileEventType::GoldenRoulette, "Golden Roulette", "Spin the golden wheel for a prize."},
    {TileEventType::Treasure2, "Great Treasure", "Open a great treasure chest."},
    {TileEventType::TowerClimbing, "Tower", "Climb the tower floor by floor."},
};

// Returns a pointer into the static table, valid for the whole run, or null when no row matches.
const TileText* find(TileEventType eventType) {
    for (const TileText& text : kTileTexts)
        if (text.eventType == eventType) return &text;
    return nullptr;
}

} // namespace

std::string TileTexts::getNameTile(TileEventType eventType) {
    const TileText* text = find(eventType);
    // The fallback is needed because a std::string must not be built from a null pointer.
    return text ? text->name : "";
}

std::string TileTexts::getDescriptionTile(TileEventType eventType) {
    const TileText* text = find(eventType);
    return text ? text->description : "";
}

// The event is ignored: each tile type, battle or not, gives 1.
int TileTexts::getEnemyCountBattle(TileEventType) { return 1; }

std::vector<TileEventType> TileTexts::getTileEventCanInStatueOfFortune() {
    return {TileEventType::Coin, TileEventType::Crock, TileEventType::Treasure1};
}

} // namespace Keldo
