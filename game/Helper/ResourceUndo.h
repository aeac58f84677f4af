/*
 * Declares the undo counter, a stored resource in the template's default value type.
 */
#pragma once
#include "Helper/StoredResource.h"

namespace Keldo {

class ResourceUndo : public StoredResource<ResourceUndo> {
public:
    std::string getDisplayName() const override;
    void instanceRefreshUi() override;
};

} // namespace Keldo
