#pragma once

namespace Keldo {

// A plain object made with T's constructor without arguments on the first `instance()` read
// and kept, the same object, until the process ends. Main thread only.
template <typename T>
class LazySingleton {
public:
    static T& instance() {
        // Never freed: helpers may still be reached while other statics are torn down.
        static T* const made = new T();
        return *made;
    }

protected:
    LazySingleton() = default;
};

} // namespace Keldo
