#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "Helper/PackageRewards.h"
#include "Helper/ResourceGoldenKey.h"
#include "Helper/ResourceMagicRune.h"
#include "Helper/StageProgress.h"
#include "Meta/IapMeta.h"
#include "Meta/YrkIap.h"
#include "Templates/PopupTemplates.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/store/KeyValueDatabase.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/TestWorld.h"
#include "tests/game/Meta/PurchaseTestSupport.h"

using namespace Keldo;
using namespace Keldo::Testing;
using Engine::Publisher;
using Engine::Testing::TestWorld;
namespace fs = std::filesystem;

namespace {

constexpr int64_t kFirstOrder = 5000;
constexpr int kStopped = 200;

fs::path accountPath(const fs::path& profile) { return profile / "store-account.json"; }

// Runs `body` in a child process, a real start of the game's code with nothing carried over from
// this one, and returns its exit status.
int inChildProcess(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One session of the game on the profile, as main starts one. With `play`, the player buys a
// diamond pack, a run ends with its rewards and the gold pack is bought with diamonds. The
// process stops dead right after durable write number `stopAt` (0: never); otherwise its exit
// status is the number of durable writes it made.
int session(const fs::path& profile, bool play, int stopAt) {
    int writes = 0;
    Engine::KeyValueDatabase::setAfterCommitHook([&] {
        if (++writes == stopAt) _exit(kStopped);
    });
    Publisher::keepAccountIn(accountPath(profile).string());
    {
        TestWorld world;
        registerPopupTemplates();
        Engine::openStores(profile.string());
        PersistenceAsset::install(purchaseRegistry());
        addQuestRows();
        ResourceDiamond::instance().init();
        ResourceCoin::instance().init();
        ResourceGoldenKey::instance().init();
        ResourceMagicRune::instance().init();
        StaminaStore::init();
        world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
        Publisher::setCatalogue(purchaseCatalogue());
        world.create("YrkIap")->addComponent<YrkIap>();
        world.create("IapMeta")->addComponent<IapMeta>();
        world.steps(3);
        if (play) {
            StorePurchases::buyProduct(PackageType::Diamond2);
            world.steps(3);
            PackageRewards::saveReward(std::vector<PackageItem>{{RewardType::GoldenKey, 3, 0}, {RewardType::MagicRune, 7, 0}});
            StageProgress::setReached(4);
            world.step();
            if (ResourceDiamond::tryToConsume(50)) ResourceCoin::update(5000);
            world.steps(2);
        }
        world.steps(2);
        Engine::closeStores();
        PersistenceAsset::install(nullptr);
    }
    return writes;
}

struct Found {
    int64_t nextOrder = 0;
    size_t unconsumed = 0;
    int64_t diamonds = 0, coins = 0, keys = 0, runes = 0, purchases = 0, reached = 0;
};

Found inspect(const fs::path& profile) {
    Found found;
    std::ifstream in(accountPath(profile));
    const nlohmann::json account = nlohmann::json::parse(in);
    found.nextOrder = account.at("nextOrderId").get<int64_t>();
    found.unconsumed = account.value("unconsumed", nlohmann::json::array()).size();
    Engine::openStores(profile.string());
    ResourceDiamond::instance().init();
    ResourceCoin::instance().init();
    ResourceGoldenKey::instance().init();
    ResourceMagicRune::instance().init();
    found.diamonds = ResourceDiamond::value();
    found.coins = ResourceCoin::value();
    found.keys = ResourceGoldenKey::value();
    found.runes = ResourceMagicRune::value();
    found.purchases = StorePurchases::getPurchasedCount(PackageType::Diamond2);
    StageProgress::instance().init();
    found.reached = StageProgress::reachedIndex();
    Engine::closeStores();
    return found;
}

void freshProfile(const fs::path& profile) {
    fs::remove_all(profile);
    fs::create_directories(profile);
    std::ofstream(accountPath(profile)) << R"({"nextOrderId": )" << kFirstOrder << "}";
}

} // namespace

// The game is stopped dead after each durable write of a session that buys a diamond pack, ends a
// run and buys the gold pack, then started again: each grant is whole or absent, a payment made
// is granted exactly once, and no order id is handed out twice.
TEST(MetaGrantKill, EveryStopPointLeavesEachGrantWholeOrAbsent) {
    const fs::path profile = fs::temp_directory_path() / Engine::str("keldo-grant-kill-", getpid());
    freshProfile(profile);
    const int writes = inChildProcess([&] { return session(profile, true, 0); });
    ASSERT_GT(writes, 2);
    ASSERT_LT(writes, kStopped);
    const Found whole = inspect(profile);
    EXPECT_EQ(whole.diamonds, 1100 - 50);
    EXPECT_EQ(whole.coins, 5000);

    for (int stop = 1; stop <= writes; ++stop) {
        SCOPED_TRACE(Engine::str("stopped after durable write ", stop, " of ", writes));
        freshProfile(profile);
        ASSERT_EQ(inChildProcess([&] { return session(profile, true, stop); }), kStopped);
        ASSERT_LT(inChildProcess([&] { return session(profile, false, 0); }), kStopped);
        const Found f = inspect(profile);
        const bool paid = f.nextOrder == kFirstOrder + 1;
        EXPECT_TRUE(paid || f.nextOrder == kFirstOrder) << f.nextOrder;
        EXPECT_EQ(f.unconsumed, 0u) << "a payment is granted and consumed at the next start";
        EXPECT_EQ(f.purchases, paid ? 1 : 0) << "granted once for the payment";
        const bool goldPack = f.coins == 5000;
        EXPECT_TRUE(goldPack || f.coins == 0) << f.coins;
        EXPECT_EQ(f.diamonds, (paid ? 1100 : 0) - (goldPack ? 50 : 0)) << "no double credit, no pack paid and not given";
        const bool result = f.keys == 3;
        EXPECT_EQ(f.runes, result ? 7 : 0) << "a run's rewards land together";
        EXPECT_EQ(f.reached, result ? 4 : 0) << "with its progress";
    }
    fs::remove_all(profile);
}

// Two sessions in two processes, each paying once: the second's order is new to the game, so it
// is granted, not taken for the first one's.
TEST(MetaGrantKill, OrdersOfALaterProcessAreNeverTakenForEarlierOnes) {
    const fs::path profile = fs::temp_directory_path() / Engine::str("keldo-two-sessions-", getpid());
    fs::remove_all(profile);
    fs::create_directories(profile);
    auto buy = [&] {
        return inChildProcess([&] {
            Publisher::keepAccountIn(accountPath(profile).string());
            TestWorld world;
            registerPopupTemplates();
            Engine::openStores(profile.string());
            PersistenceAsset::install(purchaseRegistry());
            addQuestRows();
            ResourceDiamond::instance().init();
            ResourceCoin::instance().init();
            StaminaStore::init();
            world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
            Publisher::setCatalogue(purchaseCatalogue());
            world.create("YrkIap")->addComponent<YrkIap>();
            world.create("IapMeta")->addComponent<IapMeta>();
            world.steps(3);
            StorePurchases::buyProduct(PackageType::Diamond1);
            world.steps(3);
            Engine::closeStores();
            return 0;
        });
    };
    ASSERT_EQ(buy(), 0);
    ASSERT_EQ(buy(), 0);
    Engine::openStores(profile.string());
    ResourceDiamond::instance().init();
    EXPECT_EQ(StorePurchases::getPurchasedCount(PackageType::Diamond1), 2);
    EXPECT_EQ(ResourceDiamond::value(), 200 + 100) << "the first doubled, the second as paid";
    Engine::closeStores();
    fs::remove_all(profile);
}
