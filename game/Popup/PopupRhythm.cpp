/*
 * Lays out ten glowing points, a track with a line on it and two buttons in rhythmSpec, and
 * connects them to a PopupRhythm in bindRhythm. The ids are the link between the two functions, so
 * they must match. Start thins out the hand and uncovers Press; Press then runs moveLine as a
 * sequence that shifts the line a little each frame. The lineStarted flag keeps that sequence from
 * being started twice.
 */
#include "Popup/PopupRhythm.h"

#include <algorithm>
#include <string>

#include "Game/Core/Line.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

namespace {
constexpr int kPoints = 10;
} // namespace

// Each round draws an index from the points still in the list, so no point is taken twice. The
// first tap brings the ten points down to four; another tap takes those four and stops at the
// empty list.
void PopupRhythm::onClickStart() {
    for (int i = 0; i < kPointsTaken && !listPointInHand.empty(); ++i) {
        const auto at = std::size_t(Random::range(0, int(listPointInHand.size())));
        if (GameObject* point = listPointInHand[at].get()) point->setActive(false);
        listPointInHand.erase(listPointInHand.begin() + std::ptrdiff_t(at));
    }
    // The negative side of the node is the real Press button, which bindRhythm leaves inactive
    // until now.
    if (ItemNode* node = buttonPress.get()) node->setPositive(false);
}

void PopupRhythm::onClickPress() {
    if (lineStarted) return;
    Line* moved = line.get();
    Transform* end = pointEndLine.get();
    if (!moved || !end) return;
    // Set after both references are known to exist, so a press that finds one missing does not use
    // up the single run.
    lineStarted = true;
    Transform* t = moved->transform();
    startSequence(moveLine(t, t->localPosition(), end->localPosition()));
}

Sequence PopupRhythm::moveLine(Transform* moved, Vec3 from, Vec3 to) {
    // The sequence lives across frames, so it holds a Ref and looks the transform up again after
    // each wait. If the object is gone, the step is skipped.
    Ref<Transform> kept(moved);
    for (float t = 0.f; t < kLineSeconds;) {
        co_await nextFrame();
        // The clamp makes the last step land exactly on the end. Going from x -400 to 400, t = 0.5
        // is a quarter of the way, x -200; an overlong last frame still gives t = 2 and x 400.
        t = std::min(kLineSeconds, t + Time::deltaTime());
        if (Transform* m = kept.get()) m->setLocalPosition(from + (to - from) * (t / kLineSeconds));
    }
}

// A copied popup starts with references into the object it was copied from, and each is exchanged
// here for its counterpart in the copy. A new Ref member needs a line here too.
void PopupRhythm::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    for (auto& point : listPointInHand) point = map.map(point);
    pointEndLine = map.map(pointEndLine);
    textScore = map.map(textScore);
    line = map.map(line);
    buttonPress = map.map(buttonPress);
}

namespace {

using namespace Keldo::PopupLook;

UiNode rhythmSpec() {
    std::vector<UiNode> points;
    // Centres run from (0 - 4.5) * 84 = -378 to 378, which centres the row in the 880-wide hand.
    for (int i = 0; i < kPoints; ++i)
        points.push_back(Ui::image({.id = "point" + std::to_string(i), .rect = UiRect::center({70, 70}, {(float(i) - 4.5f) * 84.f, 0}),
                                    .sprite = "glow orb", .raycastTarget = false}));
    return frame("Rhythm", {1000, 1000},
                 {label("textScore", "Score 0", UiRect::center({600, 60}, {0, 330}), "heading", 40),
                  Ui::panel({.id = "hand", .rect = UiRect::center({880, 90}, {0, 200}), .children = std::move(points)}),
                  Ui::image({.id = "track", .rect = UiRect::center({820, 140}, {0, 10}), .color = kCell, .raycastTarget = false,
                             .children = {Ui::image({.id = "line", .rect = UiRect::center({12, 140}, {-400, 0}), .color = kGold, .raycastTarget = false}),
                                          marker("pointEndLine", {400, 0})}}),
                  button("buttonStart", "Start", UiRect::center({320, 120}, {-190, -250})),
                  Ui::panel({.id = "pressGroup", .rect = UiRect::center({320, 120}, {190, -250}),
                             .children = {Ui::image({.id = "pressWaiting", .rect = UiRect::fill(), .color = Color::rgba8(90, 90, 100), .raycastTarget = false,
                                                     .children = {label("pressWaitingLabel", "Press", UiRect::fill(6), "button")}}),
                                          button("buttonPress", "Press", UiRect::fill())}}),
                  UiPieces::closeButton()});
}

void bindRhythm(UiBindings& ui) {
    auto* popup = bindPopup<PopupRhythm>(ui);
    for (int i = 0; i < kPoints; ++i) popup->listPointInHand.emplace_back(&ui.object("point" + std::to_string(i)));
    popup->pointEndLine = Ref<Transform>(ui.object("pointEndLine").transform());
    popup->textScore = ref<Text>(ui, "textScore");
    popup->line = Ref<Line>(ui.object("line").addComponent<Line>());
    popup->buttonPress = Ref<ItemNode>(itemNode(ui, "pressWaiting", "buttonPress"));
    ui.object("buttonPress").setActive(false);
    ui.onClick("buttonStart", popup, &PopupRhythm::onClickStart);
    ui.onClick("buttonPress", popup, &PopupRhythm::onClickPress);
    ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
}

} // namespace

void registerPopupRhythmLook() { PopupLook::add<PopupRhythm>(rhythmSpec, bindRhythm); }

} // namespace Keldo
