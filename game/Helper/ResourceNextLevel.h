/*
 * Declares the next-level counter, a stored resource in the template's default value type.
 */
#pragma once
#include "Helper/StoredResource.h"

namespace Keldo {

class ResourceNextLevel : public StoredResource<ResourceNextLevel> {
public:
    std::string getDisplayName() const override;
    void instanceRefreshUi() override;
};

} // namespace Keldo
