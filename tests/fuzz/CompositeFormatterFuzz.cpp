// A composite format from the data (or a translation) filled with arguments of every kind.
#include "ZorvFoundation/Utility/CompositeFormatter.h"

#include <cmath>
#include <limits>
#include <vector>

#include "tests/fuzz/FuzzSupport.h"

using namespace Keldo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string format = Fuzz::text(data, size);
    const std::vector<FormatArg> args{int64_t(-1234567890123), 42, uint8_t(255), 0.5, -1.25f, 1e300,
                                      std::numeric_limits<double>::quiet_NaN(), true, 'x', "text"};
    std::string out, error;
    CompositeFormatter::fill(out, format, args, error);
    for (const FormatArg& arg : args) {
        out.clear();
        CompositeFormatter::formatValue(out, arg, format, error);
    }
    return 0;
}
