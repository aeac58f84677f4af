/*
 * Draws a made-up opponent's name from a fixed list and takes the avatar sprite from the registry.
 * Nothing remembers earlier draws, so the same name can come up twice in a row.
 */
#include "Helper/FakeUserNames.h"

#include <algorithm>
#include <cctype>

#include "AssetData/PersistenceAsset.h"
#include "engine/core/Random.h"

namespace Keldo {

const std::vector<std::string>& FakeUserNames::names() {
    // Built on the first call and shared by reference afterwards.
    static const std::vector<std::string> list = {
        "ShadowFox",   "IronMaw",     "Lunaria",     "Grimbold",   "PixelKnight", "Zephyra",    "BrokenAxe",
        "Thornwick",   "NovaBlade",   "Mossbeard",   "RuneSeeker", "Cinderella9", "Drakonis",   "QuietStorm",
        "Ashgrove",    "Velkar",      "FrostByte",   "Marigold",   "Stonejaw",    "Whisperwind", "Korrin",
        "EmberLily",   "Hollowstep",  "Brightmoor",  "Tavish",     "Nightjar",    "Oakenshield", "Sylvaine",
        "GoldenRook",  "Mirewalker",  "Pyrrhus",     "Lanternjack", "Wrenna",     "Obsidian7",  "Farlight",
        "Bramblecrow", "Quillon",     "SaltyDog"};
    return list;
}

std::string FakeUserNames::getRandomUserName() {
    const auto& list = names();
    // Takes a copy, since the lowering below would otherwise alter the shared list. The upper
    // bound is exclusive, so the list's size is a valid argument.
    std::string name = list[static_cast<size_t>(Engine::Random::range(0, static_cast<int>(list.size())))];
    if (Engine::Random::value() < 0.5f)
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

std::string FakeUserNames::getDefaultAvatarSprite() { return PersistenceAsset::instance().defaultAvatar; }

} // namespace Keldo
