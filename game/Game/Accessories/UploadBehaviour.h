#pragma once
// A developers' tool, left out of release builds.
#ifndef NDEBUG
#include <string>

#include "engine/scene/Component.h"

namespace Keldo {

// Sends every file of a folder inside the level folder to the cloud storage, one after
// another, when it starts. Any other folder is refused (logged) and nothing is sent.
class UploadBehaviour : public Engine::Component {
public:
    KELDO_CLONEABLE(UploadBehaviour)
    UploadBehaviour() = default;

    // Absolute, or relative to the persistent-data folder.
    std::string folderPath;

    void onStart() override;
    // The files sent so far, with how each ended.
    int sent() const { return sent_; }
    int failed() const { return failed_; }

protected:
    UploadBehaviour(const UploadBehaviour&) = default;

private:
    Engine::Sequence upload();
    int sent_ = 0;
    int failed_ = 0;
};

} // namespace Keldo
#endif
