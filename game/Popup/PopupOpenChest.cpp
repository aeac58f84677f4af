#include "Popup/PopupOpenChest.h"

#include <utility>

#include "Helper/AchievementProgress.h"
#include "Helper/HeroRoster.h"
#include "Helper/PackageRewards.h"
#include "Helper/RelicRoster.h"
#include "Popup/PopupListPackageReward.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemNode3.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

using namespace Engine;

void PopupOpenChest::remapReferences(const CloneMap& map) {
    nodeChestModel = map.map(nodeChestModel);
    fxExplosion = map.map(fxExplosion);
    chest = map.map(chest);
}

void PopupOpenChest::setData(PackageType packageType_, int count_) {
    packageType = packageType_;
    count = count_;
    listAdditionalItem.reset();
    gradeRate.reset();
    if (packageType == PackageType::SpecialChest) {
        if (ItemNode3* node = nodeChestModel.get()) node->setState(TriState::State2);
        gradeRate = HeroRoster::specialChestGradeRate;
    } else if (packageType == PackageType::NormalChest) {
        if (ItemNode3* node = nodeChestModel.get()) node->setState(TriState::State1);
        gradeRate = HeroRoster::normalChestGradeRate;
    }
    if (GameObject* c = chest.get()) c->setActive(true);
    if (GameObject* fx = fxExplosion.get()) fx->setActive(false);
    startSequence(opening());
}

std::vector<PackageItem> PopupOpenChest::buildContents(PackageType packageType, int count,
                                                       const std::optional<WeightedRandomizer<Grade>>& gradeRate) {
    std::vector<PackageItem> contents = PackageRewards::buildListPackageItem(packageType, count);
    if (packageType == PackageType::Artifact) {
        contents.emplace_back(RewardType::Artifact, 1, RelicRoster::getRandomRelicId());
    } else if (gradeRate && gradeRate->Count() > 0) {
        PackageRewards::addUniqueRewardsToList(
            PackageRewards::buildListPackageItem(*gradeRate, count * kHeroCardsPerChest, PackageRewards::getPackageItemHero),
            contents);
    } else {
        Log::warning(str("PopupOpenChest: package type ", int(packageType), " has no hero grade table; no hero cards"));
    }
    return contents;
}

Sequence PopupOpenChest::opening() {
    co_await waitSeconds(kOpenDelay);
    if (GameObject* fx = fxExplosion.get()) fx->setActive(true);
    co_await waitSeconds(kBurstDelay);
    if (GameObject* c = chest.get()) c->setActive(false);
    close();
    std::vector<PackageItem> contents = buildContents(packageType, count, gradeRate);
    if (listAdditionalItem) contents.insert(contents.end(), listAdditionalItem->begin(), listAdditionalItem->end());
    AchievementProgress::increasingValue(AchievementType::OpenChest, 1);
    if (CanvasGlobal* canvas = CanvasGlobal::instance())
        canvas->showPopupListPackageReward(std::move(contents), PopupListPackageReward::kChestDescription, true);
}

} // namespace Keldo
