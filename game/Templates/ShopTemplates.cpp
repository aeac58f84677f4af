#include "Templates/ShopTemplates.h"

#include "Game/Lobby/ItemPackageIap.h"
#include "Game/Lobby/ItemPackageNonIap.h"
#include "Helper/PackageRewards.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiSpec.h"

namespace Keldo {

using namespace Engine;

namespace {

constexpr Vec2 kCellSize{480, 300};

UiNode offerSpec(const std::string& id, Vec2 pos, const std::string& title, bool banner) {
    std::vector<UiNode> children{
        Ui::text({.id = "title", .rect = UiRect::top(70, 20), .text = title, .style = "title", .fontSize = 44.f}),
        Ui::text({.id = "amount", .rect = UiRect::center({440, 70}, {0, 20}), .text = "", .fontSize = 48.f}),
        Ui::text({.id = "limit", .rect = UiRect::bottom(40, 115), .text = "", .fontSize = 30.f}),
        Ui::button({.id = "buy", .rect = UiRect::bottom(90, 20), .label = "", .skin = "primary", .fontSize = 44.f}),
    };
    if (banner) {
        children.push_back(Ui::image({.id = "banner", .rect = UiRect::at({1, 0.5f}, {-70, 20}, {100, 70}),
                                      .color = Color::rgba8(220, 60, 60),
                                      .children = {Ui::text({.id = "bannerText", .rect = UiRect::fill(), .text = "x2",
                                                             .fontSize = 40.f})}}));
        children.push_back(Ui::panel({.id = "noBanner", .rect = UiRect::at({1, 0.5f}, {-70, 20}, {100, 70})}));
    }
    return Ui::image({.id = id, .rect = UiRect::at({0.5f, 0}, pos, kCellSize), .color = Color::rgba8(58, 74, 98),
                      .children = std::move(children)});
}

template <typename Cell> Cell* bindCell(GameObject& root, PackageType type) {
    UiBindings ui(root, root.name());
    Cell* cell = root.addComponent<Cell>();
    cell->packageType = type;
    // The price is the buy button's own label: a second text beside it would stack on it.
    cell->textPrice = Ref<Text>(ui.object("buy").findChild("Label")->getComponent<Text>());
    cell->listTextAmount = {Ref<Text>(&ui.get<Text>("amount"))};
    return cell;
}

} // namespace

void addShopOffers(GameObject& canvas) {
    if (PackageRewards::getPackageAsset(PackageType::Diamond1)) {
        std::unique_ptr<GameObject> tree = buildUi(offerSpec("ShopOfferDiamond1", {-260, 360}, "Diamonds", true));
        GameObject* object = tree.get();
        auto* cell = bindCell<ItemPackageIapDiamondShop>(*object, PackageType::Diamond1);
        UiBindings ui(*object, object->name());
        ItemNode* banner = ui.object("banner").addComponent<ItemNode>();
        banner->itemNegative = Ref<GameObject>(&ui.object("noBanner"));
        cell->nodeBannerDouble = Ref<ItemNode>(banner);
        ui.onClick("buy", static_cast<ItemPackageIap*>(cell), &ItemPackageIap::onClickButtonPurchase);
        GameObject::attach(std::move(tree), canvas.transform());
    }
    if (PackageRewards::getPackageAsset(PackageType::Gold1)) {
        std::unique_ptr<GameObject> tree = buildUi(offerSpec("ShopOfferGold1", {260, 360}, "Gold for diamonds", false));
        GameObject* object = tree.get();
        auto* cell = bindCell<ItemPackageNonIapDailyLimit>(*object, PackageType::Gold1);
        cell->timedRewardId = TimedRewardId::Gold1;
        UiBindings ui(*object, object->name());
        cell->textLimit = Ref<Text>(&ui.get<Text>("limit"));
        ui.onClick("buy", static_cast<ItemPackageNonIap*>(cell), &ItemPackageNonIap::onClick);
        GameObject::attach(std::move(tree), canvas.transform());
    }
}

} // namespace Keldo
