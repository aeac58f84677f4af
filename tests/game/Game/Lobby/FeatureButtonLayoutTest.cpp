/*
 * Checks where the lobby's feature buttons go, first as pure geometry and then on the real page.
 * The geometry case feeds lists of left and right wishes to featureButtonRects and tests the
 * returned rectangles against both columns and each other. The page cases read the drawn buttons,
 * hide the first one, let the layout run for a frame or more, and compare positions before, during
 * and after. Child order under the buttons' parent ties a button to its place, so the comparisons
 * go by index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Templates/Lobby/LobbyFrame.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/Game/Lobby/LobbyTestSupport.h"
#include "tests/game/Popup/TextLayoutCheck.h"

using namespace Keldo;
using namespace Keldo::Engine;

namespace {

// The slack of half a unit on each side lets a button touch the edge of its area without rounding
// making it count as outside.
bool inside(const Rect& r, const Rect& area, float slack = 0.5f) {
    return r.x >= area.x - slack && r.y >= area.y - slack && r.xMax() <= area.xMax() + slack && r.yMax() <= area.yMax() + slack;
}

// Taking half a unit off each side lets neighbours share an edge: a width of 100 is tested as 99,
// starting 0.5 further in.
Rect shrunk(const Rect& r, float by = 0.5f) { return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by}; }

// Tables of any length and any mix of sides, longer than today's: every button stays in a
// column of the page and clear of every other.
TEST(FeatureButtonLayout, AnyNumberOfEntrancesFitsTheColumnsApart) {
    const FeatureButtonAreas areas = featureButtonAreas({1080, 1720});
    struct Case {
        const char* name;
        std::vector<bool> wantsLeft;
    };
    std::vector<Case> cases{{"none", {}}, {"one left", {true}}, {"one right", {false}}};
    for (int n : {6, 11, 16, 20, 21, 26, 40, 64}) {
        cases.push_back({"all right", std::vector<bool>(size_t(n), false)});
        cases.push_back({"all left", std::vector<bool>(size_t(n), true)});
        std::vector<bool> mixed;
        // Indexes 0, 3, 6 and so on ask for the left, so a list of 6 has 2 on the left and 4 on
        // the right, unevenly filled and interleaved.
        for (int i = 0; i < n; ++i) mixed.push_back(i % 3 == 0);
        cases.push_back({"a third left", mixed});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " of " + std::to_string(c.wantsLeft.size()));
        const std::vector<Rect> rects = featureButtonRects(c.wantsLeft, areas.left, areas.right);
        // Stops here on a mismatch, since the rectangles and the wishes share their index. The
        // empty list must give an empty result.
        ASSERT_EQ(rects.size(), c.wantsLeft.size());
        for (size_t i = 0; i < rects.size(); ++i) {
            EXPECT_GT(rects[i].width, 30.f) << i << " is still a button a finger finds";
            // Either column will do: a full side may pass buttons to the other, so the wish is not
            // held against the result.
            EXPECT_TRUE(inside(rects[i], areas.left) || inside(rects[i], areas.right)) << i << " leaves its column";
            for (size_t j = i + 1; j < rects.size(); ++j) EXPECT_FALSE(shrunk(rects[i]).overlaps(rects[j])) << i << " covers " << j;
        }
        // Up to 16 entries the width must be exactly the full size; longer lists may shrink their
        // buttons, down to the limit of 30 above.
        if (c.wantsLeft.size() <= 16) {
            for (const Rect& r : rects) EXPECT_EQ(r.width, kFeatureButtonSize.x) << "today's table keeps its full size";
        }
    }
}

class FeatureButtonsOnThePage : public Keldo::Testing::LobbyWorld {};

// The lobby's own buttons, as drawn: inside their columns, off the stage card, the Play button,
// the top bar and the navigation bar, with their labels and countdowns inside them.
TEST_F(FeatureButtonsOnThePage, StayClearOfTheCardThePlayButtonAndTheBars) {
    world.advance(0.5);
    auto rectOf = [&](const std::string& id) {
        GameObject* part = widget(id);
        return part ? static_cast<RectTransform*>(part->transform())->worldRect() : Rect{};
    };
    std::vector<std::pair<std::string, Rect>> keepOff;
    for (const char* id : {"stageCardFrame", "buttonPlay", "playCost", "topBar", "bottomBar"}) keepOff.push_back({id, rectOf(id)});
    GameObject* column = widget("featureButtons");
    ASSERT_NE(column, nullptr);
    std::vector<std::pair<std::string, Rect>> shown;
    for (int i = 0; i < column->transform()->childCount(); ++i) {
        GameObject* b = column->transform()->child(i)->gameObject();
        // Buttons switched off, by themselves or through a parent, are left out, as they cover
        // nothing.
        if (b->activeInHierarchy()) shown.push_back({b->name(), static_cast<RectTransform*>(b->transform())->worldRect()});
    }
    EXPECT_GE(shown.size(), 10u);
    const Rect screen{0, 0, 1080, 1920};
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(shown[i].first);
        EXPECT_TRUE(inside(shown[i].second, screen));
        for (const auto& [id, r] : keepOff) EXPECT_FALSE(shrunk(shown[i].second).overlaps(r)) << "over " << id;
        for (size_t j = i + 1; j < shown.size(); ++j) EXPECT_FALSE(shrunk(shown[i].second).overlaps(shown[j].second)) << shown[j].first;
    }
    // Reports each layout fault as its own failure, so one run names them all.
    for (const std::string& fault : Keldo::Testing::textLayoutFaults(column)) ADD_FAILURE() << fault;
}

// An entrance hidden while the lobby stands closes the gap in its column, the other column
// staying as it was, and shown again takes its place back.
TEST_F(FeatureButtonsOnThePage, CloseUpWhenAnEntranceHidesAndMakeRoomWhenItComesBack) {
    GameObject* column = widget("featureButtons");
    ASSERT_NE(column, nullptr);
    // Pairs each active button with its position in child order. A hidden button drops out, and
    // the ones after it move up one index.
    auto placed = [&] {
        std::vector<std::pair<GameObject*, Vec2>> at;
        for (const auto& child : column->children())
            if (child->activeSelf()) at.push_back({child.get(), static_cast<RectTransform*>(child->transform())->anchoredPosition()});
        return at;
    };
    world.steps(3);
    const auto before = placed();
    ASSERT_GE(before.size(), 2u);
    GameObject* hidden = before.front().first;
    hidden->setActive(false);
    world.steps(2);
    const auto closed = placed();
    // The loop below reads before[i + 1], so the sizes must differ by exactly one.
    ASSERT_EQ(closed.size(), before.size() - 1);
    bool taken = false;
    for (size_t i = 0; i < closed.size(); ++i) {
        taken = taken || closed[i].second == before.front().second;
        // The first button is the hidden one, so closed[0] belongs with before[1] and so on. Only
        // x is compared, because moving up within a column changes y.
        EXPECT_EQ(closed[i].second.x, before[i + 1].second.x) << closed[i].first->name() << " changed columns";
    }
    EXPECT_TRUE(taken) << "the hidden entrance's place stays empty";
    hidden->setActive(true);
    world.steps(2);
    const auto back = placed();
    ASSERT_EQ(back.size(), before.size());
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].first, before[i].first);
        EXPECT_EQ(back[i].second, before[i].second) << back[i].first->name();
    }
}

} // namespace

namespace {

// An entrance hidden or shown again moves the others at once, as a fresh layout of the shown
// buttons would place them.
TEST_F(FeatureButtonsOnThePage, CloseUpWhenAnEntranceHidesAndOpenAgainWhenItComesBack) {
    GameObject* column = widget("featureButtons");
    ASSERT_NE(column, nullptr);
    // The pointers are collected once and kept, so a hidden button keeps its index here, unlike in
    // the list of the case before.
    std::vector<RectTransform*> shown;
    for (int i = 0; i < column->transform()->childCount(); ++i)
        if (GameObject* b = column->transform()->child(i)->gameObject(); b->activeSelf())
            shown.push_back(static_cast<RectTransform*>(b->transform()));
    ASSERT_GE(shown.size(), 3u);
    auto positions = [&] {
        std::vector<Vec2> at;
        for (RectTransform* r : shown) at.push_back(r->anchoredPosition());
        return at;
    };
    const std::vector<Vec2> before = positions();
    shown.front()->gameObject()->setActive(false);
    world.step();
    const std::vector<Vec2> closed = positions();
    EXPECT_NE(closed[1], before[1]) << "the next one takes the hidden one's place";
    // This relies on the first two shown buttons sharing a column; the second then lands exactly
    // where the first stood.
    EXPECT_EQ(closed[1], before[0]);
    shown.front()->gameObject()->setActive(true);
    world.step();
    // An exact comparison: hiding and showing must not leave even a rounding difference behind.
    EXPECT_EQ(positions(), before);
}

} // namespace
