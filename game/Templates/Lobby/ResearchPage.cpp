/*
 * Builds the research page in two passes: first a tree of UI specs, then, once that tree exists,
 * the components and click handlers hung on it by id. The string ids are what join the two passes,
 * so an id changed in a spec has to change in the binder too. The ability cells are numbered by
 * their place in PersistenceAsset's node list, which both passes read, so that list must not
 * change between them. Three tabs switch between the ability tree, a plain note and the talent
 * ladder, and the ladder comes from its own pair of content and bind functions.
 */
#include "Templates/Lobby/ResearchPage.h"
#include "Templates/Lobby/TalentPage.h"

#include <cmath>
#include <string>

#include "AssetData/EnumNames.h"
#include "AssetData/PersistenceAsset.h"
#include "Game/Accessories/RunHudWidgets.h"
#include "Game/Lobby/LobbyPageView.h"
#include "Game/Lobby/UiListItemAbility.h"
#include "Game/Lobby/UiListTalent.h"
#include "Game/Lobby/UiResourceRedBean.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Ui/UiButtonTab.h"
#include "ZorvFoundation/Ui/UiResourceCoin.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiPieces.h"

namespace Keldo {

using namespace Engine;

namespace {

// The tree fits between the tab bar under the page's title and the totals row.
constexpr float kNodeSize = 88.f;
// The tree's centre is raised this far above the page's centre, which leaves room below for the
// totals row and the detail panel.
constexpr float kTreeY = 92.f;
constexpr float kInnerRadius = 70.f;
// Ring 0 has radius 70 and ring 5 has 70 + 5 * 59 = 365. Rings lie closer together than a node is
// wide (59 against 88), so nodes at the same angle on neighbouring rings would overlap; the
// asset's angles have to keep them apart.
constexpr float kRingStep = 59.f;

const Color kPanel = Color::rgba8(34, 38, 52, 235);
const Color kGold = Color::rgba8(255, 214, 64);
// Rings darken outwards, so the dearer nodes read as further along.
const Color kRingColours[] = {Color::rgba8(86, 150, 110), Color::rgba8(70, 130, 150), Color::rgba8(90, 100, 170),
                              Color::rgba8(130, 86, 160), Color::rgba8(160, 80, 100), Color::rgba8(170, 110, 60)};

// Turns a node's ring and angle into an offset from the page's centre. Angles are in degrees, with
// 0 to the right and 90 straight up. For example, ring 2 at 90 degrees has radius 70 + 2 * 59 =
// 188 and lands at about (0, 92 + 188) = (0, 280).
Vec2 nodePosition(const AbilityNodeAsset& node) {
    const float radius = kInnerRadius + kRingStep * float(node.ringIndex);
    const float angle = node.angle * 3.14159265f / 180.f;
    return {radius * std::cos(angle), kTreeY + radius * std::sin(angle)};
}

// The sprite's path ends in the stat's enum name, so renaming a stat there also changes the sprite
// asked for here.
std::string statIcon(const BuffFormation& buff) { return "talent/hero/" + std::string(enumName(buff.target.stat)); }

// The cell is built looking locked: the lock overlay is on, while the selection halo and the
// upgrade mark are off until the bound cell switches them. The halo comes first among the children
// so that the icon draws over it. The decorations take no raycasts, which leaves the tap to the
// button itself.
UiNode nodeCell(int id, const AbilityNodeAsset& node) {
    const std::string n = std::to_string(id);
    // Ring 5 and anything beyond it share the last colour. Only the upper end is capped, so
    // ringIndex must be zero or more.
    const Color ring = kRingColours[size_t(std::min(node.ringIndex, 5))];
    return Ui::button(
        {.id = "abilityNode" + n,
         .rect = UiRect::center({kNodeSize, kNodeSize}, nodePosition(node)),
         .skin = "plain",
         .tint = ring,
         .children = {Ui::image({.id = "abilitySelected" + n, .rect = UiRect::fill(-10), .active = false, .color = Color::rgba8(255, 214, 64, 150), .raycastTarget = false}),
                      Ui::image({.id = "abilityIcon" + n, .rect = UiRect::center({64, 64}), .sprite = statIcon(node.buffFormation), .raycastTarget = false}),
                      Ui::image({.id = "abilityLock" + n,
                                 .rect = UiRect::fill(),
                                 .color = Color::rgba8(10, 12, 20, 170),
                                 .raycastTarget = false,
                                 .children = {Ui::image({.id = "abilityLockIcon" + n, .rect = UiRect::center({40, 40}), .sprite = "lock icon", .raycastTarget = false})}}),
                      Ui::image({.id = "abilityUpgrade" + n, .rect = UiRect::at({1, 1}, {-12, -12}, {34, 34}), .active = false, .color = Color::rgba8(60, 180, 70), .raycastTarget = false,
                                 .children = {Ui::text({.id = "abilityUpgradeMark" + n, .rect = UiRect::fill(), .text = "+", .style = "button", .fontSize = 30.f})}})}});
}

// The button itself is transparent; its look comes from two images of the same size, On and Off.
// Both are built active, and the ItemNode added in bindResearchPage gets them as a pair. With tabs
// 320 wide and set 340 apart, a gap of 20 stays between them.
UiNode tabButton(const std::string& key, const std::string& label, float x) {
    return Ui::button({.id = "tab" + key,
                       .rect = UiRect::at({0.5f, 1}, {x, -320}, {320, 84}),
                       .skin = "plain",
                       .tint = Color{1, 1, 1, 0},
                       .children = {Ui::image({.id = "tab" + key + "On", .rect = UiRect::fill(), .color = kGold, .raycastTarget = false,
                                               .children = {Ui::text({.id = "tab" + key + "OnLabel", .rect = UiRect::fill(), .text = label, .style = "button", .fontSize = 40.f})}}),
                                    Ui::image({.id = "tab" + key + "Off", .rect = UiRect::fill(), .color = Color::rgba8(60, 66, 86), .raycastTarget = false,
                                               .children = {Ui::text({.id = "tab" + key + "OffLabel", .rect = UiRect::fill(), .text = label, .style = "button", .fontSize = 40.f})}})}});
}

// Built hidden, with its effect and price texts empty for PanelAbilityInfo to fill. It covers
// heights 190 to 520 from the bottom, just under the totals row at 530, so the totals stay
// readable while it is open.
UiNode abilityInfoPanel() {
    return Ui::image(
        {.id = "panelAbilityInfo",
         .rect = UiRect::at({0.5f, 0}, {0, 190}, {1000, 330}),
         .active = false,
         .color = kPanel,
         .children = {Ui::text({.id = "textEffect", .rect = UiRect::at({0.5f, 1}, {0, -30}, {900, 70}), .text = "", .style = "body", .fontSize = 44.f}),
                      Ui::text({.id = "beanPriceLabel", .rect = UiRect::at({0, 0.5f}, {60, 35}, {240, 60}), .text = "Red beans", .style = "caption", .fontSize = 34.f}),
                      Ui::text({.id = "textAbilityPointPrice", .rect = UiRect::at({0, 0.5f}, {300, 35}, {120, 60}), .text = "", .style = "body", .fontSize = 44.f}),
                      Ui::image({.id = "goldPriceIcon", .rect = UiRect::at({0, 0.5f}, {520, 35}, {60, 60}), .sprite = "coin icon", .raycastTarget = false}),
                      Ui::text({.id = "textGoldPrice", .rect = UiRect::at({0, 0.5f}, {600, 35}, {200, 60}), .text = "", .style = "body", .fontSize = 44.f}),
                      UiPieces::button("buttonLearn", "Learn", UiRect::at({1, 0}, {-60, 40}, {300, 100})),
                      UiPieces::button("buttonCloseAbilityInfo", "Close", UiRect::at({0, 0}, {60, 40}, {260, 100}), "secondary")}});
}

} // namespace

// A node's index in the asset list becomes its id suffix, which bindResearchPage counts through
// again. The ability group is the one built active, matching tab index 0; the Pandora and talent
// groups start hidden.
UiNode researchPageContent() {
    std::vector<UiNode> tree;
    const auto& nodes = PersistenceAsset::instance().listAbilityNodeAsset;
    for (size_t i = 0; i < nodes.size(); ++i) tree.push_back(nodeCell(int(i), nodes[i]));
    return Ui::panel(
        {.id = "researchContent",
         .rect = UiRect::fill(),
         .children = {tabButton("Ability", "Abilities", -340), tabButton("Talent", "Talents", 0), tabButton("Pandora", "Pandora", 340),
                      Ui::panel({.id = "groupAbility",
                                 .rect = UiRect::fill(),
                                 .children = {Ui::panel({.id = "abilityTree", .rect = UiRect::fill(), .children = std::move(tree)}),
                                              Ui::text({.id = "redBeanLabel", .rect = UiRect::at({0.5f, 0}, {-330, 530}, {220, 60}), .text = "Red beans", .style = "caption", .fontSize = 34.f}),
                                              Ui::text({.id = "textRedBean", .rect = UiRect::at({0.5f, 0}, {-160, 530}, {160, 60}), .text = "0", .style = "body"}),
                                              Ui::image({.id = "goldIcon", .rect = UiRect::at({0.5f, 0}, {60, 530}, {56, 56}), .sprite = "coin icon", .raycastTarget = false}),
                                              Ui::text({.id = "textGold", .rect = UiRect::at({0.5f, 0}, {210, 530}, {240, 60}), .text = "0", .style = "body"}),
                                              abilityInfoPanel()}}),
                      Ui::panel({.id = "groupPandora",
                                 .rect = UiRect::fill(),
                                 .active = false,
                                 .children = {Ui::text({.id = "pandoraNote", .rect = UiRect::center({900, 200}), .text = "More research is on its way", .style = "body"})}}),
                      talentPageContent()}});
}

// Expects the content to be built and PageResearch to be on its object already. If that component
// is absent, the tabs, cells and panel are still wired, but the links into the page are skipped.
void bindResearchPage(UiBindings& ui) {
    auto* page = ui.object("PageResearch").getComponent<PageResearch>();
    auto* tabs = ui.object("researchContent").addComponent<UiButtonTab>();
    int index = 0;
    // The bar's indices: abilities 0, Pandora 1, talents 2 (drawn between the other two).
    for (const char* key : {"Ability", "Pandora", "Talent"}) {
        const std::string k = key;
        auto* node = ui.object("tab" + k + "On").addComponent<ItemNode>();
        node->itemPositive = &ui.object("tab" + k + "On");
        node->itemNegative = &ui.object("tab" + k + "Off");
        tabs->listButtonTab.emplace_back(node);
        // The index is captured by value, so the three buttons keep 0, 1 and 2. A capture by
        // reference would outlive the local it points to.
        ui.get<Button>("tab" + k).onClick.addListener<UiButtonTab>(tabs, std::function<void(UiButtonTab&)>([index](UiButtonTab& t) { t.onClickTab(index); }));
        ++index;
    }
    if (page) {
        page->uiTab = tabs;
        page->listGroupAbility.emplace_back(&ui.object("groupAbility"));
        page->listGroupPandora.emplace_back(&ui.object("groupPandora"));
        page->listGroupTalent.emplace_back(&ui.object("groupTalent"));
    }
    // The ladder is bound whether or not the page was found; just the link back to it depends on
    // the page.
    PageTalent* talent = bindTalentPage(ui);
    if (page) page->pageTalent = talent;

    auto* list = ui.object("abilityTree").addComponent<UiListItemAbility>();
    // Has to come before the loop, which takes its count from listHolder. It is given the same
    // node list the cells were built from, so that holder i belongs to the object abilityNode<i>.
    list->setTree(PersistenceAsset::instance().listAbilityNodeAsset);
    for (size_t i = 0; i < list->listHolder.size(); ++i) {
        const std::string n = std::to_string(i);
        auto* cell = ui.object("abilityNode" + n).addComponent<ILvResearchAbility>();
        cell->icon = &ui.get<Image>("abilityIcon" + n);
        cell->markerLocked = &ui.object("abilityLock" + n);
        cell->markerUpgradable = &ui.object("abilityUpgrade" + n);
        cell->markerSelected = &ui.object("abilitySelected" + n);
        ui.onClick("abilityNode" + n, cell, &ILvResearchAbility::onClick);
        // Cells are added in index order, which keeps listCell in step with listHolder.
        list->listCell.emplace_back(cell);
    }

    auto* sub = ui.object("groupAbility").addComponent<PageResearchSubAbility>();
    auto* info = ui.object("panelAbilityInfo").addComponent<PanelAbilityInfo>();
    info->textEffect = &ui.get<Text>("textEffect");
    info->textAbilityPointPrice = &ui.get<Text>("textAbilityPointPrice");
    info->textGoldPrice = &ui.get<Text>("textGoldPrice");
    info->buttonLearn = &ui.object("buttonLearn");
    ui.onClick("buttonLearn", info, &PanelAbilityInfo::onClickButtonLearn);
    // Closing is handled by the panel itself, so both of its buttons lead to the same component.
    ui.onClick("buttonCloseAbilityInfo", info, &PanelAbilityInfo::hide);
    sub->panelAbilityInfo = info;

    // The counter sits on the very text it writes to; the "0" in the spec is a starting value.
    ui.object("textRedBean").addComponent<UiResourceRedBean>()->textValue = &ui.get<Text>("textRedBean");
    ui.object("textGold").addComponent<UiResourceCoin>()->textValue = &ui.get<Text>("textGold");
}

} // namespace Keldo
