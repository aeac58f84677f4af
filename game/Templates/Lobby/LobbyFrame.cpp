/*
 * Works in two passes over one table of feature buttons: the spec functions turn it into plain UI
 * nodes, then bindLobbyFrame looks those nodes up by id and adds the components that make them
 * act. The ids link the two passes, so both specs must be built into the UI before binding. From
 * then on two components on the buttons' panel do the running work. One re-stacks the active
 * buttons, using two functions that derive rects from sides and page size alone; the other
 * refreshes a notification node that has the buttons' own nodes beneath it.
 */
#include "Templates/Lobby/LobbyFrame.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Game/Accessories/UiResourceCrystal.h"
#include "Game/Accessories/UiResourceFreeAdTicket.h"
#include "Game/Lobby/UiUserProfile.h"
#include "Helper/UiResourceRaidTicket.h"
#include "Popup/Entrances/LobbyEntrances.h"
#include "Popup/Entrances/StageEntrances.h"
#include "Popup/Entrances/QuestEntrances.h"
#include "Popup/Entrances/ShopEntrances.h"
#include "ZorvFoundation/Ui/NotificationNode.h"
#include "ZorvFoundation/Ui/NotificationSource.h"
#include "ZorvFoundation/Ui/SliderText.h"
#include "ZorvFoundation/Ui/UiResourceCoin.h"
#include "ZorvFoundation/Ui/UiResourceDiamond.h"
#include "ZorvFoundation/Ui/UiResourceStamina.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/time/Sequence.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"

namespace Keldo {

using namespace Engine;

namespace {

// The side a button asks for, not a promise: featureButtonRects may move it to the other column
// when its own is too full.
enum class Side { Left, Right };

// Puts the entrance on the button's object, its tap on the button, and returns it for its dot.
using Attach = std::function<Component*(GameObject&, Button&)>;

// The listener keeps a raw pointer, which holds because the entrance sits on the same object as
// the button that calls it.
template <typename T> Component* entrance(GameObject& object, Button& button) {
    T* meta = object.addComponent<T>();
    button.onClick.addListener([meta] { meta->onClick(); });
    return meta;
}

// The black market's entrance hides its own button, so it sits beside it, on the column, where
// it still hears the app's return from a pause.
Component* blackMarket(GameObject& object, Button& button) {
    // The parent is the panel that holds the feature buttons, so the button must already be in the
    // hierarchy here. Without a parent the entrance falls back to the button's own object.
    Transform* column = object.transform()->parent();
    auto* meta = (column ? column->gameObject() : &object)->addComponent<MetaBlackMarket>();
    meta->buttonBlackMarket = &object;
    button.onClick.addListener([meta] { meta->onClick(); });
    return meta;
}

// One row of the table. The id is also the prefix of the ids of the button's parts, e.g.
// buttonQuest gives buttonQuestIcon and buttonQuestDot, so changing it means changing the names
// used in bindParts too.
struct FeatureButton {
    const char* id;
    const char* label;
    const char* icon;
    Side side;
    Attach attach;
    // Binds the entrance's own parts (a countdown, a count) once it is on the button.
    std::function<void(UiBindings&, Component*)> bindParts = {};
};

// The cast is unchecked: the row that names this function must also attach a MetaBlackMarket. The
// same holds for the other part binders.
void bindBlackMarket(UiBindings& ui, Component* c) {
    auto* meta = static_cast<MetaBlackMarket*>(c);
    meta->textTimeLeft = &ui.get<Text>("buttonBlackMarketNote");
}

// The note is bound twice, as the text that shows the count and as the object that can be shown or
// hidden as a group.
void bindFreeGems(UiBindings& ui, Component* c) {
    auto* meta = static_cast<GetFreeDiamondMeta*>(c);
    meta->textCountLeft = &ui.get<Text>("buttonFreeGemsNote");
    meta->groupCount = &ui.object("buttonFreeGemsNote");
    meta->fxShine = &ui.object("buttonFreeGemsShine");
}

// In the order they stand on their side, from the top.
const std::vector<FeatureButton>& featureButtons() {
    // Built on the first call and shared afterwards, so the nodes and their bindings come from the
    // same rows. Row order is also stacking order, and the last rows of a side are the first to
    // move when it overflows.
    static const std::vector<FeatureButton> buttons{
        {"buttonDailyReward", "Daily", "daily reward icon", Side::Left, entrance<MetaDailyReward>},
        {"buttonLuckySpin", "Spin", "lucky spin icon", Side::Left, entrance<MetaLuckySpin>},
        {"buttonMembership", "Member", "membership icon", Side::Left, entrance<MetaMembership>},
        {"buttonPatrol", "Patrol", "patrol icon", Side::Left, entrance<MetaPatrolReward>},
        {"buttonStageChests", "Chests", "stage chest icon", Side::Left, entrance<MetaStageAchievement>},
        {"buttonTravel", "Travel", "travel icon", Side::Left, entrance<MetaTravel>},
        {"buttonFreeGems", "Gems", "free gems icon", Side::Right, entrance<GetFreeDiamondMeta>, bindFreeGems},
        {"buttonBlackMarket", "Market", "black market icon", Side::Right, blackMarket, bindBlackMarket},
        {"buttonStopAds", "No ads", "no ads icon", Side::Right, entrance<MetaStopAd>},
        {"buttonDepositGift", "Gifts", "deposit gift icon", Side::Right, entrance<MetaDepositGift>},
        // Stages, dungeons and play modes: no red dot.
        {"buttonSelectStage", "Dungeons", "select stage icon", Side::Right, entrance<UiButtonSelectStage>},
        {"buttonSelectPlayMode", "Modes", "play mode icon", Side::Right, entrance<UiButtonSelectPlayMode>},
        {"buttonStarterPack", "Starter", "starter pack icon", Side::Right, entrance<MetaStarterPack>},
        {"buttonDailyDeal", "Deal", "daily deal icon", Side::Right, entrance<DailyDealMeta>},
        // Dot: a quest ready to claim, or a star milestone of the day reached and not claimed; shines with it.
        {"buttonQuest", "Quests", "quest icon", Side::Right, entrance<MetaQuest>,
         [](UiBindings& ui, Component* c) { static_cast<MetaQuest*>(c)->fxShine = &ui.object("buttonQuestShine"); }},
        // Dot: an achievement ready to claim that is not at its last level.
        {"buttonAchievement", "Trophies", "achievement icon", Side::Right, entrance<MetaAchievement>},
        {"buttonBattlePass", "Pass", "battle pass icon", Side::Left, entrance<MetaBattlePass>}, // dot: a pass reward to claim
        {"buttonMythicSale", "Sale", "mythic sale icon", Side::Left, entrance<MetaMythicSale>}, // dot: a bought day to claim
    };
    return buttons;
}

// Shine and Dot start inactive and Note starts empty, so a button whose entrance uses none of them
// shows just its icon and label. The images are not raycast targets, which leaves the tap to the
// button. The rect starts from the page's bottom-left corner because the layout later writes
// positions measured from there.
UiNode featureButtonNode(const FeatureButton& b) {
    const std::string id = b.id;
    // Placed and sized by FeatureButtonLayout; its parts are laid out inside its own rect.
    return Ui::button({.id = id,
                       .rect = UiRect::at({0, 0}, {0, 0}, kFeatureButtonSize),
                       .skin = "plain",
                       .tint = Color::rgba8(28, 32, 44, 235),
                       .children = {Ui::image({.id = id + "Shine", .rect = UiRect::fill(-6), .active = false, .color = Color::rgba8(255, 214, 64, 60), .raycastTarget = false}),
                                    Ui::image({.id = id + "Icon", .rect = UiRect::at({0.5f, 1}, {0, -6}, {66, 66}), .sprite = b.icon, .raycastTarget = false}),
                                    Ui::text({.id = id + "Label", .rect = UiRect::bottom(34, 38), .text = b.label, .style = "caption", .fontSize = 24.f}),
                                    Ui::text({.id = id + "Note", .rect = UiRect::bottom(32, 5), .text = "", .style = "caption", .fontSize = 24.f}),
                                    Ui::image({.id = id + "Dot", .rect = UiRect::at({1, 1}, {-14, -14}, {32, 32}), .active = false, .color = Color::rgba8(230, 40, 40), .sprite = "dot", .raycastTarget = false})}});
}

// Keeps the shown feature buttons in their two side columns: a hidden entrance leaves no gap,
// and a table longer than the columns hold still fits.
class FeatureButtonLayout : public Component {
public:
    KELDO_CLONEABLE(FeatureButtonLayout)
    FeatureButtonLayout() = default;
    // A button and its preferred side, kept apart from the table so that the layout needs nothing
    // but object references.
    struct Entry {
        Ref<GameObject> button;
        bool left = false;
    };
    std::vector<Entry> entries;

    void onStart() override { place(); }
    void lateUpdate(float) override { place(); }
    // Copied entries still refer to the source's buttons; without this step a clone would move
    // those instead of its own.
    void remapReferences(const CloneMap& map) override {
        for (Entry& e : entries) e.button = map.map(e.button);
    }

    // Collects the active buttons, recomputes the rects if needed, then writes them to the
    // transforms. It runs again in each late update, so an entrance can show or hide its button
    // without telling the layout.
    void place() {
        auto* panel = dynamic_cast<RectTransform*>(transform());
        if (!panel) return;
        // Scratch kept between frames, so a steady page allocates nothing.
        shown_.clear();
        sides_.clear();
        for (const Entry& e : entries)
            if (GameObject* b = e.button.get(); b && b->activeSelf())
                if (auto* rect = dynamic_cast<RectTransform*>(b->transform())) {
                    // These two lists grow together, so one index means the same button in shown_,
                    // sides_ and rects_.
                    shown_.push_back(rect);
                    sides_.push_back(e.left);
                }
        // The rects follow from the shown buttons' sides and the page's size alone.
        const Vec2 page = panel->rect().size();
        // If one left button hides while another left one appears, the sides can stay equal and
        // the old rects still fit, since shown_ was refilled above and the loop below moves the
        // new button into place.
        if (sides_ != laidOutSides_ || page != laidOutPage_ || rects_.size() != sides_.size()) {
            const FeatureButtonAreas areas = featureButtonAreas(page);
            rects_ = featureButtonRects(sides_, areas.left, areas.right);
            laidOutSides_ = sides_;
            laidOutPage_ = page;
        }
        for (size_t i = 0; i < shown_.size(); ++i) {
            // The button keeps its full-size rect and is scaled as a whole, so its icon, label and
            // dot shrink with it. A rect 62 wide gives 62 / 124 = 0.5.
            const float scale = rects_[i].width / kFeatureButtonSize.x;
            // Position and scale are written only when they differ, so a page at rest leaves its
            // transforms untouched.
            if (shown_[i]->anchoredPosition() != rects_[i].min()) shown_[i]->setAnchoredPosition(rects_[i].min());
            if (shown_[i]->localScale().x != scale) shown_[i]->setLocalScale({scale, scale, 1});
        }
    }

protected:
    FeatureButtonLayout(const FeatureButtonLayout&) = default;

private:
    // Raw pointers, good for a single place() call: they are cleared and gathered again at its
    // start, so a button that has gone or a copied list is not followed later.
    std::vector<RectTransform*> shown_;
    std::vector<bool> sides_, laidOutSides_;
    // The inputs that rects_ was computed from. No real page measures -1 by -1, so the first call
    // computes the rects.
    Vec2 laidOutPage_{-1, -1};
    std::vector<Rect> rects_;
};

// The parts take their ids from the counter's id, and bindCounter relies on the Value suffix.
UiNode counterNode(const std::string& id, const char* icon, Vec2 pos, float width) {
    std::vector<UiNode> children{
        Ui::image({.id = id + "Icon", .rect = UiRect::at({0, 0.5f}, {34, 0}, {58, 58}), .sprite = icon, .raycastTarget = false}),
        Ui::text({.id = id + "Value", .rect = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {30, 0}, {-70, 0}}, .text = "", .style = "value", .fontSize = 30.f})};
    children.push_back(Ui::image({.id = id + "Dot", .rect = UiRect::at({1, 1}, {-8, -8}, {24, 24}), .active = false, .color = Color::rgba8(230, 40, 40), .sprite = "dot", .raycastTarget = false}));
    return Ui::button({.id = id, .rect = UiRect::at({0, 1}, pos, {width, 76}), .skin = "plain", .tint = Color::rgba8(20, 22, 30, 220), .children = std::move(children)});
}

// The text is set before refresh(), so the first refresh already has its target. The counter is
// returned for callers with further parts to set, which therefore arrive after that first refresh.
template <typename T> T* bindCounter(UiBindings& ui, const std::string& id) {
    auto* counter = ui.object(id).addComponent<T>();
    counter->textValue = &ui.get<Text>(id + "Value");
    counter->refresh();
    ui.get<Button>(id).onClick.addListener([counter] { counter->onClick(); });
    return counter;
}

// Redraws the feature buttons' dots whenever the lobby's dots may have changed, and once the
// buttons have started.
class FeatureButtonDots : public Component, public IEventListener<CheckNotificationEvent> {
public:
    KELDO_CLONEABLE(FeatureButtonDots)
    FeatureButtonDots() = default;
    Ref<NotificationNode> node;
    // Listening follows the enabled state, and each registration is paired with a removal, so the
    // bus does not keep a pointer to a disabled listener.
    void onEnable() override { EventBus::AddListener<CheckNotificationEvent>(this); }
    void onDisable() override { EventBus::RemoveListener<CheckNotificationEvent>(this); }
    void onStart() override {
        // The reference is passed as a parameter and not captured: the lambda is a temporary that
        // is gone once the sequence suspends, while parameters live on in the coroutine's own
        // frame. The reference is checked after the wait because the component may have been
        // destroyed during that frame.
        startSequence([](Ref<FeatureButtonDots> self) -> Sequence {
            co_await nextFrame();
            if (FeatureButtonDots* dots = self.get()) dots->refresh();
        }(Ref<FeatureButtonDots>(this)));
    }
    void OnEvent(CheckNotificationEvent) override { refresh(); }
    void refresh() {
        // An event that comes before node is set finds null here and does nothing.
        if (NotificationNode* n = node.get()) n->refreshNotification();
    }

protected:
    FeatureButtonDots(const FeatureButtonDots&) = default;
};

} // namespace

// The counters form three columns and two rows. Columns step by 204, a width of 190 plus a gap of
// 14, and rows by 90, a height of 76 plus the same gap; a changed counter size needs new positions
// here.
UiNode lobbyTopBarSpec() {
    return Ui::image(
        {.id = "topBar",
         .rect = UiRect::top(kLobbyTopBarHeight),
         .color = Color::rgba8(16, 18, 26, 200),
         .children = {
             Ui::button({.id = "buttonSetting", .rect = UiRect::at({0, 1}, {16, -26}, {96, 96}), .skin = "plain", .tint = Color::rgba8(28, 32, 44),
                         .children = {Ui::image({.id = "settingIcon", .rect = UiRect::center({64, 64}), .sprite = "settings icon", .raycastTarget = false})}}),
             Ui::image({.id = "profile", .rect = UiRect::at({0, 1}, {124, -24}, {330, 100}), .color = Color::rgba8(28, 32, 44),
                        .children = {Ui::image({.id = "profileLevelBadge", .rect = UiRect::at({0, 0.5f}, {12, 0}, {76, 76}), .color = Color::rgba8(70, 110, 200), .raycastTarget = false,
                                                .children = {Ui::text({.id = "textLevel", .rect = UiRect::fill(), .text = "1", .style = "button", .fontSize = 34.f})}}),
                                     Ui::text({.id = "textName", .rect = UiRect::at({0, 1}, {100, -10}, {220, 44}), .text = "", .style = "bodyLeft", .fontSize = 28.f}),
                                     Ui::slider({.id = "sliderLevel", .rect = UiRect::at({0, 0}, {100, 18}, {215, 20}), .handle = false, .interactable = false})}}),
             counterNode("counterStamina", "stamina icon", {468, -24}, 190),
             counterNode("counterCoin", "coin icon", {672, -24}, 190),
             counterNode("counterDiamond", "diamond icon", {876, -24}, 190),
             counterNode("counterCrystal", "crystal icon", {468, -114}, 190),
             counterNode("counterFreeAdTicket", "free ad ticket icon", {672, -114}, 190),
             counterNode("counterRaidTicket", "raid ticket icon", {876, -114}, 190),
         }});
}

UiNode lobbyFeatureButtonsSpec() {
    std::vector<UiNode> nodes;
    for (const FeatureButton& b : featureButtons()) nodes.push_back(featureButtonNode(b));
    return Ui::panel({.id = "featureButtons", .rect = UiRect::fill(), .children = std::move(nodes)});
}

// Run this once for each built UI: a second run would add another set of components and tap
// listeners to the same nodes.
void bindLobbyFrame(UiBindings& ui) {
    bindCounter<UiResourceStamina>(ui, "counterStamina");
    bindCounter<UiResourceCoin>(ui, "counterCoin");
    bindCounter<UiResourceDiamond>(ui, "counterDiamond");
    bindCounter<UiResourceCrystal>(ui, "counterCrystal");
    auto* tickets = bindCounter<UiResourceFreeAdTicket>(ui, "counterFreeAdTicket");
    // Of the counters' dots, this is the one wired up here; the others stay inactive as built.
    tickets->redNotice = &ui.object("counterFreeAdTicketDot");
    bindCounter<UiResourceRaidTicket>(ui, "counterRaidTicket");

    auto* setting = ui.object("buttonSetting").addComponent<UiButtonSetting>();
    ui.get<Button>("buttonSetting").onClick.addListener([setting] { setting->onClick(); });

    auto* profile = ui.object("profile").addComponent<UiUserProfile>();
    profile->textName = &ui.get<Text>("textName");
    profile->textLevel = &ui.get<Text>("textLevel");
    // SliderText sits on the slider's own object and gets its slider before the profile receives
    // it.
    auto* bar = ui.object("sliderLevel").addComponent<SliderText>();
    bar->slider = &ui.get<Slider>("sliderLevel");
    profile->sliderLevel = bar;

    GameObject& column = ui.object("featureButtons");
    // A parent node for the buttons' dots. FeatureButtonDots refreshes this one, and the loop
    // below adds the buttons' nodes under it.
    NotificationNode* buttonsDot = column.addComponent<NotificationNode>();
    column.addComponent<FeatureButtonDots>()->node = buttonsDot;
    auto* layout = column.addComponent<FeatureButtonLayout>();
    for (const FeatureButton& b : featureButtons()) {
        GameObject& object = ui.object(b.id);
        // Entries are added in table order, which becomes the order from the top in each column.
        layout->entries.push_back({Ref<GameObject>(&object), b.side == Side::Left});
        // The entrance has to exist before bindParts can fill it. Rows without parts leave
        // bindParts empty, and calling an empty std::function would throw, hence the test.
        Component* meta = b.attach(object, ui.get<Button>(b.id));
        if (b.bindParts) b.bindParts(ui, meta);
        // NotificationSource is looked for at run time on the entrance itself, so a new row gets
        // its dot by its entrance type, with no flag in the table. Other entrances get no node and
        // are left out of the refresh.
        if (dynamic_cast<NotificationSource*>(meta)) {
            auto* node = object.addComponent<NotificationNode>();
            node->iconAlarm = &ui.object(std::string(b.id) + "Dot");
            buttonsDot->addSubNode(node);
        }
    }
}

// The page is measured with y up, so the top bar comes off the upper end. A page 1204 high gives
// columns from y 12 to 982, which is 970 of usable height.
FeatureButtonAreas featureButtonAreas(Vec2 page) {
    constexpr float kMargin = 12.f;
    const float bottom = kMargin, top = page.y - kLobbyTopBarHeight - kMargin;
    return {Rect{0, bottom, kFeatureColumnWidth, top - bottom},
            Rect{page.x - kFeatureColumnWidth, bottom, kFeatureColumnWidth, top - bottom}};
}

// Works in three steps: split the indices by side, even out an overfull side, then stack both
// columns at a common scale. The result has one rect for each input at the same index, whichever
// column the button ended up in; empty input gives an empty result.
std::vector<Rect> featureButtonRects(const std::vector<bool>& wantsLeft, Rect leftArea, Rect rightArea) {
    constexpr float kGap = 14.f;
    const Vec2 size = kFeatureButtonSize;
    // Both columns share one scale, so the lower of the two heights sets the limit.
    const float height = std::min(leftArea.height, rightArea.height);
    // A stack of n buttons has n - 1 gaps, so one gap is added to the height before dividing: 970
    // + 14 over 150 + 14 gives exactly 6 rows, while 969 gives 5. The minimum of 1 keeps the count
    // usable on a very low page.
    const int fits = std::max(1, int((height + kGap) / (size.y + kGap)));
    std::vector<size_t> left, right;
    for (size_t i = 0; i < wantsLeft.size(); ++i) (wantsLeft[i] ? left : right).push_back(i);
    // A full side hands its last buttons to the other, as long as that one has room or is shorter.
    auto balance = [fits](std::vector<size_t>& from, std::vector<size_t>& to) {
        // A move must leave the receiver no longer than the giver, which ends the loop and keeps
        // the second call from undoing the first. With 6 rows, 8 buttons left and 10 right, the
        // left cannot give because 8 is not above 11; the right then gives one, and both end at 9.
        while (int(from.size()) > fits && to.size() + 1 < from.size()) {
            to.push_back(from.back());
            from.pop_back();
        }
    };
    balance(left, right);
    balance(right, left);
    // Still too many: every button shrinks alike until the longer side fits.
    const int rows = int(std::max(left.size(), right.size()));
    // Buttons and gaps shrink by the same factor, so the longer column fills the height exactly.
    // Nine rows in 970 need 9 * 164 - 14 = 1462 at full size, so the scale is about 0.66.
    const float scale = rows <= fits ? 1.f : std::min(1.f, height / (float(rows) * (size.y + kGap) - kGap));
    const Vec2 cell = size * scale;
    const float gap = kGap * scale;
    std::vector<Rect> rects(wantsLeft.size());
    // A rect is stored by its bottom-left corner, so row 0 starts one cell below the area's top.
    // With the top at 982 and full size, the first two buttons stand at y 832 and 668. Each is
    // centred across the column, 13 in from its edge at full size.
    auto stack = [&](const std::vector<size_t>& column, Rect area) {
        for (size_t row = 0; row < column.size(); ++row)
            rects[column[row]] = Rect{area.x + (area.width - cell.x) / 2, area.yMax() - float(row + 1) * cell.y - float(row) * gap, cell.x, cell.y};
    };
    stack(left, leftArea);
    stack(right, rightArea);
    return rects;
}

} // namespace Keldo
