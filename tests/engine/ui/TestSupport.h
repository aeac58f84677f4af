/*
 * Shared helpers for the UI tests: a test makes a canvas, places built specs under it and compares
 * the resulting rectangles.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpec.h"

namespace Keldo::Engine::UiTest {

inline GameObject* makeCanvas(int sortingOrder = 0, const std::string& name = "Canvas") {
    auto g = GameObject::makeWith<RectTransform>(name);
    g->addComponent<Canvas>()->setSortingOrder(sortingOrder);
    return GameObject::attach(std::move(g));
}

// Returns a plain pointer; the built tree belongs to the parent from here on.
inline GameObject* place(const UiNode& node, GameObject* parent) { return GameObject::attach(buildUi(node), parent->transform()); }

// The cast is unchecked, so pass only objects whose transform is a RectTransform, such as those
// made with makeWith<RectTransform>.
inline RectTransform* rectOf(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }

inline void expectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    constexpr float eps = 0.05f;
    EXPECT_NEAR(actual.x, expected.x, eps) << what;
    EXPECT_NEAR(actual.y, expected.y, eps) << what;
    EXPECT_NEAR(actual.width, expected.width, eps) << what;
    EXPECT_NEAR(actual.height, expected.height, eps) << what;
}

} // namespace Keldo::Engine::UiTest
