#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Keldo::Engine {

// The fixed, ordered table of sorting layers. A layer's value is its place in the table
// counted from "Default" (0): lower values are drawn first.
class SortingLayers {
public:
    static const std::vector<std::string>& names();
    static bool exists(std::string_view name);
    // The value of `name`; an unknown name counts as "Default" and is logged once.
    static int value(std::string_view name);
    // The name of the layer with `value`; "Default" for a value outside the table.
    static const std::string& name(int value);
};

} // namespace Keldo::Engine
