/*
 * Checks the player's data from the XP curve up to the screens that react to it. The curve tests
 * need no world. The profile tests share one through their fixture and compare the main user in
 * memory with the entries in the preference store. The main user is created once and kept, so
 * tests that change its XP put the old value back. The last two tests run scene objects: the
 * nickname prompt, which depends on the stored name, and a popup's closed listener, counted
 * through the event bus.
 */
#include <gtest/gtest.h>

#include "Popup/PopupNickName.h"
#include "Templates/PopupTemplates.h"
#include "Helper/FakeUserNames.h"
#include "Helper/PickNameMeta.h"
#include "Helper/SettingsStore.h"
#include "Helper/UserLevelCurve.h"
#include "Helper/UserProfile.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/core/Object.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/TestWorld.h"

#include <algorithm>
#include <cctype>
#include <cmath>

using namespace Keldo;
using Engine::PreferenceStore;
using Engine::Testing::TestWorld;

namespace {

class HelperUserProfile : public ::testing::Test {
protected:
    // Members are built before the test body runs, so profiles are loaded and saved with the world
    // already in place.
    TestWorld world{4321};
};

TEST(HelperUserLevelCurve, LevelsBeginAtTheirThresholds) {
    const std::pair<int, int> starts[] = {{2, 74},   {3, 110},  {4, 146},  {5, 182},   {6, 218},   {7, 266},  {8, 314},
                                          {9, 374},  {10, 422}, {15, 746}, {20, 1118}, {25, 1550}, {30, 2018}};
    // Each threshold is checked from both sides: 110 XP is level 3 and 109 is still level 2.
    // Despite its name, xpToLevelRounded rounds down.
    for (auto [level, xp] : starts) {
        EXPECT_EQ(UserLevelCurve::getXpOfLevel(level), xp) << level;
        EXPECT_EQ(UserLevelCurve::xpToLevelRounded(xp), level) << xp;
        EXPECT_EQ(UserLevelCurve::xpToLevelRounded(xp - 1), level - 1) << xp - 1;
        EXPECT_FLOAT_EQ(UserLevelCurve::xpToLevel(xp), float(level)) << xp;
    }
    EXPECT_EQ(UserLevelCurve::getXpOfLevel(0), 0);
    EXPECT_EQ(UserLevelCurve::getXpOfLevel(-3), 0);
    // The value for level 1 is not where that level begins: 0 XP is already level 1, as the next
    // test shows.
    EXPECT_EQ(UserLevelCurve::getXpOfLevel(1), 62);
}

TEST(HelperUserLevelCurve, FractionalLevelsRunFromZeroInLevelOne) {
    EXPECT_EQ(UserLevelCurve::xpToLevelRounded(0), 1);
    EXPECT_FLOAT_EQ(UserLevelCurve::xpToLevel(0), 1.f);
    // Level 1 is measured from 0 to the level 2 threshold of 74, not from the 62 that getXpOfLevel
    // gives for level 1.
    EXPECT_FLOAT_EQ(UserLevelCurve::xpToLevel(73), 1.f + 73.f / 74.f);
    // Level 2 spans 74 to 110, so 92 is 18 of 36 XP into it, which gives 2.5.
    EXPECT_FLOAT_EQ(UserLevelCurve::xpToLevel(92), 2.5f);
    EXPECT_EQ(UserLevelCurve::xpToLevelRounded(-10), 1);
    // Below 0 XP the fractional level drops under 1, while the whole level stays at 1.
    EXPECT_LT(UserLevelCurve::xpToLevel(-10), 1.f);
}

TEST(HelperUserLevelCurve, LargeTotalsMatchAWalkOfTheCurve) {
    for (int64_t xp : {int64_t(2018), int64_t(123456), int64_t(9876543), int64_t(2000000000)}) {
        // Climbs one level at a time using getXpOfLevel alone, then compares with the direct
        // conversion. This ties the two functions together far beyond the table above; 2018 XP,
        // for example, walks to level 30.
        int walked = 1;
        while (UserLevelCurve::getXpOfLevel(walked + 1) <= xp) ++walked;
        EXPECT_EQ(UserLevelCurve::xpToLevelRounded(xp), walked) << xp;
    }
}

TEST(HelperUserLevelCurve, CardGradeXp) {
    EXPECT_EQ(UserLevelCurve::getXpPerCardGrade(Grade::Rare), 8);
    EXPECT_EQ(UserLevelCurve::getXpPerCardGrade(Grade::Epic), 15);
    EXPECT_EQ(UserLevelCurve::getXpPerCardGrade(Grade::Legendary), 106);
    // Common and None give the same amount, so a card without a grade still earns 3.
    EXPECT_EQ(UserLevelCurve::getXpPerCardGrade(Grade::Common), 3);
    EXPECT_EQ(UserLevelCurve::getXpPerCardGrade(Grade::None), 3);
}

TEST_F(HelperUserProfile, FreshInstallIsAnUnsignedLevelOnePlayerNamedAfterTheInstallId) {
    // The default name contains the install id, so the settings are initialised before the profile
    // is loaded.
    SettingsStore::init();
    const UserProfile user = UserProfile::loadStored();
    EXPECT_EQ(user.userName, "Player" + std::to_string(SettingsStore::uuid()));
    EXPECT_EQ(user.loginType, UserProfile::kNotSignedIn);
    EXPECT_FALSE(user.isSignedIn());
    EXPECT_EQ(user.xp, 0);
    EXPECT_FLOAT_EQ(user.level(), 1.f);
    EXPECT_EQ(user.levelRounded(), 1);
    EXPECT_FALSE(UserProfile::isFacebookConnected());
    EXPECT_FALSE(PreferenceStore::hasKey(UserProfile::kUserNameKey)) << "loading writes no default name";
}

TEST_F(HelperUserProfile, AnAccountOfTheEarlierVersionBecomesTheCurrentAccount) {
    // With an old account id stored and no current one, loading copies it into the current keys
    // and marks the provider as legacy. Loading therefore writes to the store here.
    PreferenceStore::setString(UserProfile::kLegacyAccountIdKey, "old-42");
    const UserProfile user = UserProfile::loadStored();
    EXPECT_EQ(user.accountId, "old-42");
    EXPECT_EQ(user.accountProvider, UserProfile::kProviderLegacy);
    EXPECT_EQ(PreferenceStore::getString(UserProfile::kAccountIdKey), "old-42");
    EXPECT_EQ(PreferenceStore::getString(UserProfile::kAccountProviderKey), UserProfile::kProviderLegacy);

    // The old key is still present at this point. Once a current account exists, the second load
    // must prefer it and not copy the old id over it.
    PreferenceStore::setString(UserProfile::kAccountIdKey, "new-7");
    PreferenceStore::setString(UserProfile::kAccountProviderKey, UserProfile::kProviderGoogle);
    const UserProfile current = UserProfile::loadStored();
    EXPECT_EQ(current.accountId, "new-7") << "a current account is left alone";
    EXPECT_EQ(current.accountProvider, UserProfile::kProviderGoogle);
}

TEST_F(HelperUserProfile, SignedInDependsOnLoginTypeProviderAndIds) {
    struct Case {
        const char* loginType;
        const char* provider;
        const char* legacyId;
        const char* accountId;
        bool signedIn;
    };
    // The not-signed-in login type wins even with a valid account id. A Google login needs the
    // account id, while a legacy login is satisfied by either the old id or the account id.
    const Case cases[] = {
        {UserProfile::kNotSignedIn, UserProfile::kProviderGoogle, "", "acc", false},
        {"Google", UserProfile::kProviderGoogle, "", "acc", true},
        {"Google", UserProfile::kProviderGoogle, "", "", false},
        {"Legacy", UserProfile::kProviderLegacy, "old", "", true},
        {"Legacy", UserProfile::kProviderLegacy, "", "", false},
        {"Legacy", UserProfile::kProviderLegacy, "", "acc", true},
    };
    for (const Case& c : cases) {
        UserProfile user;
        user.loginType = c.loginType;
        user.accountProvider = c.provider;
        user.legacyAccountId = c.legacyId;
        user.accountId = c.accountId;
        EXPECT_EQ(user.isSignedIn(), c.signedIn) << c.loginType << " " << c.provider << " '" << c.legacyId << "' '" << c.accountId << "'";
    }
    // Connected means exactly 1; another non-zero value such as 2 does not count.
    PreferenceStore::setInt(UserProfile::kFacebookConnectedKey, 2);
    EXPECT_FALSE(UserProfile::isFacebookConnected());
    PreferenceStore::setInt(UserProfile::kFacebookConnectedKey, 1);
    EXPECT_TRUE(UserProfile::isFacebookConnected());
}

TEST_F(HelperUserProfile, MainUserIsMadeOnceAndItsWritesAreStored) {
    UserProfile::initMainUser();
    UserProfile* main = UserProfile::mainUser();
    ASSERT_NE(main, nullptr);
    UserProfile::initMainUser();
    // A second init keeps the same object, so pointers already handed out stay valid and its
    // values are not reloaded.
    EXPECT_EQ(UserProfile::mainUser(), main);

    // The main user may carry XP from an earlier test, so the checks below are relative to this
    // value.
    const int64_t before = main->xp;
    // With the key gone, its reappearance would reveal a write by addXp(0).
    PreferenceStore::deleteKey(UserProfile::kXpKey);
    UserProfile::addXp(0);
    EXPECT_FALSE(PreferenceStore::hasKey(UserProfile::kXpKey)) << "adding 0 writes nothing";
    UserProfile::addXp(120);
    UserProfile::addXp(-10);
    // Negative amounts are applied too: 120 - 10 leaves a gain of 110, and memory and store agree
    // straight after the call.
    EXPECT_EQ(main->xp, before + 110);
    EXPECT_EQ(PreferenceStore::getLong(UserProfile::kXpKey), main->xp);

    UserProfile::saveUsername("Wren");
    EXPECT_EQ(main->userName, "Wren");
    EXPECT_EQ(PreferenceStore::getString(UserProfile::kUserNameKey), "Wren");

    main->loginType = "Google";
    main->accountProvider = UserProfile::kProviderGoogle;
    main->accountId = "g-1";
    main->extraInfo1 = "one";
    main->extraInfo2 = "two";
    // Changed in memory only, so that a save including XP would be noticed. The store must still
    // hold the total written by addXp.
    main->xp = 999999;
    UserProfile::saveMainUser();
    const UserProfile stored = UserProfile::loadStored();
    EXPECT_EQ(stored.userName, "Wren");
    EXPECT_EQ(stored.loginType, "Google");
    EXPECT_EQ(stored.accountProvider, UserProfile::kProviderGoogle);
    EXPECT_EQ(stored.accountId, "g-1");
    EXPECT_EQ(stored.extraInfo1, "one");
    EXPECT_EQ(stored.extraInfo2, "two");
    EXPECT_EQ(stored.xp, before + 110) << "saveMainUser leaves xp out";
    // Undoes the test value, since the main user outlives this test.
    main->xp = before + 110;
}

TEST_F(HelperUserProfile, FakeUsersHaveListedNamesAndXpNearTheMainUsers) {
    UserProfile::initMainUser();
    UserProfile* main = UserProfile::mainUser();
    const int64_t kept = main->xp;
    // A round number gives fixed bounds: fake users then fall between 500 and 2200 XP.
    main->xp = 1000;
    const auto& names = FakeUserNames::names();
    EXPECT_EQ(names.size(), 38u);
    bool lower = false, asListed = false;
    // Names and XP vary from draw to draw, so 200 draws give both spellings of a name ample chance
    // to appear.
    for (int i = 0; i < 200; ++i) {
        const UserProfile fake = UserProfile::getFakeUser();
        EXPECT_GE(fake.xp, 500);
        EXPECT_LE(fake.xp, 2200);
        const bool listed = std::find(names.begin(), names.end(), fake.userName) != names.end();
        // Takes each name by value, so lowering it leaves the shared list intact. A fake name
        // found in the list as written is not counted as lowered, even if it is all lower case.
        const bool lowered = std::any_of(names.begin(), names.end(), [&](std::string n) {
            // std::tolower is undefined for negative values, hence the unsigned char parameter.
            std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            return n == fake.userName && !listed;
        });
        EXPECT_TRUE(listed || lowered) << fake.userName;
        asListed |= listed;
        lower |= lowered;
    }
    EXPECT_TRUE(lower);
    EXPECT_TRUE(asListed);
    main->xp = -50;
    // Half of a negative total would be negative too; the result is held at 0.
    EXPECT_EQ(UserProfile::getFakeUser().xp, 0);
    main->xp = kept;
}

TEST_F(HelperUserProfile, NicknamePromptOpensASecondAfterStartUntilANameIsStored) {
    // The canvas can show a popup once its template is registered, so this precedes everything
    // else.
    registerPopupTemplates();
    CanvasGlobal* canvas = world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
    // Held through a Ref because the component may be destroyed during the test, and alive() can
    // still be asked afterwards.
    Engine::Ref<PickNameMeta> prompt(world.create("Prompt")->addComponent<PickNameMeta>());
    // 0.9 and then 0.2 seconds put one check on each side of the one-second delay.
    world.advance(0.9);
    EXPECT_FALSE(canvas->isAlreadyShown<PopupNickName>());
    world.advance(0.2);
    EXPECT_TRUE(canvas->isAlreadyShown<PopupNickName>());
    canvas->hidePopup<PopupNickName>();
    world.advance(0.5);
    world.step();
    EXPECT_TRUE(prompt.alive()) << "the prompt stays for the next start of its scene";

    // With a name stored, a new prompt removes itself, and after 1.1 seconds, past the delay, no
    // popup has opened.
    PreferenceStore::setString(UserProfile::kUserNameKey, "Wren");
    world.clearLog();
    Engine::Ref<PickNameMeta> named(world.create("Named")->addComponent<PickNameMeta>());
    world.advance(1.1);
    world.step();
    EXPECT_FALSE(named.alive());
    EXPECT_FALSE(canvas->isAlreadyShown<PopupNickName>());
}

// Counts events for as long as it lives. It registers its own address with the bus, so the
// destructor has to remove it or the bus would keep a dangling pointer.
struct UserDataCounter : IEventListener<OnUserDataUpdated> {
    int count = 0;
    UserDataCounter() { EventBus::AddListener<OnUserDataUpdated>(this); }
    ~UserDataCounter() override { EventBus::RemoveListener<OnUserDataUpdated>(this); }
    void OnEvent(OnUserDataUpdated) override { ++count; }
};

TEST_F(HelperUserProfile, PopupRunsItsClosedListenerOnceAfterClosing) {
    UserDataCounter heard;
    Popup* popup = world.create("Popup")->addComponent<Popup>();
    // Keeps the object after closing, so it can be switched on and closed a second time below.
    popup->destroyOnHide = false;
    popup->setOnClosedListener([] { EventBus::TriggerEvent(OnUserDataUpdated{}); });
    EXPECT_EQ(heard.count, 0);
    popup->close();
    world.step();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(heard.count, 1);
    popup->gameObject()->setActive(true);
    popup->close();
    world.step();
    // The listener was used up by the first close, so reopening and closing again without setting
    // a new one sends no further event.
    EXPECT_EQ(heard.count, 1);
}

} // namespace
