#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class SkeletonAnimation;
}

namespace Keldo {

struct ScaledSpineAnimation {
    std::string animation;
    float timeScale = 1.f;
};

// The animations of a tile's event object; every entry plays at the idle entry's time scale.
// When the object first becomes active it loops idle, if it has a skeleton.
class TileEventAnimation : public Engine::Component {
public:
    KELDO_CLONEABLE(TileEventAnimation)
    TileEventAnimation() = default;

    ScaledSpineAnimation idle{"idle"}, play{"skill"}, close{"die"};
    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    float currentTimeScale = 1.f;

    void onCreate() override;
    void playAnimIdle();
    void playAnimPlay();
    void playAnimClose();
    void setTimeScale(float timeScale);

protected:
    TileEventAnimation(const TileEventAnimation&) = default;
};

// Layout data of the board editor; nothing of it runs in a run.
class TileGenerator : public Engine::Component {
public:
    KELDO_CLONEABLE(TileGenerator)
    TileGenerator() = default;
    int stageId = 0;
    int maxTileInRow = 10;
    float spacingX = 0.f, spacingY = 0.f;

protected:
    TileGenerator(const TileGenerator&) = default;
};

// A wall between two rounds; only its looks.
class Wall : public Engine::Component {
public:
    KELDO_CLONEABLE(Wall)
    Wall() = default;

protected:
    Wall(const Wall&) = default;
};

} // namespace Keldo
