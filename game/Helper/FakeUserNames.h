#pragma once
#include <string>
#include <vector>

namespace Keldo {

// Display names for made-up opponents.
class FakeUserNames {
public:
    static const std::vector<std::string>& names();
    // A uniformly drawn name, in lower case half of the time.
    static std::string getRandomUserName();
    // The sprite name of the registry's default avatar.
    static std::string getDefaultAvatarSprite();
};

} // namespace Keldo
