/*
 * Stands in for a display where there is none: it reads no input and shows nothing, yet a
 * screenshot still renders the frame offscreen at the design size.
 */
#include <chrono>

#include "engine/platform/Backend.h"

namespace Keldo::Engine {
namespace {
class NullBackend : public Backend {
public:
    const char* name() const override { return "null"; }
    void pollEvents(std::vector<InputEvent>&) override {}
    void present(const DrawList&) override {}
    bool saveScreenshot(const DrawList& frame, const std::string& path) override {
        return renderToPng(frame, path, int(kDesignWidth), int(kDesignHeight));
    }
    double seconds() const override {
        using namespace std::chrono;
        // A steady clock never steps back, so the difference of two readings holds even when the
        // system time is changed.
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};
} // namespace

std::unique_ptr<Backend> makeNullBackend() { return std::make_unique<NullBackend>(); }

} // namespace Keldo::Engine
