#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace Keldo {

// A developers' scene tool: fetches one level picture from the cloud storage into the level
// folder when it starts. A failure is logged by the fetch.
class DownloadBehaviour : public Engine::Component {
public:
    KELDO_CLONEABLE(DownloadBehaviour)
    DownloadBehaviour() = default;

    std::string imageId;

    void onStart() override;

protected:
    DownloadBehaviour(const DownloadBehaviour&) = default;

private:
    Engine::Sequence download();
};

} // namespace Keldo
