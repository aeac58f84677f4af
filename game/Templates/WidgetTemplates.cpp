/*
 * Builds the reward icon widget and enters one template per reward type in the UiCatalogue. Each
 * entry pairs a spec, which lays out the nodes for its type, with a bind step that attaches the
 * components and points them at those nodes. The two halves meet only through the node ids, so an
 * id changed in the spec has to change in the bind step too.
 */
#include "Templates/WidgetTemplates.h"

#include <string>

#include "AssetData/EconomyEnums.h"
#include "Helper/PackageRewards.h"
#include "ZorvFoundation/Ui/ItemResource.h"
#include "ZorvFoundation/Ui/ItemText.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuilders.h"

namespace Keldo {

using namespace Engine;

namespace {
// The type decides the sprite, "icon_" plus the enum member's name, and the description text. The
// amount starts empty and the description panel starts inactive.
UiNode rewardIconSpec(RewardType type) {
    const std::string name(enumName(type));
    return Ui::image(
        {.id = "icon",
         .rect = UiRect::center({160, 160}),
         .color = Color::rgba8(30, 34, 46, 230),
         // The amount has its own strip under the picture: drawn over it, it hid the picture.
         .children = {Ui::image({.id = "primaryIcon", .rect = UiRect::center({108, 108}, {0, 20}), .sprite = "icon_" + name,
                                 .raycastTarget = false}),
                      Ui::text({.id = "amount",
                                .rect = UiRect::bottom(40, 4),
                                .text = "",
                                .style = "value",
                                .fontSize = 34.f,
                                .align = TextAnchor::MiddleCenter}),
                      Ui::image({.id = "description",
                                 .rect = UiRect::at({0.5f, 1}, {0, 180}, {360, 110}),
                                 .active = false,
                                 .color = Color::rgba8(16, 18, 26, 240),
                                 .raycastTarget = false,
                                 .children = {Ui::text({.id = "descriptionText",
                                                        .rect = UiRect::fill(10),
                                                        .text = PackageRewards::getStringPackageRewardType(type)})}})}});
}

// ItemText sits on the description node, the other components on the icon's root, so a click on
// the root reaches ItemResource::onClick.
void bindRewardIcon(UiBindings& ui) {
    GameObject& root = ui.root();
    auto* item = root.addComponent<ItemResource>();
    item->primaryIcon = &ui.get<Image>("primaryIcon");
    item->textAmount = &ui.get<Text>("amount");
    item->groupDescription = ui.object("description").addComponent<ItemText>();
    item->groupDescription->textContent = &ui.get<Text>("descriptionText");
    item->canvasGroup = root.addComponent<CanvasGroup>();
    root.addComponent<Button>()->onClick.addListener(item, &ItemResource::onClick);
}
} // namespace

void registerWidgetTemplates() {
    static bool registered = false; // the catalogue takes each name once per process
    if (registered) return;
    registered = true;
    for (const auto& [type, name] : EnumNames<RewardType>::entries) {
        // The type is copied into the closure, so each spec keeps its own value after the loop has
        // moved on.
        UiCatalogue::add(AssetLoader::pathPrefabItemResource(type),
                         {.spec = [type = type] { return rewardIconSpec(type); }, .bind = bindRewardIcon});
    }
}

} // namespace Keldo
