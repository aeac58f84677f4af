#pragma once
#include <functional>

#include "Helper/PlayMode.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo {

class ItemNode;

// One play mode's card in the play-mode selection: a tap runs the call-back its popup gave it.
// Its lock node shows the open side from its first frame.
class ILvSelectPlayMode : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvSelectPlayMode)
    ILvSelectPlayMode() = default;

    PlayMode playMode = PlayMode::None;
    Engine::Ref<ItemNode> nodeUnLockPlayMode;

    void onStart() override;
    void setCallBack(std::function<void()> callBack) { callBack_ = std::move(callBack); }
    void onClick();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvSelectPlayMode(const ILvSelectPlayMode&) = default;

private:
    std::function<void()> callBack_;
};

} // namespace Keldo
