/*
 * Keeps a drawable registered with the Renderer from onEnable to onDisable and reports changes of
 * its sorting layer, so the sort keys need not be polled. Colour properties live in two tint
 * fields or in a list searched by name, where setting a name again overwrites its entry.
 */
#include "engine/render/RenderComponent.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"

namespace Keldo::Engine {

RenderComponent::RenderComponent() { tellsSortKeyChanges(); }

void RenderComponent::onEnable() { Renderer::add(this); }
void RenderComponent::onDisable() { Renderer::remove(this); }

void RenderComponent::setSortingLayerName(std::string name) {
    // Looked up before the name is moved from.
    const int value = SortingLayers::value(name);
    sortingLayerName_ = std::move(name);
    // Different names can share a value, as an unknown one does with "Default"; the new name is
    // kept, but the draw order stays the same.
    if (value == sortingLayerValue_) return;
    sortingLayerValue_ = value;
    sortKeysChanged();
}

void RenderComponent::setColorProperty(std::string_view name, Color c) {
    if (name == kTintColor) {
        tintColor_ = c;
        return;
    }
    if (name == kTintBlack) {
        tintBlack_ = c;
        return;
    }
    for (auto& [n, value] : colorProperties_)
        if (n == name) {
            value = c;
            return;
        }
    // The pair builds its own string, so the caller's view need not outlive the call.
    colorProperties_.emplace_back(name, c);
}

bool RenderComponent::hasColorProperty(std::string_view name) const {
    if (name == kTintColor || name == kTintBlack) return true;
    return std::any_of(colorProperties_.begin(), colorProperties_.end(), [&](const auto& p) { return p.first == name; });
}

Color RenderComponent::colorProperty(std::string_view name) const {
    if (name == kTintColor) return tintColor_;
    if (name == kTintBlack) return tintBlack_;
    for (const auto& [n, value] : colorProperties_)
        if (n == name) return value;
    return Color::clear();
}

} // namespace Keldo::Engine
