#pragma once
#include "Helper/StoredResource.h"

namespace Keldo {

// Red beans: the one counter behind the RedBean reward, the RedBean price currency and the
// research page's ability price, 100 on a first run. Time runes are the same counter under
// their older name (ResourceTimeRune is an alias of this class): crediting and spending used
// to go to a separate "Time Rune" entry that research never read, so research stalled after
// its first 100 beans.
//
// `init` folds a stored "Time Rune" entry into this one and removes it, so an older save loses
// nothing and is counted once. Both the red-bean and the time-rune widgets show this value.
class ResourceRedBean : public StoredResource<ResourceRedBean> {
public:
    static constexpr int kFirstRunAmount = 100;

    // The store key the time-rune counter used before it was merged here.
    static std::string timeRuneKey();

    void init() override;
    std::string getDisplayName() const override;
    int getDefaultValue() const override { return kFirstRunAmount; }
    void instanceRefreshUi() override;
};

} // namespace Keldo
