/*
 * Declares the diamond counter, a stored resource in the template's default value type.
 */
#pragma once
#include "Helper/StoredResource.h"

namespace Keldo {

class ResourceDiamond : public StoredResource<ResourceDiamond> {
public:
    std::string getDisplayName() const override;
    void instanceRefreshUi() override;
};

} // namespace Keldo
