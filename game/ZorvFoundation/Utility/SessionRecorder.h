#pragma once
#include "Game/Core/GameResult.h"
#include "Helper/PlayMode.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo {

// A few values of the current session, in memory only (zero or None at first); the lobby reads
// how the last run ended. The first copy becomes the instance and its object is kept across
// scene loads; a later copy leaves it in place and stays passive.
class SessionRecorder : public Engine::Component {
public:
    KELDO_CLONEABLE(SessionRecorder)
    SessionRecorder() = default;

    // Null until a copy has been created.
    static SessionRecorder* instance() { return instance_.get(); }

    void onCreate() override;

    GameResult lastGameResult() const { return lastGameResult_; }
    void setLastGameResult(GameResult result) { lastGameResult_ = result; }
    int completedGameCount() const { return completedGameCount_; }
    void onCompletedGame() { ++completedGameCount_; }
    int goHomeScreenCount() const { return goHomeScreenCount_; }
    void onGoHomeScreen() { ++goHomeScreenCount_; }
    int lastPlayLevel() const { return lastPlayLevel_; }
    void setLastPlayLevel(int level) { lastPlayLevel_ = level; }
    PlayMode lastSelectedPlayMode() const { return lastSelectedPlayMode_; }
    void setLastSelectedPlayMode(PlayMode mode) { lastSelectedPlayMode_ = mode; }
    int preserveGold() const { return preserveGold_; }
    void setPreserveGold(int gold) { preserveGold_ = gold; }
    int preserveSilentKey() const { return preserveSilentKey_; }
    void setPreserveSilentKey(int key) { preserveSilentKey_ = key; }

    // Remembers the engine's current time scale, then sets newTimeScale.
    void saveTimeScaleNSetNewOne(float newTimeScale);
    void restoreSavedTimeScale();

protected:
    SessionRecorder(const SessionRecorder&) = default;

private:
    inline static Engine::Ref<SessionRecorder> instance_;

    GameResult lastGameResult_ = GameResult::None;
    int completedGameCount_ = 0;
    int goHomeScreenCount_ = 0;
    int lastPlayLevel_ = 0;
    PlayMode lastSelectedPlayMode_ = PlayMode::None;
    int preserveGold_ = 0;
    int preserveSilentKey_ = 0;
    float savedTimeScale_ = 0.f;
};

} // namespace Keldo
