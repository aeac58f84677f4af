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
    std::vector<Rect>& placed = placed_;
    std::vector<Transform*>& names = names_;
    std::vector<Transform*>& open = open_;
    placed.clear();
    names.clear();
    open.clear();
    const Rect view = cam->worldView();
    // Fighters may sit deeper than the containers' children (pooled minions): every "Name" text below counts.
    for (const auto& ref : containers)
        if (Transform* c = ref.get()) open.push_back(c);
    while (!open.empty()) {
        Transform* t = open.back();
        open.pop_back();
        if (!t->gameObject()->activeInHierarchy()) continue;
        for (int i = 0; i < t->childCount(); ++i) {
            Transform* c = t->child(i);
            if (c->gameObject()->name() == "Name" && c->gameObject()->getComponent<WorldText>()) names.push_back(c);
            else open.push_back(c);
        }
    }
    for (Transform* nameObject : names) {
        WorldText* text = nameObject->gameObject()->getComponent<WorldText>();
        Transform* fighter = nameObject->parent();
        if (!text || !fighter || text->text().empty() || !nameObject->gameObject()->activeInHierarchy()) continue;
        const Vec3 feet = fighter->position();
        const float w = textWidth(*text);
        const float h = text->fontSize() * std::abs(nameObject->lossyScale().y) * 1.2f;
        Vec3 at{feet.x, feet.y - kNameDrop, feet.z};
        const float left = view.x + kMargin + w / 2, right = view.x + view.width - kMargin - w / 2;
        at.x = left <= right ? std::clamp(at.x, left, right) : view.x + view.width / 2;
        // Its own place first, then a line up, a line down, two up..., until it covers no name placed before.
        for (int step = 0; step < 16; ++step) {
            const float dy = (step % 2 == 0 ? -1.f : 1.f) * float((step + 1) / 2) * h;
            const Rect r{at.x - w / 2, at.y + dy - h / 2, w, h};
            const bool free = std::none_of(placed.begin(), placed.end(), [&](const Rect& p) { return p.overlaps(r); });
            if (free || step == 15) {
                at.y += dy;
                placed.push_back(r);
                break;
            }
        }
        nameObject->setPosition(at);
    }
}

void FighterNameLayout::remapReferences(const CloneMap& map) {
    camera = map.map(camera);
    for (auto& c : containers) c = map.map(c);
}

} // namespace Keldo
