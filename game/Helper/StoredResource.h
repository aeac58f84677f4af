#pragma once
#include "Helper/PrefKey.h"
#include "ZorvFoundation/Utility/IHelperInit.h"
#include "ZorvFoundation/Utility/LazySingleton.h"

#include <optional>
#include <string>

namespace Keldo {

// One spendable resource held as an integer under "ResourceHelper", separator, display name.
// `instance()` (made on first read, kept for the run) is what the static operations act on; a
// counter made directly is a separate object over the same store entry.
//
// Before `init` the value is 0 and there is no key: such a counter changes only in memory.
// The value is never clamped; callers that must not go below zero call tryToConsume first.
// A sum past the int range stops at its end instead of wrapping.
template <typename T>
class StoredResource : public IHelperInit, public LazySingleton<T> {
public:
    static int value() { return T::instance().instanceValue; }
    // amount 0 writes nothing but still refreshes when asked.
    static void update(int amount, bool alsoSave = true, bool willRefreshUi = true) {
        T::instance().instanceUpdate(amount, alsoSave);
        if (willRefreshUi) refreshUi();
    }
    static void setValue(int newValue, bool alsoSave = true) { T::instance().instanceSetValue(newValue, alsoSave); }
    // Short: the shortage toast, false, and nothing changes. Else spends (saved), refreshes, true.
    static bool tryToConsume(int amount) { return T::instance().instanceTryToConsume(amount); }
    static void refreshUi() { T::instance().instanceRefreshUi(); }
    static void showInsufficientToast() { T::instance().toastShortage(); }

    std::optional<PrefKey> mPrefKey;
    int instanceValue = 0;

    void init() override;
    void lateInit() override {}

    virtual void instanceUpdate(int amount, bool alsoSave);
    virtual void instanceSetValue(int newValue, bool alsoSave);
    // The display text of the toast, and the suffix of the store key: unique per counter.
    virtual std::string getDisplayName() const = 0;
    virtual void instanceRefreshUi() {}
    virtual int getDefaultValue() const { return 0; }

    bool instanceTryToConsume(int amount);

protected:
    StoredResource() = default;

private:
    void toastShortage() const;
};

namespace StoredResourceDetail {
int saturatedSum(int value, int amount);
void writeValue(const std::optional<PrefKey>& key, int value, bool alsoSave);
int readValue(const PrefKey& key, int defaultValue);
void showShortageToast(const std::string& displayName);
} // namespace StoredResourceDetail

template <typename T> void StoredResource<T>::init() {
    PrefKey key(PrefKeyFamily::ResourceHelper);
    key.init({PrefKey(getDisplayName())});
    mPrefKey = key;
    instanceValue = StoredResourceDetail::readValue(*mPrefKey, getDefaultValue());
}

template <typename T> void StoredResource<T>::instanceUpdate(int amount, bool alsoSave) {
    if (amount == 0) return;
    instanceSetValue(StoredResourceDetail::saturatedSum(instanceValue, amount), alsoSave);
}

template <typename T> void StoredResource<T>::instanceSetValue(int newValue, bool alsoSave) {
    instanceValue = newValue;
    StoredResourceDetail::writeValue(mPrefKey, newValue, alsoSave);
}

template <typename T> bool StoredResource<T>::instanceTryToConsume(int amount) {
    if (instanceValue < amount) {
        toastShortage();
        return false;
    }
    instanceUpdate(-amount, true);
    instanceRefreshUi();
    return true;
}

template <typename T> void StoredResource<T>::toastShortage() const {
    StoredResourceDetail::showShortageToast(getDisplayName());
}

} // namespace Keldo
