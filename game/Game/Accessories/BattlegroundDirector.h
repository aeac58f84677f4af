#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"

namespace Keldo {

namespace Engine {
class GameObject;
class Transform;
}

// A background piece of one layer; its two marks are its left and right ends.
class BattlegroundBlock : public Engine::Component {
public:
    KELDO_CLONEABLE(BattlegroundBlock)
    BattlegroundBlock() = default;

    Engine::Ref<Engine::Transform> edgeLeft;
    Engine::Ref<Engine::Transform> edgeRight;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    BattlegroundBlock(const BattlegroundBlock&) = default;
};

// What one layer must cover.
struct BattlegroundViewport {
    Engine::Ref<Engine::Transform> viewportLeft;
    Engine::Ref<Engine::Transform> viewportRight;
};

// The camera-bound marks of the battleground, one viewport per layer.
class BattlegroundDynamic : public Engine::Component {
public:
    KELDO_CLONEABLE(BattlegroundDynamic)
    BattlegroundDynamic() = default;

    std::vector<BattlegroundViewport> listViewports;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    BattlegroundDynamic(const BattlegroundDynamic&) = default;
};

// The endless side-scrolling background of a fight. Each layer is a row of copies of its block,
// left to right. Every 0.5 s of scaled engine time (the first 0.5 s after init), each layer
// changes at most once: a block is added on the right when its viewport's right mark has passed
// the last block's right end, else the first block is dropped when the viewport's left mark has
// passed its right end. The rows only grow to the right and shed on the left.
class BattlegroundDirector : public Engine::Component {
public:
    KELDO_CLONEABLE(BattlegroundDirector)
    BattlegroundDirector() = default;

    static constexpr float UPDATE_INTERVAL = 0.5f;

    Engine::Ref<Engine::Transform> scaler;
    // Templates, one per layer in layer order; inactive objects kept under the director.
    std::vector<Engine::Ref<BattlegroundBlock>> listTemplateBlock;
    Engine::Ref<BattlegroundDynamic> templateMapDynamic;

    void init(Engine::Transform* movingCamera);
    void updateView();

    const std::vector<std::vector<Engine::Ref<BattlegroundBlock>>>& layers() const { return layers_; }
    BattlegroundDynamic* mapDynamic() const { return mapDynamic_.get(); }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    BattlegroundDirector(const BattlegroundDirector&) = default;

private:
    BattlegroundBlock* makeBlock(size_t layer);
    Engine::Sequence updateLoop();

    std::vector<std::vector<Engine::Ref<BattlegroundBlock>>> layers_;
    Engine::Ref<BattlegroundDynamic> mapDynamic_;
};

// Builds the battleground of the current round when it starts, under itself, following the
// battle canvas's world camera.
class MetaBattleground : public Engine::Component {
public:
    KELDO_CLONEABLE(MetaBattleground)
    MetaBattleground() = default;

    void onStart() override { init(); }
    void init();
    BattlegroundDirector* director() const { return director_.get(); }

protected:
    MetaBattleground(const MetaBattleground&) = default;

private:
    Engine::Ref<BattlegroundDirector> director_;
};

} // namespace Keldo
