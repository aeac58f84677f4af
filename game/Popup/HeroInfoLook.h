/*
 * Builds the shared pieces of two hero popups as UiNode trees and then attaches components to the
 * objects made from them. The two halves meet only through string ids: the builders name nodes
 * such as "tab0On" or "talent2Text", and the bind functions look up the same names. A renamed id
 * must therefore change on both sides. The nodes have to be built before a bind function runs, and
 * the number of tabs or rows bound must not exceed the number built.
 */
#pragma once
// The look the lobby's hero detail and the run's hero information share: the header with the
// figure, name, class, element, grade stone and power; the stat rows; the two tabs; the talent
// rows. Each popup places them at its own heights.
#include <string>
#include <vector>

#include "Popup/HeroPanels.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Ui/UiButtonTab.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"

namespace Keldo::HeroInfoLook {

using namespace Keldo::PopupLook;

// One id yields four names: "textAtk" gives the row "textAtkRow", the caption "textAtkName", the
// value "textAtk" and the level "textAtkLevel". bindHeader relies on the plain and the "Level"
// forms.
inline UiNode statRow(const std::string& id, const std::string& name, float y) {
    return Ui::panel({.id = id + "Row", .rect = UiRect::at({0.5f, 1}, {0, y}, {820, 52}),
                      .children = {label(id + "Name", name, UiRect::at({0, 0.5f}, {130, 0}, {260, 52}), "bodyLeft", 32),
                                   label(id, "", UiRect::at({0.5f, 0.5f}, {20, 0}, {220, 52}), "heading", 34),
                                   label(id + "Level", "", UiRect::at({1, 0.5f}, {-90, 0}, {180, 52}), "caption", 28)}});
}

// The "On" child is the gold underline and the "Off" child an empty panel of the same size. The
// empty one is still needed, because bindTabs looks up both.
inline UiNode tabButton(int i, const std::string& text, float x, float y) {
    const std::string id = "tab" + std::to_string(i);
    return Ui::button({.id = id, .rect = UiRect::at({0.5f, 1}, {x, y}, {380, 90}), .label = text, .skin = "secondary",
                       .children = {Ui::image({.id = id + "On", .rect = UiRect::bottom(8), .color = kGold, .raycastTarget = false}),
                                    Ui::panel({.id = id + "Off", .rect = UiRect::bottom(8)})}});
}

// Vertical layout of the talent rows, measured from the parent's top edge, where lower means more
// negative.
struct TalentRows {
    float top;
    float pitch;
    float height;
};

// Rows step downwards by the pitch: with top -200 and pitch 90, row 0 sits at -200 and row 2 at
// -380. A pitch larger than the height leaves a gap between rows.
inline UiNode talentRow(int i, TalentRows rows) {
    const std::string id = "talent" + std::to_string(i);
    return Ui::image({.id = id, .rect = UiRect::at({0.5f, 1}, {0, rows.top - rows.pitch * float(i)}, {820, rows.height}), .color = kCell,
                      .raycastTarget = false,
                      .children = {label(id + "Level", "", UiRect::at({0, 0.5f}, {70, 0}, {120, 60}), "heading", 28),
                                   label(id + "Text", "", UiRect::at({0, 0.5f}, {200, 0}, {540, 60}), "bodyLeft", 24),
                                   Ui::image({.id = id + "Locked", .rect = UiRect::at({1, 0.5f}, {-40, 0}, {44, 44}), .sprite = "lock icon",
                                              .raycastTarget = false})}});
}

// The header's pieces; the name's width is the popup's.
inline std::vector<UiNode> header(float nameWidth) {
    // These ids are the ones bindHeader reads. "UITop" and the stat texts are not among them, so
    // the popup has to supply those nodes itself.
    return {Ui::panel({.id = "previewHolder", .rect = UiRect::at({0, 1}, {40, -30}, {230, 240})}),
            label("textName", "", UiRect::at({0, 1}, {300, -25}, {nameWidth, 64}), "bodyLeft", 48),
            Ui::image({.id = "iconProfession", .rect = UiRect::at({0, 1}, {300, -160}, {50, 50}), .raycastTarget = false}),
            label("textProfession", "", UiRect::at({0, 1}, {360, -160}, {200, 50}), "bodyLeft", 28),
            Ui::image({.id = "iconElemental", .rect = UiRect::at({0, 1}, {570, -160}, {50, 50}), .raycastTarget = false}),
            label("textElemental", "", UiRect::at({0, 1}, {630, -160}, {200, 50}), "bodyLeft", 28),
            Ui::image({.id = "iconStoneGrade", .rect = UiRect::at({1, 1}, {-30, -40}, {70, 70}), .raycastTarget = false}),
            label("textPowerName", "Power", UiRect::at({0, 1}, {300, -225}, {120, 50}), "bodyLeft", 30),
            label("textPower", "", UiRect::at({0, 1}, {420, -225}, {200, 50}), "bodyLeft", 36)};
}

// Makes each tab an ItemNode that swaps its "On" and "Off" children, and lists it in one
// UiButtonTab on the popup's root.
inline UiButtonTab* bindTabs(UiBindings& ui, int count) {
    auto* tab = ui.root().addComponent<UiButtonTab>();
    for (int i = 0; i < count; ++i) {
        // The selected tab shows its highlight.
        const std::string id = "tab" + std::to_string(i);
        auto* node = ui.object(id).addComponent<ItemNode>();
        node->itemPositive = Ref<GameObject>(&ui.object(id + "On"));
        node->itemNegative = Ref<GameObject>(&ui.object(id + "Off"));
        // Appended in index order, so a tab's place in the list equals the index its click passes
        // on.
        tab->listButtonTab.emplace_back(node);
        clickIndex(ui, id, tab, &UiButtonTab::onClickTab, i);
    }
    return tab;
}

// The talent panel's rows and skill texts, for either popup's talent panel.
template <typename Panel> Panel* bindTalentPanel(UiBindings& ui, int rows) {
    // Panel can be any component with these field names, such as PanelTalents or
    // PanelTalentInGame. Fields that only one of them has, such as the upgrade button, are left to
    // the popup.
    auto* talents = ui.object("panelTalents").addComponent<Panel>();
    talents->panelRoot = Ref<GameObject>(&ui.object("panelTalents"));
    for (int i = 0; i < rows; ++i) {
        const std::string id = "talent" + std::to_string(i);
        auto* row = ui.object(id).addComponent<IlvHeroTalent>();
        row->textLevel = ref<Text>(ui, id + "Level");
        row->TextInforTalent = ref<Text>(ui, id + "Text");
        row->makerLocked = Ref<GameObject>(&ui.object(id + "Locked"));
        // The order matters: the panels' init() passes a row's position in this list to setData as
        // its talent index.
        talents->listItemTalent.emplace_back(row);
    }
    talents->textSkillName = ref<Text>(ui, "textSkillName");
    talents->textSkillCooldown = ref<Text>(ui, "textSkillCooldown");
    talents->textSkillDescription = ref<Text>(ui, "textSkillDescription");
    return talents;
}

// The header's and stat rows' fields, named alike in both popups.
template <typename P> void bindHeader(UiBindings& ui, P* p) {
    // showHeroFigure looks for this SkeletonGraphic on the holder's own object; without it the
    // figure is copied but never handed to a graphic for drawing.
    ui.object("previewHolder").addComponent<SkeletonGraphic>();
    p->previewHolder = Ref<Transform>(ui.object("previewHolder").transform());
    p->UITop = ref<Image>(ui, "UITop");
    p->iconStoneGrade = ref<Image>(ui, "iconStoneGrade");
    p->iconProfession = ref<Image>(ui, "iconProfession");
    p->iconElemental = ref<Image>(ui, "iconElemental");
    p->textName = ref<Text>(ui, "textName");
    p->textPower = ref<Text>(ui, "textPower");
    p->textAtk = ref<Text>(ui, "textAtk");
    p->textDef = ref<Text>(ui, "textDef");
    p->textHp = ref<Text>(ui, "textHp");
    p->textProfession = ref<Text>(ui, "textProfession");
    p->textElemental = ref<Text>(ui, "textElemental");
    // The three level texts come from statRow, called with the ids "textAtk", "textDef" and
    // "textHp".
    p->textLevelEquipmentAttack = ref<Text>(ui, "textAtkLevel");
    p->textLevelEquipmentDefense = ref<Text>(ui, "textDefLevel");
    p->textLevelEquipmentHp = ref<Text>(ui, "textHpLevel");
}

} // namespace Keldo::HeroInfoLook
