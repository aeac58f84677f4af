/*
 * Builds the shop page as a scroll of sections (starter pack, daily shop, chests, gold, diamonds,
 * keys, bundles) and wires the purchase components onto it. Work runs in two passes: spec
 * functions first describe the sections with empty grids, then, once that tree is built, each cell
 * is built as a small tree of its own, moved into its section's grid and bound. The passes are
 * joined by names: a section's id leads to its grid, and ids inside a cell such as "buy", "title"
 * and "icon0" are what the binders look up. Offers whose package has no asset are dropped before
 * section heights are computed, so layout and binding work from the same list.
 */
#include "Templates/ShopTemplates.h"

#include <functional>
#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Game/Lobby/ItemPackageDailyShop.h"
#include "Game/Lobby/ItemPackageIap.h"
#include "Game/Lobby/ItemPackageNonIap.h"
#include "Game/Lobby/ItemShopChest.h"
#include "Game/Lobby/LobbyPageView.h"
#include "Game/Lobby/PanelDailyShop.h"
#include "Helper/PackageRewards.h"
#include "Popup/PopupOpenChest.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Ui/ItemNode3.h"
#include "ZorvFoundation/Ui/UiCountdownTimedReward.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiSpec.h"

namespace Keldo {

using namespace Engine;

namespace {

// The grid inside a section is 20 narrower than this, 1000, which is exactly three 320 cells or
// two 490 chests with 20 between cells. Changing one of these numbers means checking the others.
constexpr float kPageWidth = 1020;
constexpr Vec2 kCellSize{320, 400};
constexpr Vec2 kStarterSize{980, 400};
// Upper bound on icon and amount pairs per cell; itemsOf, cellSpec and addCell all apply it.
constexpr size_t kMaxItems = 4;
const Color kSection = Color::rgba8(30, 36, 50, 235);
const Color kCell = Color::rgba8(58, 74, 98);

// How a cell's buy button reads: its price text, or the word of a free or advert buy.
enum class PriceLook { Text, Free, Advert };

// Store purchases and in-game currencies both end up as Text; only the free and advert currencies
// have a fixed word.
PriceLook priceLookOf(const PackagePricing& pricing) {
    if (pricing.priceCurrency == CurrencyType::Free) return PriceLook::Free;
    if (pricing.priceCurrency == CurrencyType::Ad) return PriceLook::Advert;
    return PriceLook::Text;
}

// A cell: its title, up to three reward icons with their amounts, an optional limit line and
// the buy button with the price on it.
std::string currencySprite(CurrencyType currency) {
    // An empty result means that the currency has no icon: priceButton then adds no image and
    // priceLabel leaves the label where it is. Store and advert prices take this path.
    switch (currency) {
    case CurrencyType::Diamond: return "diamond icon";
    case CurrencyType::Gold: return "coin icon";
    case CurrencyType::GoldenKey: return "icon_GoldenKey";
    default: return "";
    }
}

// The icon child is named after the button plus "Currency". priceLabel tests for that name to
// decide whether to shift the text, so the two must change together.
UiNode priceButton(const std::string& id, UiRect rect, const std::string& label, CurrencyType currency, const std::string& skin = "primary") {
    std::vector<UiNode> children;
    const std::string sprite = currencySprite(currency);
    if (!sprite.empty())
        children.push_back(Ui::image({.id = id + "Currency", .rect = UiRect::at({0, 0.5f}, {40, 0}, {52, 52}), .sprite = sprite, .raycastTarget = false}));
    return Ui::button({.id = id, .rect = rect, .label = label, .skin = skin, .fontSize = 38.f, .children = std::move(children)});
}

// The price is written into the button's own label (a second text would stack on it), moved
// right of the currency icon when the button has one.
Text* priceLabel(UiBindings& ui, const std::string& buttonId) {
    // This changes the button as well as finding its label: with an icon present, each call pushes
    // the left edge another 64 to the right. Call it once per button. The result is null when the
    // button has no "Label" child.
    GameObject& button = ui.object(buttonId);
    GameObject* label = button.findChild("Label");
    if (!label) return nullptr;
    if (button.findChild(buttonId + "Currency"))
        if (auto* rect = dynamic_cast<RectTransform*>(label->transform())) rect->setOffsetMin({rect->offsetMin().x + 64.f, rect->offsetMin().y});
    return label->getComponent<Text>();
}

// The items argument must be the count later given to addCell, which looks up "icon" and "amount"
// parts by index. The extra nodes become children of the cell, so their ids can be found through
// the cell's own bindings.
UiNode cellSpec(const std::string& id, const std::string& title, size_t items, const std::string& buyLabel,
                std::vector<UiNode> extra = {}, CurrencyType currency = CurrencyType::Iap, Vec2 size = kCellSize) {
    std::vector<UiNode> children{
        Ui::text({.id = "title", .rect = UiRect::top(60, 14), .text = title, .style = "heading", .fontSize = 36.f}),
    };
    // Each item gets an equal share of the cell's width, at most 240, so that a few items in a
    // wide cell stay grouped in the middle. Three items in a 320 cell get about 107 each; four in
    // the 980 starter cell would get 245 and are held to 240.
    const float width = std::min(size.x / float(std::max<size_t>(items, 1)), 240.f);
    for (size_t i = 0; i < items && i < kMaxItems; ++i) {
        const std::string n = std::to_string(i);
        // Centres the row on the cell: with four items of width 80 the positions are -120, -40, 40
        // and 120. This counts all items, so a count above kMaxItems would leave the row off
        // centre; itemsOf caps it beforehand.
        const float x = width * (float(i) + 0.5f - float(items) / 2.f);
        // Leaves 8 between neighbouring icon panels once the share is too small for 96: four items
        // in a 320 cell give panels of 72.
        const float side = std::min(96.f, width - 8.f);
        children.push_back(Ui::panel({.id = "icon" + n, .rect = UiRect::center({side, side}, {x, 50})}));
        children.push_back(Ui::text({.id = "amount" + n, .rect = UiRect::center({width, 44}, {x, -20}), .text = "", .fontSize = items >= 3 ? 28.f : 32.f}));
    }
    children.push_back(Ui::text({.id = "limit", .rect = UiRect::bottom(36, 112), .text = "", .style = "caption"}));
    // Cells wider than the standard one get a fixed 400 button instead of one stretched to their
    // width; a standard cell gets 320 - 32 = 288.
    const Vec2 buySize = size.x > kCellSize.x ? Vec2{400, 90} : Vec2{size.x - 32, 90};
    // Under the limit line, not over it.
    children.push_back(priceButton("buy", UiRect::at({0.5f, 0}, {0, 16}, buySize), buyLabel, currency));
    // Extras follow the standard parts in child order, which puts the daily slot's sold-out cover
    // after the title, icons and button.
    for (UiNode& node : extra) children.push_back(std::move(node));
    return Ui::image({.id = id, .rect = UiRect::at({0.5f, 1}, {}, size), .color = kCell, .children = std::move(children)});
}

// The cells are built as trees of their own (their parts share ids) and placed in the section's
// grid once the page is built.
UiNode sectionSpec(const std::string& id, const std::string& title, float height, std::vector<UiNode> extra = {},
                   Vec2 cellSize = kCellSize, int columns = 3) {
    // The grid is left empty here and is named id + "Cells"; placeCell rebuilds that name from the
    // section's name to find it.
    std::vector<UiNode> children{
        Ui::text({.id = id + "Title", .rect = {{0, 1}, {1, 1}, {0.5f, 1}, {30, -10}, {-60, 80}}, .text = title, .style = "title",
                  .fontSize = 52.f, .align = TextAnchor::MiddleLeft}),
        Ui::grid({.id = id + "Cells",
                  .rect = {{0, 0}, {1, 1}, {0.5f, 1}, {0, -100}, {-20, -110}},
                  .cellSize = cellSize,
                  .spacing = {20, 20},
                  .align = TextAnchor::UpperCenter,
                  .columns = columns}),
    };
    for (UiNode& node : extra) children.push_back(std::move(node));
    return Ui::image({.id = id, .rect = UiRect::at({0.5f, 1}, {}, {kPageWidth, height}), .color = kSection,
                      .children = std::move(children)});
}

float gridHeight(size_t cells) {
    // Rounds up to whole rows of three, matching sectionSpec's default column count. Four cells
    // make two rows and a height of 110 + 2 * 420 + 10 = 960; no cells leave 120, room for the
    // title alone.
    const size_t rows = (cells + 2) / 3;
    return 110.f + float(rows) * (kCellSize.y + 20.f) + 10.f;
}

// What a section's cell is: its package, its title, and how it is bound once built.
struct Offer {
    PackageType type;
    std::string title;
    // Holds the component type to add, hidden behind a common signature, so that one list can mix
    // cell classes. It is called after the cell is in its grid, with bindings limited to that
    // cell.
    std::function<void(GameObject&, UiBindings&, PackageType)> bind;
    std::string id{}; // default: "Shop" + the package's name
    // Extra nodes for the cell, which must include the ids that bind looks up. bindOffers moves
    // them out, so an offer can be placed only once.
    std::vector<UiNode> extra{};
};

std::string cellId(const Offer& offer) {
    // The default name matters outside this function: addShopOffers finds the starter cell as
    // "ShopStarterPack", so giving that offer an id of its own would break the lookup.
    return offer.id.empty() ? "Shop" + std::string(enumName(offer.type)) : offer.id;
}

// Adds the purchase component and fills the fields common to all cell classes. The object must
// come from cellSpec with the same item count, since the parts are looked up by the names given
// there.
template <typename Cell> Cell* addCell(GameObject& object, UiBindings& ui, PackageType type, size_t items) {
    Cell* cell = object.addComponent<Cell>();
    cell->packageType = type;
    cell->useItemResource = true;
    cell->textPrice = Ref<Text>(priceLabel(ui, "buy"));
    // A reward icon is 160 wide: in a cell of three or four it is drawn smaller so that the icons
    // stay apart and inside the cell.
    const RectTransform* rect = RectTransform::of(object.transform());
    const float cellWidth = rect ? rect->sizeDelta().x : kCellSize.x;
    // Same share as in cellSpec, so the scale fits the spacing used there.
    const float slot = std::min(cellWidth / float(std::max<size_t>(items, 1)), 240.f);
    // Fits a 160 wide icon into its share less 12, and never enlarges it. One item in a standard
    // cell has a share of 240 and keeps scale 1; three have about 107 each and get roughly 0.59;
    // four have 80 and get 0.425.
    const float iconScale = std::min(1.f, (slot - 12.f) / 160.f);
    for (size_t i = 0; i < items && i < kMaxItems; ++i) {
        const std::string n = std::to_string(i);
        ui.object("icon" + n).transform()->setLocalScale({iconScale, iconScale, 1});
        cell->listIconContainer.emplace_back(ui.object("icon" + n).transform());
        cell->listTextAmount.emplace_back(&ui.get<Text>("amount" + n));
    }
    return cell;
}

// Number of items a cell shows: 0 for a package without an asset, otherwise its list size capped
// at kMaxItems. Items past the cap are not drawn, hence the logged error. Spec and binding each
// call this, so one oversized package is logged more than once.
size_t itemsOf(PackageType type) {
    const ProductPackageAsset* asset = PackageRewards::getPackageAsset(type);
    if (asset && asset->listPackage.size() > kMaxItems)
        Log::error(str("Shop page: package ", enumName(type), " has more items than a cell shows"));
    return asset ? std::min(asset->listPackage.size(), kMaxItems) : 0;
}

CurrencyType currencyOf(PackageType type) {
    const ProductPackageAsset* asset = PackageRewards::getPackageAsset(type);
    // The fallback is the store currency, which has no sprite, so a missing asset gives a button
    // without an icon.
    return asset ? asset->packagePricing.priceCurrency : CurrencyType::Iap;
}

std::string buyLabelOf(PackageType type) {
    const ProductPackageAsset* asset = PackageRewards::getPackageAsset(type);
    // A blank label is also the result for ordinary prices; there the text is left to the cell,
    // which receives the label as textPrice in addCell.
    if (!asset) return "";
    switch (priceLookOf(asset->packagePricing)) {
    case PriceLook::Free: return "Free";
    case PriceLook::Advert: return "Watch advert";
    default: return "";
    }
}

// The non-store cells: their price and the word of their currency on the button.
template <typename Cell> std::function<void(GameObject&, UiBindings&, PackageType)> nonIap(TimedRewardId limit = TimedRewardId::None) {
    // The limit is captured by value, because the binder runs long after this factory has
    // returned. The checks below are made at compile time, so each cell class gets just the fields
    // it declares and one factory serves them all.
    return [limit](GameObject& object, UiBindings& ui, PackageType type) {
        Cell* cell = addCell<Cell>(object, ui, type, itemsOf(type));
        if constexpr (requires { cell->timedRewardId; }) cell->timedRewardId = limit;
        if constexpr (requires { cell->textLimit; }) cell->textLimit = Ref<Text>(&ui.get<Text>("limit"));
        // A cell class with this field needs freeBadge() among its offer's extras, as Gold2 and
        // GoldenKey1 have; both ids looked up here come from it.
        if constexpr (requires { cell->nodeFreeOnce; }) {
            ItemNode* badge = ui.object("freeBadge").addComponent<ItemNode>();
            badge->itemNegative = Ref<GameObject>(&ui.object("noFreeBadge"));
            cell->nodeFreeOnce = Ref<ItemNode>(badge);
        }
        // The cast to the base class makes the object match the member pointer, so every cell
        // class shares the same click entry point.
        ui.onClick("buy", static_cast<ItemPackageNonIap*>(cell), &ItemPackageNonIap::onClick);
    };
}

// Store counterpart of nonIap, with the same compile-time selection but a different click handler.
// Cell must derive from ItemPackageIap.
template <typename Cell> std::function<void(GameObject&, UiBindings&, PackageType)> iap(TimedRewardId limit = TimedRewardId::None) {
    return [limit](GameObject& object, UiBindings& ui, PackageType type) {
        Cell* cell = addCell<Cell>(object, ui, type, itemsOf(type));
        // Here the two fields go together: a cell class with timedRewardId must also have
        // textLimit, or this does not compile.
        if constexpr (requires { cell->timedRewardId; }) {
            cell->timedRewardId = limit;
            cell->textLimit = Ref<Text>(&ui.get<Text>("limit"));
        }
        // Such cells need doubleBanner() in their extras, which supplies "banner" and "noBanner".
        if constexpr (requires { cell->nodeBannerDouble; }) {
            ItemNode* banner = ui.object("banner").addComponent<ItemNode>();
            banner->itemNegative = Ref<GameObject>(&ui.object("noBanner"));
            cell->nodeBannerDouble = Ref<ItemNode>(banner);
        }
        // The switch sits on the buy button itself, with the "Adverts removed" text as its
        // negative, so these offers must carry adFreeActive().
        if constexpr (requires { cell->nodeButtonBuy_Activated; }) {
            ItemNode* node = ui.object("buy").addComponent<ItemNode>();
            node->itemNegative = Ref<GameObject>(&ui.object("adFreeActive"));
            cell->nodeButtonBuy_Activated = Ref<ItemNode>(node);
        }
        ui.onClick("buy", static_cast<ItemPackageIap*>(cell), &ItemPackageIap::onClickButtonPurchase);
    };
}

// The badges sit on the picture's corner, below the cell's title.
std::vector<UiNode> freeBadge() {
    // The bare panel with the same rectangle exists only to be the badge switch's negative side,
    // so that the switch has an object for both states.
    return {Ui::image({.id = "freeBadge", .rect = UiRect::at({1, 1}, {-60, -80}, {110, 48}), .color = Color::rgba8(230, 120, 30),
                       .raycastTarget = false,
                       .children = {Ui::text({.id = "freeBadgeText", .rect = UiRect::fill(), .text = "Free", .style = "button", .fontSize = 30.f})}}),
            Ui::panel({.id = "noFreeBadge", .rect = UiRect::at({1, 1}, {-60, -80}, {110, 48})})};
}

std::vector<UiNode> doubleBanner() {
    return {Ui::image({.id = "banner", .rect = UiRect::at({1, 1}, {-50, -80}, {90, 48}), .color = Color::rgba8(220, 60, 60),
                       .raycastTarget = false,
                       .children = {Ui::text({.id = "bannerText", .rect = UiRect::fill(), .text = "x2", .style = "button", .fontSize = 32.f})}}),
            Ui::panel({.id = "noBanner", .rect = UiRect::at({1, 1}, {-50, -80}, {90, 48})})};
}

std::vector<UiNode> adFreeActive() {
    // Shares the buy button's strip at the bottom of the cell and starts inactive, so that the two
    // do not overlap when the cell is first built.
    return {Ui::text({.id = "adFreeActive", .rect = UiRect::bottom(90, 16), .active = false, .text = "Adverts removed", .style = "body"})};
}

// Builds the section's cells, binds each, and keeps only those whose package exists.
UiNode offersSection(const std::string& id, const std::string& title, std::vector<Offer>& offers, Vec2 cellSize = kCellSize,
                     int columns = 3) {
    // Replaces the caller's list with the surviving offers, in their order. The later bindOffers
    // call reads that same list, so it places exactly the number of cells the height was computed
    // for.
    std::vector<Offer> kept;
    for (Offer& offer : offers)
        if (PackageRewards::getPackageAsset(offer.type)) kept.push_back(std::move(offer));
    offers = std::move(kept);
    // Rounds up to whole rows: six gold offers in three columns take two rows and a height of 120
    // + 2 * 420 = 960. With no offers left, the section still appears, with only its title.
    const size_t rows = (offers.size() + size_t(columns) - 1) / size_t(columns);
    return sectionSpec(id, title, 120.f + float(rows) * (cellSize.y + 20.f), {}, cellSize, columns);
}

// Ownership of the built cell passes to the grid; the returned pointer is a plain reference to it,
// taken before the move. Null means the section has no grid, and then nothing is built.
GameObject* placeCell(GameObject& section, UiNode spec) {
    GameObject* grid = section.findDescendant(section.name() + "Cells");
    if (!grid) return nullptr;
    std::unique_ptr<GameObject> tree = buildUi(spec);
    GameObject* cell = tree.get();
    GameObject::attach(std::move(tree), grid->transform());
    return cell;
}

void bindOffers(GameObject& section, std::vector<Offer>& offers, Vec2 cellSize = kCellSize) {
    // Each cell gets bindings of its own, because ids such as "title" and "buy" repeat in every
    // cell. The cell size must be the one given to offersSection, or the cells will not match the
    // grid.
    for (Offer& offer : offers)
        if (GameObject* object = placeCell(section, cellSpec(cellId(offer), offer.title, itemsOf(offer.type), buyLabelOf(offer.type),
                                                             std::move(offer.extra), currencyOf(offer.type), cellSize))) {
            UiBindings ui(*object, object->name());
            offer.bind(*object, ui, offer.type);
        }
}

// The daily shop: one slot per daily-shop entry, in data order.
std::vector<PackageType> dailySlotTypes() {
    // Entries without a package are skipped and the rest close up, so a slot's number is its
    // position in this result and not always its position in the data.
    std::vector<PackageType> slots;
    for (const DailyShopAsset& asset : PersistenceAsset::instance().listDailyShopAsset)
        if (asset.productPackageAsset) slots.push_back(asset.productPackageAsset->packageType);
    return slots;
}

UiNode dailyShopSpec(size_t slots) {
    return sectionSpec("DailyShop", "Daily Shop", gridHeight(slots),
                       {Ui::text({.id = "dailyShopTimeLeft", .rect = UiRect::at({1, 1}, {-220, -50}, {400, 50}), .text = "", .style = "body",
                                  .align = TextAnchor::MiddleRight})});
}

UiNode dailySlotSpec(size_t i, PackageType type) {
        const PackagePricing& pricing = PackageRewards::getPackageAsset(type)->packagePricing;
        // The inactive panels have no content of their own; they give the slot's price and
        // currency switches an object for each state. The price and its icon are drawn by the
        // button from cellSpec, and the title stays blank because the slot is handed that text in
        // bindDailyShop.
        std::vector<UiNode> extra{
            Ui::panel({.id = "priceFree", .rect = UiRect::bottom(90, 16), .active = false}),
            Ui::panel({.id = "priceAdvert", .rect = UiRect::bottom(90, 16), .active = false}),
            Ui::panel({.id = "pricePaid", .rect = UiRect::bottom(90, 16), .active = false}),
            Ui::panel({.id = "currency", .rect = UiRect::bottom(36, 112), .active = false}),
            Ui::panel({.id = "currencyOther", .rect = UiRect::bottom(36, 112), .active = false}),
            Ui::image({.id = "soldOut", .rect = UiRect::fill(), .active = false, .color = Color::rgba8(10, 10, 14, 200),
                       .children = {Ui::text({.id = "soldOutText", .rect = UiRect::center({300, 80}), .text = "Sold out", .style = "title", .fontSize = 48.f})}}),
        };
        return cellSpec("DailySlot" + std::to_string(i), "", itemsOf(type), buyLabelOf(type), std::move(extra), pricing.priceCurrency);
}

// Pass the same list whose size went to dailyShopSpec, so that the section has room for every
// slot. The panel component sits on the section, while each slot component sits on its own cell.
void bindDailyShop(GameObject& section, const std::vector<PackageType>& slots) {
    UiBindings ui(section, section.name());
    auto* panel = section.addComponent<PanelDailyShop>();
    panel->textTimeLeft = Ref<Text>(&ui.get<Text>("dailyShopTimeLeft"));
    for (size_t i = 0; i < slots.size(); ++i) {
        GameObject* object = placeCell(section, dailySlotSpec(i, slots[i]));
        if (!object) continue;
        UiBindings cellUi(*object, object->name());
        auto* slot = addCell<ItemPackageDailyShop>(*object, cellUi, slots[i], itemsOf(slots[i]));
        slot->frameItemPack = Ref<Image>(object->getComponent<Image>());
        slot->listTextName = {Ref<Text>(&cellUi.get<Text>("title"))};
        // Switches made here hold the looks as they are; the slot sets them on its set-up.
        auto* price = cellUi.object("priceFree").addComponent<ItemNode3>();
        // The switch has three states: its own object stands for free, the second for an advert
        // and the third for a paid price.
        price->item2 = Ref<GameObject>(&cellUi.object("priceAdvert"));
        price->item3 = Ref<GameObject>(&cellUi.object("pricePaid"));
        slot->nodePrice = Ref<ItemNode3>(price);
        auto* currency = cellUi.object("currency").addComponent<ItemNode>();
        currency->itemNegative = Ref<GameObject>(&cellUi.object("currencyOther"));
        slot->nodeCurrency = Ref<ItemNode>(currency);
        slot->frameSoldOut = Ref<GameObject>(&cellUi.object("soldOut"));
        cellUi.onClick("buy", static_cast<ItemPackageNonIap*>(slot), &ItemPackageNonIap::onClick);
        // Slots are added in data order; one that could not be placed was skipped above and is
        // absent here.
        panel->listItemPackageDailyShop.emplace_back(slot);
    }
}

// A chest: its free (or advert) opening while its allowance has a step, else the countdown to the
// next; and its paid opening beside it.
UiNode chestSpec(const std::string& id, const std::string& title, const std::string& freeLabel, const std::string& sprite,
                 CurrencyType paidCurrency) {
    // The free button and the countdown have the same rectangle and are meant to take turns, so
    // the countdown starts inactive. The paid button is 230 to the right of them, which leaves a
    // gap of 10 between the 220 wide buttons.
    return Ui::image(
        {.id = id, .rect = UiRect::at({0.5f, 1}, {}, {490, 520}), .color = kCell,
         .children = {Ui::text({.id = "title", .rect = UiRect::top(70, 14), .text = title, .style = "heading"}),
                      Ui::image({.id = "chestPicture", .rect = UiRect::center({220, 220}, {0, 50}), .sprite = sprite, .raycastTarget = false}),
                      Ui::button({.id = "openFree", .rect = UiRect::at({0.5f, 0}, {-115, 70}, {220, 100}), .label = freeLabel, .skin = "secondary", .fontSize = 34.f}),
                      Ui::text({.id = "countdown", .rect = UiRect::at({0.5f, 0}, {-115, 70}, {220, 100}), .active = false, .text = "", .style = "body"}),
                      priceButton("openPaid", UiRect::at({0.5f, 0}, {115, 70}, {220, 100}), "", paidCurrency)}});
}

struct ChestOffer {
    PackageType type;
    TimedRewardId allowance;
    // Either Free or Ad; it sets both the price override in bindChest and the wording of the free
    // button.
    CurrencyType freeCurrency;
    std::string id, title, sprite;
};

void bindChest(GameObject& object, const ChestOffer& offer) {
    UiBindings ui(object, object.name());
    auto* chest = object.addComponent<ItemShopChest>();
    // Opening the popup is passed in as a callback; it yields null when there is no global canvas.
    chest->openChest = [](PackageType type, int count) -> Popup* {
        CanvasGlobal* canvas = CanvasGlobal::instance();
        return canvas ? showPopupOpenChest(*canvas, type, count) : nullptr;
    };
    auto* free = ui.object("openFree").addComponent<ItemPackageNonIapTimedInterval>();
    free->packageType = offer.type;
    free->timedRewardId = offer.allowance;
    // Both buttons sell the same package. The override gives this one a price of 0 in the free or
    // advert currency, while the paid button keeps the price from the package's asset.
    free->overridePricing = true;
    free->newPricing.priceCurrency = offer.freeCurrency;
    free->newPricing.price = 0;
    auto* countdown = ui.object("countdown").addComponent<UiCountdownTimedReward>();
    countdown->groupUi = Ref<Text>(&ui.get<Text>("countdown"));
    chest->itemPackageNonIapTimedInterval = Ref<ItemPackageNonIapTimedInterval>(free);
    chest->uiCountdownTimedReward = Ref<UiCountdownTimedReward>(countdown);
    auto* paid = ui.object("openPaid").addComponent<ItemPackageNonIap>();
    paid->packageType = offer.type;
    paid->textPrice = Ref<Text>(priceLabel(ui, "openPaid"));
    // The click handlers hold Ref handles instead of raw pointers and test the chest on each
    // click, so a click does nothing once the handle yields null. Both go through the chest, which
    // learns from the argument which button was pressed.
    Ref<ItemShopChest> self(chest);
    Ref<ItemPackageNonIap> freeCell(free), paidCell(paid);
    ui.onClick("openFree", [self, freeCell] {
        if (ItemShopChest* c = self.get()) c->onClickButtonPurchase(freeCell.get());
    });
    ui.onClick("openPaid", [self, paidCell] {
        if (ItemShopChest* c = self.get()) c->onClickButtonPurchase(paidCell.get());
    });
}

} // namespace

// Adds a new scroll to the page on every call, so call it once per page. The order inside matters:
// offers are filtered while the sections are described, cells are bound after the tree is built,
// and the finished tree is attached last.
void addShopOffers(GameObject& page) {
    if (GameObject* note = page.findDescendant("noteShop")) note->setActive(false);

    std::vector<Offer> starter{{PackageType::StarterPack, "Starter Pack", iap<ItemPackageIap>()}};
    std::vector<Offer> gold{
        {PackageType::GoldAd, "Gold", nonIap<ItemPackageNonIapDailyLimit>(TimedRewardId::GoldShopAd)},
        {PackageType::Gold1, "Gold", nonIap<ItemPackageNonIapDailyLimit>(TimedRewardId::Gold1), "ShopOfferGold1"},
        {PackageType::Gold2, "Gold", nonIap<ItemPackagageNonIapFreeOnce>(TimedRewardId::GoldPack1), {}, freeBadge()},
        {PackageType::Gold3, "Gold", nonIap<ItemPackageNonIap>()},
        {PackageType::Gold4, "Gold", nonIap<ItemPackageNonIap>()},
        {PackageType::Gold5, "Gold", nonIap<ItemPackageNonIap>()},
    };
    std::vector<Offer> diamonds{
        {PackageType::DiamondAd, "Diamonds", nonIap<ItemPackageNonIapDailyLimit>(TimedRewardId::DiamondShopAd)},
        {PackageType::Diamond1, "Diamonds", iap<ItemPackageIapDiamondShop>(), "ShopOfferDiamond1", doubleBanner()},
        {PackageType::Diamond2, "Diamonds", iap<ItemPackageIapDiamondShop>(), {}, doubleBanner()},
        {PackageType::Diamond3, "Diamonds", iap<ItemPackageIapDiamondShop>(), {}, doubleBanner()},
        {PackageType::Diamond4, "Diamonds", iap<ItemPackageIapDiamondShop>(), {}, doubleBanner()},
        {PackageType::Diamond5, "Diamonds", iap<ItemPackageIapDiamondShop>(), {}, doubleBanner()},
    };
    std::vector<Offer> keys{
        {PackageType::GoldenKey1, "Golden Key", nonIap<ItemPackageNidlFreeOnce>(TimedRewardId::GoldenKeyPack1), {}, freeBadge()},
        {PackageType::GoldenKey2, "Golden Keys", nonIap<ItemPackageNonIap>()},
        {PackageType::Artifact, "Relic Chest", nonIap<ItemPackageNonIapArtifact>()},
        {PackageType::GoldDungeonTicketDiamond, "Gold Ticket", nonIap<ItemPackageNonIap>()},
        {PackageType::SoulDungeonTicketDiamond, "Soul Ticket", nonIap<ItemPackageNonIap>()},
        {PackageType::TimeDungeonTicketDiamond, "Time Ticket", nonIap<ItemPackageNonIap>()},
    };
    std::vector<Offer> bundles{
        {PackageType::DailyDeal, "Daily Deal", iap<ItemPackageIapDailyLimit>(TimedRewardId::DailyDeal)},
        {PackageType::AdFree, "No Adverts", iap<ItemPackageIapAdFree>(), {}, adFreeActive()},
        {PackageType::AdFreeBundle, "No Adverts Bundle", iap<ItemPackageIapAdFree>(), {}, adFreeActive()},
        {PackageType::HeartBundle, "Heart Bundle", iap<ItemPackageIapDailyLimit>(TimedRewardId::HeartBundle)},
        {PackageType::LegendaryRelic1, "Legendary Relic", iap<ItemPackageIapDailyLimit>(TimedRewardId::LegendaryRelic1)},
        {PackageType::SuperDeal, "Super Deal", iap<ItemPackageIap>()},
        {PackageType::ExclusiveGrowthBundle, "Growth Bundle", iap<ItemPackageIap>()},
        {PackageType::BoosterPack1, "Booster Pack", iap<ItemPackageIap>()},
        {PackageType::BoosterPack2, "Booster Pack", iap<ItemPackageIap>()},
        {PackageType::BoosterPack3, "Booster Pack", iap<ItemPackageIap>()},
        {PackageType::HeroMiner, "Hero Miner", iap<ItemPackageIap>()},
        {PackageType::HeroTinker, "Hero Tinker", iap<ItemPackageIap>()},
    };
    const std::vector<ChestOffer> chests{
        {PackageType::NormalChest, TimedRewardId::NormalChestAdFree, CurrencyType::Free, "ShopChestNormal", "Chest", "chest normal"},
        {PackageType::SpecialChest, TimedRewardId::SpecialChestAdFree, CurrencyType::Ad, "ShopChestSpecial", "Special Chest", "chest special"},
    };

    // Read once and used for both the section's height and the binding, so the two agree on the
    // number of slots.
    const std::vector<PackageType> dailySlots = dailySlotTypes();
    std::vector<UiNode> sections;
    // A single column, since the one starter cell is 980 wide and fills the row.
    sections.push_back(offersSection("ShopStarter", "Starter Pack", starter, kStarterSize, 1));
    sections.push_back(dailyShopSpec(dailySlots.size()));
    // The height is for one row: 110 for the title, then a 520 chest with 20 of spacing. It does
    // not depend on how many chests are placed below.
    sections.push_back(sectionSpec("ShopChests", "Chests", 110.f + 540.f, {}, {490, 520}, 2));
    sections.push_back(offersSection("ShopGold", "Gold", gold));
    sections.push_back(offersSection("ShopDiamonds", "Diamonds", diamonds));
    sections.push_back(offersSection("ShopKeys", "Keys and Tickets", keys));
    sections.push_back(offersSection("ShopBundles", "Bundles", bundles));

    std::unique_ptr<GameObject> tree = buildUi(Ui::scroll({.id = "shopScroll",
                                                          .rect = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -80}, {0, -180}},
                                                          .color = Color::clear(),
                                                          .movement = ScrollView::MovementType::Clamped,
                                                          .content = UiLayout::vertical(24, {30, 30, 20, 40}, TextAnchor::UpperCenter),
                                                          .children = std::move(sections)}));
    GameObject& root = *tree;
    // The ids must match those given to offersSection above; a section that is not found is passed
    // over without a message.
    for (auto& [id, offers] : std::vector<std::pair<const char*, std::vector<Offer>*>>{
             {"ShopStarter", &starter}, {"ShopGold", &gold}, {"ShopDiamonds", &diamonds}, {"ShopKeys", &keys}, {"ShopBundles", &bundles}})
        if (GameObject* section = root.findDescendant(id)) bindOffers(*section, *offers, offers == &starter ? kStarterSize : kCellSize);
    if (GameObject* daily = root.findDescendant("DailyShop")) bindDailyShop(*daily, dailySlots);
    // Chests without an asset are skipped here instead of in the section's spec, so the section
    // keeps its fixed height.
    if (GameObject* section = root.findDescendant("ShopChests"))
        for (const ChestOffer& chest : chests)
            if (PackageRewards::getPackageAsset(chest.type))
                if (GameObject* object = placeCell(*section, chestSpec(chest.id, chest.title,
                                                                       chest.freeCurrency == CurrencyType::Ad ? "Watch advert" : "Free",
                                                                       chest.sprite, currencyOf(chest.type))))
                    bindChest(*object, chest);
    // Gives the page its handle to the starter pack's component. If that offer was dropped for
    // lack of an asset, the cell is not found and the page's field stays as it was.
    if (auto* shop = page.getComponent<PageShop>())
        if (GameObject* starterCell = root.findDescendant("ShopStarterPack"))
            shop->itemStarterPack = Ref<ItemPackageIap>(starterCell->getComponent<ItemPackageIap>());
    // The page takes ownership only now, so it receives a tree whose cells are already placed and
    // wired.
    GameObject::attach(std::move(tree), page.transform());
}

} // namespace Keldo
