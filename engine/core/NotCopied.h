#pragma once

namespace Keldo::Engine {

// A member its owner's copies start without and keep their own of when assigned: what an object
// found or was told for itself (a search's answer, a caller's completion), which a copy would
// only get wrong.
template <typename T> struct NotCopied : T {
    NotCopied() = default;
    NotCopied(const NotCopied&) : T() {}
    NotCopied& operator=(const NotCopied&) { return *this; }
};

} // namespace Keldo::Engine
