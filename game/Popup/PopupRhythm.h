#pragma once
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"
#include "engine/time/Sequence.h"

namespace Keldo::Engine {
class Text;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {

class ItemNode;
class Line;

// The beginnings of a rhythm game: Start takes six of the points in hand away, and the first
// Press sends the line to its end in 2 s. Nothing scores yet; no flow opens it.
class PopupRhythm : public Popup {
public:
    KELDO_POPUP_CLASS(PopupRhythm)
    PopupRhythm() = default;

    static constexpr int kPointsTaken = 6;
    static constexpr float kLineSeconds = 2.f;

    std::vector<Engine::Ref<Engine::GameObject>> listPointInHand;
    Engine::Ref<Engine::Transform> pointEndLine;
    int score = 0;
    Engine::Ref<Engine::Text> textScore;
    Engine::Ref<Line> line;
    // Positive: waiting for Start; negative: Press can be pressed.
    Engine::Ref<ItemNode> buttonPress;
    bool lineStarted = false;

    void onClickStart();
    void onClickPress();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupRhythm(const PopupRhythm&) = default;

private:
    Engine::Sequence moveLine(Engine::Transform* moved, Engine::Vec3 from, Engine::Vec3 to);
};

} // namespace Keldo
