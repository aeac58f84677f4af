#pragma once
#include "Helper/StoredResource.h"

namespace Keldo {

class ResourceCoin : public StoredResource<ResourceCoin> {
public:
    std::string getDisplayName() const override;
    void instanceRefreshUi() override;
};

} // namespace Keldo
