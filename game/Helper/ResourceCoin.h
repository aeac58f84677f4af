#pragma once
#include "Helper/StoredResource.h"

namespace Keldo {

// Held in 64 bits: hero level prices pass the 32-bit range from level 24 on.
class ResourceCoin : public StoredResource<ResourceCoin, int64_t> {
public:
    std::string getDisplayName() const override;
    void instanceRefreshUi() override;
};

} // namespace Keldo
