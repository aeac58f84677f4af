#pragma once
#include <gtest/gtest.h>

#include "AssetData/PersistenceAsset.h"
#include "Helper/EquipmentForge.h"
#include "Helper/HeroRoster.h"
#include "engine/core/Random.h"
#include "engine/store/PreferenceStore.h"

#include <memory>
#include <vector>

namespace Keldo::Testing {

// Heroes 1 to 24; grades cycle Common, Rare, Epic, Legendary by id, professions Vanguard to Striker.
// Hero 3 has one skill with two values.
inline std::unique_ptr<PersistenceAsset> makeRosterRegistry() {
    auto registry = std::make_unique<PersistenceAsset>();
    for (int id = 1; id <= 24; ++id) {
        HeroAsset hero;
        hero.id = id;
        hero.grade = Grade((id - 1) % 4 + 1);
        hero.profession = Profession((id - 1) % 5 + 1);
        hero.mapBaseStat.entries = {{StatType::Atk, BuffValue(40.f + float(id) + 0.75f, 0.f)},
                                    {StatType::Def, BuffValue(10.f, 0.f)},
                                    {StatType::Hp, BuffValue(300.f, 0.f)}};
        if (id == 3) {
            HeroSkillAsset skill;
            skill.valueFormation.listValue = {ValueFormation(1.5f, true), ValueFormation(3.f, false)};
            hero.listSkill.push_back(skill);
        }
        registry->listHero.push_back(hero);
    }
    return registry;
}

// Helpers publish pointers to themselves class-wide, so the objects a test starts stay alive for
// the whole test program (later tests re-publish their own).
template <typename T>
T& keepAlive(std::unique_ptr<T> helper) {
    static std::vector<std::unique_ptr<T>> kept;
    kept.push_back(std::move(helper));
    return *kept.back();
}

// A fresh start of the roster and the forge, as a new process would make them.
inline HeroRoster& startHeroRoster() {
    HeroRoster& roster = keepAlive(std::make_unique<HeroRoster>());
    roster.init();
    roster.lateInit();
    return roster;
}

inline EquipmentForge& startEquipmentForge() {
    EquipmentForge& forge = keepAlive(std::make_unique<EquipmentForge>());
    forge.init();
    return forge;
}

class RosterRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PreferenceStore::openInMemory();
        Engine::Random::seed(2024);
        PersistenceAsset::install(makeRosterRegistry());
    }
    void TearDown() override {
        HeroRoster::listHeroAssetOwned.clear(); // it points into this test's registry
        PersistenceAsset::install(nullptr);
        Engine::PreferenceStore::openInMemory();
    }
};

} // namespace Keldo::Testing
