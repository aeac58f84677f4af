/*
 * Describes a spare-card bar as a UI spec and, once that spec has been built, looks its nodes up
 * again by the names derived from one id to attach the components that drive it.
 */
#pragma once
// Look pieces shared by the lobby's hero and relic screens.
#include <string>

#include "Popup/LobbyHeroCells.h"
#include "ZorvFoundation/Ui/SliderText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiSpec.h"

namespace Keldo::LobbyLook {

using namespace Keldo::Engine;

// A spare-card bar: the bar `id` with its count written over it (`id`Text).
inline UiNode reservedCardSlider(const std::string& id, UiRect rect, float fontSize = 26.f) {
    return Ui::panel({.id = id + "Box",
                      .rect = rect,
                      .children = {Ui::slider({.id = id, .rect = UiRect::fill(), .handle = false, .interactable = false}),
                                   Ui::text({.id = id + "Text", .rect = UiRect::fill(), .text = "", .style = "button", .fontSize = fontSize})}});
}

// Call this with the same id after the nodes exist: it finds `id`, `id`Text and `id`Box by name.
// SliderText goes on the bar itself, the returned component on the box around it.
inline UiSliderReservedCard* bindReservedCardSlider(UiBindings& ui, const std::string& id) {
    GameObject& object = ui.object(id);
    object.getComponent<Slider>()->setTransition(Selectable::Transition::None);
    auto* text = object.addComponent<SliderText>();
    text->slider = Ref<Slider>(object.getComponent<Slider>());
    text->textProgress = Ref<Text>(&ui.get<Text>(id + "Text"));
    auto* reserved = ui.object(id + "Box").addComponent<UiSliderReservedCard>();
    reserved->sliderReservedCard = Ref<SliderText>(text);
    return reserved;
}

} // namespace Keldo::LobbyLook
