/*
 * Keeps the unlocked state of talents in the preference store and derives the player's talent buff
 * from it. Nothing is cached: each buff request walks the talent list and reads the flags again,
 * so an unlock counts from the next request on. The icon and name lookups are independent of the
 * unlocked state.
 */
#include "Helper/TalentTree.h"

#include "AssetData/PersistenceAsset.h"
#include "Game/Lobby/LobbyResourceHolder.h"
#include "Helper/BuffText.h"
#include "engine/store/PreferenceStore.h"

namespace Keldo {

using Engine::PreferenceStore;

// Part of the stored format: talent 7 lives under "TalentUnlocked#7", and another spelling would
// make existing unlocks read as false.
std::string TalentTree::talentKey(int talentId) { return "TalentUnlocked#" + std::to_string(talentId); }

bool TalentTree::isTalentUnlocked(int talentId) { return PreferenceStore::getBool(talentKey(talentId), false); }

void TalentTree::setTalentUnlocked(int talentId) {
    PreferenceStore::setBool(talentKey(talentId), true);
    PreferenceStore::save();
}

// Adds to what the holder already contains and does not clear it first, so a caller that wants the
// talents alone starts from an empty holder, as buildTalentBuff does.
void TalentTree::getTalentBuff(BuffHolder& outterBuff) {
    for (const TalentAsset& node : PersistenceAsset::instance().listTalentAsset) {
        // A node without a right-hand talent still contributes its singles; hasRight is tested
        // first, so the id of an absent talent is not looked up.
        if (node.hasRight && isTalentUnlocked(node.talentRight.id)) BuffText::addBuffTo(outterBuff, node.talentRight.buff);
        for (const TalentSingleAsset& single : node.listTalentSingle)
            if (isTalentUnlocked(single.id)) BuffText::addBuffTo(outterBuff, single.buff);
    }
}

BuffHolder TalentTree::buildTalentBuff() {
    BuffHolder holder;
    getTalentBuff(holder);
    return holder;
}

std::string TalentTree::getIconTalent(const BuffTarget& target) {
    const LobbyResourceHolder* holder = LobbyResourceHolder::instance();
    if (holder == nullptr) return {};
    // The first match in holder order wins, so a later entry with the same entity and stat is not
    // reached.
    for (const TalentDisplay& display : holder->mapTalentIcon)
        if (display.buffTarget.entity == target.entity && display.buffTarget.stat == target.stat) return display.icon;
    return {};
}

std::string TalentTree::getTalentString(TalentBuffType type) {
    switch (type) {
    case TalentBuffType::None: return {};
    case TalentBuffType::Damage: return "Damage";
    case TalentBuffType::AttackSpeed: return "Attack speed";
    case TalentBuffType::AttackRange: return "Attack range";
    case TalentBuffType::CritRate: return "Critical rate";
    case TalentBuffType::CritDamage: return "Critical damage";
    case TalentBuffType::GoldBed: return "Gold bed";
    case TalentBuffType::HpDoor: return "Door HP";
    case TalentBuffType::TrapRate: return "Trap rate";
    case TalentBuffType::RepairStation: return "Repair station";
    case TalentBuffType::CruxcifixStunRate: return "Crucifix stun rate";
    case TalentBuffType::SummonRate: return "Summon rate";
    case TalentBuffType::KillBossBonus: return "Boss kill bonus";
    case TalentBuffType::LowHpDoorAttackBuff: return "Attack bonus at low door HP";
    case TalentBuffType::HpFridge: return "Fridge HP";
    case TalentBuffType::HpHealDoor: return "Door healing";
    case TalentBuffType::DoorRepairCD: return "Door repair cooldown";
    }
    // Reached only by a value that matches no case, such as an integer cast to the enum.
    return {};
}

} // namespace Keldo
