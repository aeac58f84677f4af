/*
 * Keeps the main user's profile in memory and mirrors it to the preference store. The saving
 * methods and getFakeUser first make sure the main user is loaded, so they work in any order.
 * Level and sign-in state are derived from the fields on each call.
 */
#include "Helper/UserProfile.h"

#include "ZorvFoundation/Utility/Saturated.h"
#include <algorithm>

#include "Helper/FakeUserNames.h"
#include "Helper/SettingsStore.h"
#include "Helper/UserLevelCurve.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/core/Random.h"
#include "engine/store/PreferenceStore.h"

namespace Keldo {

using Engine::PreferenceStore;

UserProfile UserProfile::loadStored() {
    UserProfile user;
    user.userName = PreferenceStore::getString(kUserNameKey, StringUtils::FormatString(kDefaultUserNameFormat, SettingsStore::uuid()));
    user.loginType = PreferenceStore::getString(kLoginTypeKey, kNotSignedIn);
    user.extraInfo1 = PreferenceStore::getString(kExtraInfo1Key);
    user.legacyAccountId = PreferenceStore::getString(kLegacyAccountIdKey);
    user.accountProvider = PreferenceStore::getString(kAccountProviderKey);
    user.accountId = PreferenceStore::getString(kAccountIdKey);
    user.extraInfo2 = PreferenceStore::getString(kExtraInfo2Key);
    user.xp = PreferenceStore::getLong(kXpKey, 0);

    // A profile that has only the legacy id is carried over to the provider and id pair. It is
    // saved at once, so later loads skip this step.
    if (user.accountId.empty() && !user.legacyAccountId.empty()) {
        user.accountProvider = kProviderLegacy;
        user.accountId = user.legacyAccountId;
        PreferenceStore::setString(kAccountProviderKey, user.accountProvider);
        PreferenceStore::setString(kAccountIdKey, user.accountId);
        PreferenceStore::save();
    }
    return user;
}

void UserProfile::initMainUser() {
    if (mainUser_) return;
    mainUser_ = std::make_unique<UserProfile>(loadStored());
}

void UserProfile::loadMainUser() {
    // Assigning into the existing object keeps pointers and references to the main user valid
    // across a reload.
    if (mainUser_)
        *mainUser_ = loadStored();
    else
        initMainUser();
}

void UserProfile::saveUsername(const std::string& text) {
    initMainUser();
    mainUser_->userName = text;
    PreferenceStore::setString(kUserNameKey, text);
    PreferenceStore::save();
}

// Experience isn't written here; addXp stores it whenever it changes.
void UserProfile::saveMainUser() {
    initMainUser();
    const UserProfile& user = *mainUser_;
    PreferenceStore::setString(kLoginTypeKey, user.loginType);
    PreferenceStore::setString(kExtraInfo1Key, user.extraInfo1);
    // This also saves the store, so the entries set above reach it before the account fields below
    // are set.
    saveUsername(user.userName);
    PreferenceStore::setString(kAccountProviderKey, user.accountProvider);
    PreferenceStore::setString(kAccountIdKey, user.accountId);
    PreferenceStore::setString(kLegacyAccountIdKey, user.legacyAccountId);
    PreferenceStore::setString(kExtraInfo2Key, user.extraInfo2);
    PreferenceStore::save();
}

void UserProfile::addXp(int64_t amount) {
    if (amount == 0) return;
    initMainUser();
    mainUser_->xp = saturatedAdd(mainUser_->xp, amount);
    PreferenceStore::setLong(kXpKey, mainUser_->xp);
    PreferenceStore::save();
}

float UserProfile::level() const { return UserLevelCurve::xpToLevel(xp); }

int UserProfile::levelRounded() const { return UserLevelCurve::xpToLevelRounded(xp); }

bool UserProfile::isSignedIn() const {
    if (loginType == kNotSignedIn) return false;
    // A legacy account counts as signed in by its legacy id, even while accountId is empty.
    if (accountProvider == kProviderLegacy && !legacyAccountId.empty()) return true;
    return !accountId.empty();
}

bool UserProfile::isFacebookConnected() { return PreferenceStore::getInt(kFacebookConnectedKey, 0) == 1; }

UserProfile UserProfile::getFakeUser() {
    initMainUser();
    UserProfile fake;
    fake.userName = FakeUserNames::getRandomUserName();
    const float r = Engine::Random::range(0.5f, 2.2f);
    // Scales the main user's total so the fake one is of similar strength: 1000 xp gives roughly
    // 500 to 2200. The floor of 0 covers a negative stored total.
    fake.xp = std::max<int64_t>(0, static_cast<int64_t>(static_cast<float>(mainUser_->xp) * r));
    return fake;
}

} // namespace Keldo
