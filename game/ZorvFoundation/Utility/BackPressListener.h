#pragma once

namespace Keldo {

// A view that answers the back key while it is the newest on the BackPressHandler stack.
class BackPressListener {
public:
    virtual ~BackPressListener() = default;
    // True when the key was handled: the listener then leaves the stack. False leaves it
    // there, and the key reaches no older listener.
    virtual bool onBackPress() = 0;
};

} // namespace Keldo
