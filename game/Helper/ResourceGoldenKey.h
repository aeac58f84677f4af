/*
 * Declares the golden key counter, a stored resource in the template's default value type.
 */
#pragma once
#include "Helper/StoredResource.h"

namespace Keldo {

class ResourceGoldenKey : public StoredResource<ResourceGoldenKey> {
public:
    std::string getDisplayName() const override;
    void instanceRefreshUi() override;
};

} // namespace Keldo
