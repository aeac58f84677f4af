/*
 * Keeps one list of listeners, newest last, and offers each Escape press to the last one only. The
 * functions that consult the list prune freed engine objects first, so their stale pointers are
 * not called.
 */
#include "ZorvFoundation/Utility/BackPressHandler.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Input.h"

namespace Keldo {
namespace {

struct Entry {
    BackPressListener* listener;
    // Stays unassigned for other listeners, whose lifetime is not tracked: they must unregister
    // before they are freed.
    Engine::Ref<Engine::Object> object; // set when the listener is an engine object
};

std::vector<Entry>& stack() {
    static std::vector<Entry> entries;
    return entries;
}

bool gone(const Entry& e) { return e.object.assigned() && !e.object.alive(); }

void prune() {
    auto& s = stack();
    s.erase(std::remove_if(s.begin(), s.end(), gone), s.end());
}

std::vector<Entry>::iterator find(const BackPressListener* listener) {
    auto& s = stack();
    return std::find_if(s.begin(), s.end(), [listener](const Entry& e) { return e.listener == listener; });
}

} // namespace

void BackPressHandler::addListener(BackPressListener* listener) {
    if (!listener) return;
    prune();
    // Adding a listed listener again keeps its old place; to become the newest it must be removed
    // first.
    if (find(listener) != stack().end()) return;
    stack().push_back({listener, Engine::Ref<Engine::Object>(dynamic_cast<Engine::Object*>(listener))});
}

void BackPressHandler::removeListener(BackPressListener* listener) {
    prune();
    auto it = find(listener);
    if (it != stack().end()) stack().erase(it);
}

void BackPressHandler::onBackPress() {
    prune();
    if (stack().empty()) return;
    // The pointer is copied out because the callback may add or remove listeners, which can
    // invalidate references into the vector.
    BackPressListener* newest = stack().back().listener;
    if (!newest->onBackPress()) return;
    // The listener may have opened another view while handling the key; remove it by identity.
    removeListener(newest);
}

bool BackPressHandler::isListening(const BackPressListener* listener) {
    prune();
    return find(listener) != stack().end();
}

int BackPressHandler::listenerCount() {
    prune();
    return int(stack().size());
}

void BackPressHandler::update(float) {
    if (Engine::Input::getKeyDown(Engine::KeyCode::Escape)) onBackPress();
}

} // namespace Keldo
