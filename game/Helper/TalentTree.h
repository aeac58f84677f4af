#pragma once
#include "Game/Core/Buff/BuffHolder.h"
#include "Game/Core/Buff/BuffTarget.h"
#include "Game/Core/Buff/TalentBuffType.h"
#include "ZorvFoundation/Utility/LazySingleton.h"

#include <string>

namespace Keldo {

// The talent tree: one stored flag per talent id (false until bought, written and saved at once)
// and the summed buff of the unlocked talents of the registry's talent list.
class TalentTree : public LazySingleton<TalentTree> {
public:
    static bool isTalentUnlocked(int talentId);
    static void setTalentUnlocked(int talentId);

    // Per node in list order: its right-hand talent when the node has one and it is unlocked, then
    // each unlocked single in order.
    static void getTalentBuff(BuffHolder& outterBuff);
    static BuffHolder buildTalentBuff();

    // The sprite of the lobby resource holder's first talent icon whose target has the same entity
    // and stat (the grade is not compared); empty when none matches or no holder is live.
    static std::string getIconTalent(const BuffTarget& target);
    // Empty for None.
    static std::string getTalentString(TalentBuffType type);

    static std::string talentKey(int talentId);

private:
    friend class LazySingleton<TalentTree>;
    TalentTree() = default;
};

} // namespace Keldo
