#include "Game/Core/FighterNameLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

float FighterNameLayout::textWidth(WorldText& text) {
    const float size = text.fontSize() * std::abs(text.transform()->lossyScale().y);
    float w = 0;
    for (unsigned char c : text.text()) w += Text::advance(char32_t(c), size);
    return w;
}

void FighterNameLayout::lateUpdate(float) {
    Camera* cam = camera.get();
    if (!cam) return;
    gatherNames();
    placeNames(cam->worldView());
}

void FighterNameLayout::gatherNames() {
    // The walk below visits every object under the fighters; what it finds changes only with the
    // tree (and with the texts, asked each frame), so it is walked again only then.
    if (!foundUnsure_ && foundAt_ == GameObject::hierarchyGeneration() && foundContainers_ == containers &&
        namesFromFound())
        return;
    found_.clear();
    foundUnsure_ = false;
    open_.clear();
    // Fighters may sit deeper than the containers' children (pooled minions): every "Name" text
    // below counts. Only what is under an active object is walked, so below a container an
    // object is in the active hierarchy when it is itself active.
    for (const auto& ref : containers)
        if (Transform* c = ref.get(); c && c->gameObject()->activeInHierarchy()) open_.push_back(c->gameObject());
    size_t turn = 0;
    while (!open_.empty()) {
        GameObject* g = open_.back();
        open_.pop_back();
        for (int i = 0, n = g->childCount(); i < n; ++i) {
            GameObject* c = g->child(i);
            const bool active = c->activeSelf() && !c->isDestroyed();
            if (c->name() == "Name") {
                // The text found at this turn last frame, while it is still this object's.
                if (texts_.size() <= turn) texts_.resize(turn + 1);
                Ref<WorldText>& seen = texts_[turn++];
                WorldText* text = seen.get();
                if (!text || text->gameObject() != c || text->isDestroyed()) seen = text = c->getComponent<WorldText>();
                if (text) {
                    if (active) found_.push_back(seen);
                    continue;
                }
                // A text added to it later would not move the tree's generation.
                foundUnsure_ = true;
            }
            if (active) open_.push_back(c);
        }
    }
    foundAt_ = GameObject::hierarchyGeneration();
    foundContainers_ = containers;
    namesFromFound();
}

bool FighterNameLayout::namesFromFound() {
    names_.clear();
    for (const Ref<WorldText>& ref : found_) {
        WorldText* text = ref.get();
        // A text destroyed on its own leaves the tree's generation as it was.
        if (!text || text->isDestroyed()) return false;
        if (!text->text().empty()) names_.push_back({text->transform(), text});
    }
    return true;
}

void FighterNameLayout::placeNames(const Rect& view) {
    inputs_.clear();
    if (widths_.size() < names_.size()) widths_.resize(names_.size());
    for (size_t i = 0; i < names_.size(); ++i) {
        const auto [nameObject, text] = names_[i];
        const float scale = std::abs(nameObject->lossyScale().y);
        // The width of a name is worked out again only when its text or size changes.
        Width& width = widths_[i];
        const float size = text->fontSize() * scale;
        if (size != width.size || text->text() != width.text) {
            width.text = text->text();
            width.size = size;
            width.w = textWidth(*text);
        }
        inputs_.push_back({nameObject->parent()->position(), width.w, text->fontSize() * scale * 1.2f});
    }
    if (inputs_ != lastInputs_ || !(view == lastView_)) {
        places_.clear();
        placed_.clear();
        for (const Input& in : inputs_) {
            const float w = in.w, h = in.h;
            Vec3 at{in.feet.x, in.feet.y - kNameDrop, in.feet.z};
            const float left = view.x + kMargin + w / 2, right = view.x + view.width - kMargin - w / 2;
            at.x = left <= right ? std::clamp(at.x, left, right) : view.x + view.width / 2;
            // Its own place first, then a line up, a line down, two up..., until it covers no name placed before.
            for (int step = 0; step < 16; ++step) {
                const float dy = (step % 2 == 0 ? -1.f : 1.f) * float((step + 1) / 2) * h;
                const Rect r{at.x - w / 2, at.y + dy - h / 2, w, h};
                const bool free =
                    std::none_of(placed_.begin(), placed_.end(), [&](const Rect& p) { return p.overlaps(r); });
                if (free || step == 15) {
                    at.y += dy;
                    placed_.push_back(r);
                    break;
                }
            }
            places_.push_back(at);
        }
        std::swap(inputs_, lastInputs_);
        lastView_ = view;
    }
    // Put back every frame: a name moved by anything else returns to its place (a no-op when it is there).
    for (size_t i = 0; i < names_.size(); ++i) names_[i].name->setPosition(places_[i]);
}

void FighterNameLayout::remapReferences(const CloneMap& map) {
    camera = map.map(camera);
    for (auto& c : containers) c = map.map(c);
    found_.clear();
    foundAt_ = 0;
}

} // namespace Keldo
