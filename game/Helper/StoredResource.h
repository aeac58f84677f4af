#pragma once
#include "Helper/PrefKey.h"
#include "ZorvFoundation/Utility/IHelperInit.h"
#include "ZorvFoundation/Utility/LazySingleton.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Keldo {

// One spendable resource held as an integer (V: 32 bits, or 64 for a counter that pays 64-bit
// prices) under "ResourceHelper", separator, display name. A 64-bit counter stores a 64-bit
// entry and reads a 32-bit one written by earlier builds as the same number.
// `instance()` (made on first read, kept for the run) is what the static operations act on; a
// counter made directly is a separate object over the same store entry.
//
// Before `init` the value is 0 and there is no key: such a counter changes only in memory.
// The value is never clamped; callers that must not go below zero call tryToConsume first.
// A sum past V's range stops at its end instead of wrapping.
template <typename T, typename V = int>
class StoredResource : public IHelperInit, public LazySingleton<T> {
public:
    using Value = V;

    static V value() { return T::instance().instanceValue; }
    // amount 0 writes nothing but still refreshes when asked.
    static void update(V amount, bool alsoSave = true, bool willRefreshUi = true) {
        T::instance().instanceUpdate(amount, alsoSave);
        if (willRefreshUi) refreshUi();
    }
    static void setValue(V newValue, bool alsoSave = true) { T::instance().instanceSetValue(newValue, alsoSave); }
    // Short: the shortage toast, false, and nothing changes. Else spends (saved), refreshes, true.
    // A negative amount is refused (logged, false).
    static bool tryToConsume(V amount) { return T::instance().instanceTryToConsume(amount); }
    static void refreshUi() { T::instance().instanceRefreshUi(); }
    static void showInsufficientToast() { T::instance().toastShortage(); }

    std::optional<PrefKey> mPrefKey;
    V instanceValue = 0;

    void init() override;
    void lateInit() override {}

    virtual void instanceUpdate(V amount, bool alsoSave);
    virtual void instanceSetValue(V newValue, bool alsoSave);
    // The display text of the toast, and the suffix of the store key: unique per counter.
    virtual std::string getDisplayName() const = 0;
    virtual void instanceRefreshUi() {}
    virtual int getDefaultValue() const { return 0; }

    bool instanceTryToConsume(V amount);

protected:
    StoredResource() = default;

private:
    void toastShortage() const;
};

namespace StoredResourceDetail {
int saturatedSum(int value, int amount);
int64_t saturatedSum(int64_t value, int64_t amount);
void writeValue(const std::optional<PrefKey>& key, int value, bool alsoSave);
void writeValue(const std::optional<PrefKey>& key, int64_t value, bool alsoSave);
int readValue(const PrefKey& key, int defaultValue);
int64_t readValue(const PrefKey& key, int64_t defaultValue);
std::string shortageNoun(const std::string& displayName);
void showShortageToast(const std::string& displayName);
void refuseNegativeConsume(const std::string& displayName, int64_t amount);
} // namespace StoredResourceDetail

template <typename T, typename V> void StoredResource<T, V>::init() {
    PrefKey key(PrefKeyFamily::ResourceHelper);
    key.init({PrefKey(getDisplayName())});
    mPrefKey = key;
    instanceValue = StoredResourceDetail::readValue(*mPrefKey, V(getDefaultValue()));
}

template <typename T, typename V> void StoredResource<T, V>::instanceUpdate(V amount, bool alsoSave) {
    if (amount == 0) return;
    instanceSetValue(StoredResourceDetail::saturatedSum(instanceValue, amount), alsoSave);
}

template <typename T, typename V> void StoredResource<T, V>::instanceSetValue(V newValue, bool alsoSave) {
    instanceValue = newValue;
    StoredResourceDetail::writeValue(mPrefKey, newValue, alsoSave);
}

template <typename T, typename V> bool StoredResource<T, V>::instanceTryToConsume(V amount) {
    // A negative price (a data fault) would pay the buyer.
    if (amount < 0) {
        StoredResourceDetail::refuseNegativeConsume(getDisplayName(), int64_t(amount));
        return false;
    }
    if (instanceValue < amount) {
        toastShortage();
        return false;
    }
    instanceUpdate(-amount, true);
    instanceRefreshUi();
    return true;
}

template <typename T, typename V> void StoredResource<T, V>::toastShortage() const {
    StoredResourceDetail::showShortageToast(getDisplayName());
}

} // namespace Keldo
