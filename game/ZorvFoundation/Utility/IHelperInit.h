#pragma once

namespace Keldo {

// A player-data helper started by the start-up object: `init` on the creation frame, then
// `lateInit` one frame later.
class IHelperInit {
public:
    virtual ~IHelperInit() = default;
    virtual void init() = 0;
    virtual void lateInit() = 0;
};

} // namespace Keldo
