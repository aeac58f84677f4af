#pragma once

namespace Keldo {

// How other stores ask and grant ownership of an id.
class IOwnedLookup {
public:
    virtual ~IOwnedLookup() = default;
    virtual bool isOwned(int id) const = 0;
    virtual void setOwned(int id) = 0;
};

} // namespace Keldo
