#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace Keldo {

// A player as the game shows it: display name, sign-in data and experience. The main user is the
// device's own player, one record per field in the preference store; every write is saved at
// once. Other records are made-up opponents and are never stored. An empty text means "none".
class UserProfile {
public:
    static constexpr const char* kUserNameKey = "User_UserName";
    static constexpr const char* kLoginTypeKey = "User_LoginType";
    static constexpr const char* kExtraInfo1Key = "User_ExtraInfo1";
    static constexpr const char* kLegacyAccountIdKey = "User_LegacyAccountId";
    static constexpr const char* kAccountProviderKey = "User_AccountProvider";
    static constexpr const char* kAccountIdKey = "User_AccountId";
    static constexpr const char* kExtraInfo2Key = "User_ExtraInfo2";
    static constexpr const char* kXpKey = "User_Xp";
    static constexpr const char* kFacebookConnectedKey = "User_FacebookConnected";

    static constexpr const char* kNotSignedIn = "None";
    // The provider of accounts made by the earlier version of the profile.
    static constexpr const char* kProviderLegacy = "Legacy";
    static constexpr const char* kProviderGoogle = "Google";
    static constexpr const char* kProviderApple = "Apple";
    static constexpr const char* kProviderFacebook = "Facebook";
    // Filled with the install id.
    static constexpr const char* kDefaultUserNameFormat = "Player{0}";

    std::string userName;
    std::string loginType = kNotSignedIn;
    std::string extraInfo1;
    std::string legacyAccountId;
    std::string accountProvider;
    std::string accountId;
    std::string extraInfo2;
    int64_t xp = 0;

    // Creates and loads the main user once (after SettingsStore::init, whose install id the default
    // name uses); later calls do nothing.
    static void initMainUser();
    // At each start: the main user read again from the store, into the same object when one
    // exists (a start in the same process, as a restart is in the tests, keeps no stale values).
    static void loadMainUser();
    // Nullptr before initMainUser.
    static UserProfile* mainUser() { return mainUser_.get(); }
    // The stored record with the defaults for absent keys; an account of the earlier version with no
    // current account becomes the current account here, and is stored so.
    static UserProfile loadStored();

    // These write the main user (created first when missing).
    static void saveUsername(const std::string& text);
    // Every field but xp.
    static void saveMainUser();
    static void addXp(int64_t amount);

    float level() const;
    int levelRounded() const;
    bool isSignedIn() const;
    static bool isFacebookConnected();

    // A made-up opponent near the main user's experience: xp * r with r uniform in [0.5, 2.2].
    static UserProfile getFakeUser();

private:
    static inline std::unique_ptr<UserProfile> mainUser_;
};

} // namespace Keldo
