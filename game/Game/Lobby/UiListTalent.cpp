/*
 * Fills the talent ladder of the lobby and carries a purchase from the tap to the redraw. The page
 * starts the list, the list gives each row its tier, and a row tells its cells whether their level
 * is reached and their predecessor is bought. A tap passes from the cell through the list to the
 * detail panel; after payment a callback runs back to the cell, which redraws and opens whatever
 * follows it. Ownership is read from TalentTree by talent id, not stored in the cells. Rows have
 * to be filled from the top, because a row looks at the tiers one and two places above it.
 */
#include "Game/Lobby/UiListTalent.h"

#include "AssetData/PersistenceAsset.h"
#include "AssetData/TalentAsset.h"
#include "Game/Lobby/LobbyResourceHolder.h"
#include "Helper/AchievementProgress.h"
#include "Helper/PackageRewards.h"
#include "Helper/QuestProgress.h"
#include "Helper/TalentTree.h"
#include "Helper/TextFormat.h"
#include "Helper/UserProfile.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Keldo {

using namespace Engine;

// --- the talent cell ---

void ILvTalentSingle::setData(UiListTalent* panelListTalent, const TalentSingleAsset* talentSingleAsset) {
    list_ = Ref<UiListTalent>(panelListTalent);
    talentSingleAsset_ = talentSingleAsset;
    updateUi();
}

void ILvTalentSingle::updateUi() {
    if (!talentSingleAsset_) return;
    if (Image* image = icon.get()) {
        std::string sprite = TalentTree::getIconTalent(talentSingleAsset_->buff.target);
        // With no lobby holder live, the registry's own table has the same icons.
        const BuffTarget& target = talentSingleAsset_->buff.target;
        // The first entry with a non-empty icon wins: once sprite is set, the remaining entries
        // are passed over. If nothing matches, the image keeps the sprite it had.
        for (const TalentDisplay& display : PersistenceAsset::instance().mapTalentIcon)
            if (sprite.empty() && display.buffTarget.entity == target.entity && display.buffTarget.stat == target.stat) sprite = display.icon;
        if (!sprite.empty()) image->setSprite(sprite);
    }
    setUnlocked(isUnlocked());
    refreshNotice();
}

// Despite its name, the flag says that the talents before this one are bought. The level is kept
// apart in isReached_, and no balance is looked at here.
void ILvTalentSingle::setCanPay(bool canPay) {
    canPay_ = canPay;
    refreshNotice();
}

// All the conditions are tested together here, so whichever setter changes one of them has to call
// this afterwards.
void ILvTalentSingle::refreshNotice() { setRedNotice(talentSingleAsset_ && isReached_ && canPay_ && !isUnlocked()); }

// Only the tint and the notice depend on the level. A cell that is not reached can still be
// tapped, and its detail then says which level it needs.
void ILvTalentSingle::setReached(bool isReached) {
    isReached_ = isReached;
    if (Image* image = icon.get()) {
        const LobbyResourceHolder* holder = LobbyResourceHolder::instance();
        const Color grey = holder ? holder->grayScaleMaterial : LobbyResourceHolder::kGrayScale;
        image->setColor(isReached ? Color::white() : grey);
    }
    refreshNotice();
}

void ILvTalentSingle::setUnlocked(bool isOwned) {
    if (ItemNode* node = nodeUnlock.get()) node->setPositive(isOwned);
}

void ILvTalentSingle::setRedNotice(bool isEnabled) {
    if (GameObject* notice = redNotice.get()) notice->setActive(isEnabled);
}

bool ILvTalentSingle::isUnlocked() const {
    return talentSingleAsset_ && TalentTree::isTalentUnlocked(talentSingleAsset_->id);
}

// Reads the notice object instead of working out the state again, so the answer is as fresh as the
// last refreshNotice. A cell without a notice object reports nothing.
bool ILvTalentSingle::hasNotification() const {
    const GameObject* notice = redNotice.get();
    return notice && notice->activeSelf();
}

void ILvTalentSingle::onClick() {
    UiListTalent* list = list_.get();
    if (!list || !talentSingleAsset_) return;
    // The same test that lights the notice, so a cell with a lit notice is one whose detail offers
    // the buy button.
    const bool canBuy = isReached_ && !isUnlocked() && canPay_;
    Ref<ILvTalentSingle> self(this);
    // The callback runs after the purchase, when the cell may be gone, so it holds a Ref and looks
    // the cell up again. The cell redraws as bought before its listener opens the next talent.
    list->showDetail(this, canBuy, [self] {
        ILvTalentSingle* cell = self.get();
        if (!cell) return;
        cell->updateUi();
        if (cell->upgradeAction_) cell->upgradeAction_();
    });
}

// A clone starts with copies of the source's Refs, so each one has to be mapped here to reach the
// clone's own objects. The asset pointer needs no mapping, as it refers to shared data and not to
// the scene.
void ILvTalentSingle::remapReferences(const CloneMap& map) {
    icon = map.map(icon);
    nodeUnlock = map.map(nodeUnlock);
    redNotice = map.map(redNotice);
    list_ = map.map(list_);
}

// --- the tier row ---

void ILvTalent::setData(UiListTalent* list, const TalentAsset* asset, int index) {
    list_ = Ref<UiListTalent>(list);
    talentAsset_ = asset;
    index_ = index;
    if (Text* level = textLevel.get()) level->setText(StringUtils::FormatString("Lv. {0}", asset ? asset->requireReached : 0));
    updateUi();
    // Triggered after updateUi, when the notices that hasNotification reads have been set for this
    // row.
    CheckNotificationEvent::trigger();
}

// Neighbours are looked up by offset, so the first rows ask for -1 or -2 and the last ones for an
// index past the end. Both give null, which callers take as having no such neighbour.
ILvTalent* ILvTalent::row(int index) const {
    const UiListTalent* list = list_.get();
    if (!list || index < 0 || index >= int(list->listILvTalent.size())) return nullptr;
    return list->listILvTalent[size_t(index)].get();
}

bool ILvTalent::reached() const { return talentAsset_ && UiListTalent::playerLevelRounded() >= talentAsset_->requireReached; }

// A tier with an empty chain counts as unlocked, since all_of is true for an empty range; a row
// with no tier does not.
bool ILvTalent::isChainUnlocked() const {
    if (!talentAsset_) return false;
    return std::all_of(talentAsset_->listTalentSingle.begin(), talentAsset_->listTalentSingle.end(),
                       [](const TalentSingleAsset& t) { return TalentTree::isTalentUnlocked(t.id); });
}

void ILvTalent::updateUi() {
    if (!talentAsset_) return;
    const auto& chain = talentAsset_->listTalentSingle;
    const bool isReached = reached();
    // Captured by the listeners below, which run long after this call and must cope with a row
    // that is gone.
    Ref<ILvTalent> self(this);
    for (size_t k = 0; k < listTalentSingle.size(); ++k) {
        ILvTalentSingle* cell = listTalentSingle[k].get();
        if (!cell) continue;
        // A tier with fewer talents than cells leaves the spare cells out.
        cell->gameObject()->setActive(k < chain.size());
        if (k >= chain.size()) continue;
        // The very first talent has no predecessor and stays payable. Otherwise a cell needs the
        // one before it, and the first cell of a row needs the last of the row above: with chains
        // A1-A2 and B1-B2, B1 waits for A2. A row above with no tier or an empty chain blocks
        // nothing.
        bool canPay = true;
        if (k > 0)
            canPay = TalentTree::isTalentUnlocked(chain[k - 1].id);
        else if (const ILvTalent* previous = row(index_ - 1); previous && previous->talentAsset_ && !previous->talentAsset_->listTalentSingle.empty())
            canPay = TalentTree::isTalentUnlocked(previous->talentAsset_->listTalentSingle.back().id);
        // setData refreshes the notice with the flags the cell still holds from before, so
        // setReached and setCanPay must follow it.
        cell->setData(list_.get(), &chain[k]);
        cell->setReached(isReached);
        cell->setCanPay(canPay);
        const bool last = k + 1 == chain.size();
        // Inside the chain, a purchase opens just the next cell. The right-hand talent needs the
        // whole chain, so it is left to the last cell's listener.
        if (!last) {
            Ref<ILvTalentSingle> nextCell = k + 1 < listTalentSingle.size() ? listTalentSingle[k + 1] : Ref<ILvTalentSingle>();
            cell->setListenerUpgrade([nextCell] {
                if (ILvTalentSingle* next = nextCell.get()) next->setCanPay(true);
            });
        }
        else if (ILvTalent* next = row(index_ + 1)) {
            Ref<ILvTalent> nextRow(next);
            // The last talent of a tier opens two things: the first cell of the next row and this
            // row's right-hand talent. If the next row's level is not reached, its cell is marked
            // payable but shows no notice yet.
            cell->setListenerUpgrade([self, nextRow] {
                if (ILvTalent* n = nextRow.get(); n && !n->listTalentSingle.empty())
                    if (ILvTalentSingle* first = n->listTalentSingle.front().get()) first->setCanPay(true);
                if (ILvTalent* me = self.get()) me->updateRight();
            });
        }
        else {
            // The ladder's last talent opens nothing; its own right-hand talent still follows it.
            cell->setListenerUpgrade([self] {
                if (ILvTalent* me = self.get()) me->updateRight();
            });
        }
    }
    // Run at the end so that the right-hand cell is also set, or hidden, when the row is first
    // filled and not just after a purchase.
    updateRight();
}

void ILvTalent::updateRight() {
    ILvTalentSingle* right = itemRight.get();
    if (!right || !talentAsset_) return;
    if (!talentAsset_->hasRight) {
        right->gameObject()->setActive(false);
        return;
    }
    right->gameObject()->setActive(true);
    // The right-hand talent needs this row's full chain and, if the tier two rows up has a
    // right-hand talent, that one too. For row 5 this means its own chain and the right-hand
    // talent of row 3; if row 3 has none, the chain is enough.
    bool canPay = isChainUnlocked();
    if (const ILvTalent* above = row(index_ - 2); canPay && above && above->talentAsset_ && above->talentAsset_->hasRight)
        canPay = TalentTree::isTalentUnlocked(above->talentAsset_->talentRight.id);
    right->setData(list_.get(), &talentAsset_->talentRight);
    right->setReached(reached());
    right->setCanPay(canPay);
    Ref<ILvTalent> below(row(index_ + 2));
    // The same two-row step downwards: buying row 3's right-hand talent makes row 5's payable if
    // row 5's chain is already complete. If it is not, row 5 opens it through its own updateRight
    // later.
    right->setListenerUpgrade([below] {
        ILvTalent* row = below.get();
        if (row && row->itemRight) row->itemRight->setCanPay(row->isChainUnlocked());
    });
}

// Draws the row again from the current level and purchases, which may have changed while it was
// disabled. Before setData there is no tier to draw.
void ILvTalent::onEnable() {
    if (talentAsset_) updateUi();
}

void ILvTalent::remapReferences(const CloneMap& map) {
    for (auto& cell : listTalentSingle) cell = map.map(cell);
    itemRight = map.map(itemRight);
    textLevel = map.map(textLevel);
    list_ = map.map(list_);
}

// --- the detail ---

Color PanelTalentDetail::backgroundOf(StatType stat) const {
    // Tries the exact stat first, then Def, then a fixed dark colour, so a map without either
    // entry still gives a usable tint.
    for (const auto& [kind, colour] : mapBackground)
        if (kind == stat) return colour;
    for (const auto& [kind, colour] : mapBackground)
        if (kind == StatType::Def) return colour;
    return Color::rgba8(34, 38, 52);
}

void PanelTalentDetail::setData(const TalentSingleAsset* talentSingle, bool canPay, std::function<void()> onPay) {
    // Stored before the null check, so that passing null also clears the old talent and
    // onClickButtonPay then does nothing.
    talent_ = talentSingle;
    canPay_ = canPay;
    onPaid_ = std::move(onPay);
    if (!talentSingle) return;
    if (Text* title = textTitle.get()) title->setText(talentSingle->title);
    if (Text* description = textDescription.get())
        description->setText(StringUtils::FormatString(talentSingle->description, talentSingle->buff.buffValue.getDisplayedValue(SignOption::Auto)));
    if (Text* price = textPrice.get()) price->setText(std::to_string(talentSingle->pricing.price));
    if (GameObject* pay = groupButtonPay.get()) pay->setActive(canPay);
    if (ItemNode* node = itemNodePrice.get()) node->setPositive(talentSingle->pricing.priceCurrency == CurrencyType::Gold);
    if (Image* image = bg.get()) image->setColor(backgroundOf(talentSingle->buff.target.stat));
    if (Text* status = textStatus.get()) {
        // Why there is no buy button, in the player's words.
        std::string why;
        // A bought talent says so, a blocked one gives the reason, and a payable one leaves the
        // text empty, which hides the label below.
        if (TalentTree::isTalentUnlocked(talentSingle->id)) why = "Learned";
        else if (!canPay) {
            int need = 0;
            // The tier is found by comparing addresses, which works because the cells hold
            // pointers into this same list. A copy of a talent would match no tier and leave need
            // at 0.
            for (const TalentAsset& tier : PersistenceAsset::instance().listTalentAsset) {
                const bool inTier = (tier.hasRight && &tier.talentRight == talentSingle) ||
                                    std::any_of(tier.listTalentSingle.begin(), tier.listTalentSingle.end(),
                                                [&](const TalentSingleAsset& t) { return &t == talentSingle; });
                if (inTier) need = tier.requireReached;
            }
            // The level is reported first. The hint about earlier talents appears only once the
            // level is high enough.
            why = UiListTalent::playerLevelRounded() < need ? StringUtils::FormatString("Needs level {0}", need)
                                                             : std::string("Learn the talents before it first");
        }
        status->setText(why);
        status->gameObject()->setActive(!why.empty());
    }
}

void PanelTalentDetail::onClickButtonPay() {
    const TalentSingleAsset* talent = talent_;
    // A second tap finds the talent bought, or the button already gone.
    if (!talent || !canPay_ || TalentTree::isTalentUnlocked(talent->id)) return;
    Ref<PanelTalentDetail> self(this);
    // The talent is captured itself, not read from the panel later, so the unlock, the event and
    // the quest and achievement counts go ahead even if the panel is gone.
    PackageRewards::checkToBuyWithPricingNonIap(talent->pricing, [self, talent] {
        // Has to come before onPaid_, because the cell asks TalentTree again whether it is owned
        // when it redraws.
        TalentTree::setTalentUnlocked(talent->id);
        PanelTalentDetail* panel = self.get();
        if (panel) {
            panel->canPay_ = false;
            if (GameObject* pay = panel->groupButtonPay.get()) pay->setActive(false);
            if (Text* status = panel->textStatus.get()) {
                status->setText("Learned");
                status->gameObject()->setActive(true);
            }
            // Calls a copy, so the running function stays alive even if the callback gives the
            // panel a new onPaid_.
            if (auto paid = panel->onPaid_) paid();
        }
        CheckNotificationEvent::trigger();
        QuestProgress::countStepForQuest(TimedRewardId::QdEnhanceArtifact, 1);
        AchievementProgress::increasingValue(AchievementType::UpgradeTalent, 1);
    });
}

void PanelTalentDetail::remapReferences(const CloneMap& map) {
    bg = map.map(bg);
    textTitle = map.map(textTitle);
    textDescription = map.map(textDescription);
    textPrice = map.map(textPrice);
    textStatus = map.map(textStatus);
    groupButtonPay = map.map(groupButtonPay);
    itemNodePrice = map.map(itemNodePrice);
}

// --- the ladder ---

float UiListTalent::progressOf(float level, int rowCount) {
    // Avoids dividing by zero with a single row. For comparison, level 3 on five rows gives (3 -
    // 1) / 4 = 0.5, level with the third row.
    if (rowCount <= 1) return level >= 1 ? 1.f : 0.f;
    return std::clamp((level - 1.f) / float(rowCount - 1), 0.f, 1.f);
}

float UiListTalent::playerLevel() {
    const UserProfile* user = UserProfile::mainUser();
    return user ? user->level() : 1.f;
}

int UiListTalent::playerLevelRounded() {
    const UserProfile* user = UserProfile::mainUser();
    return user ? user->levelRounded() : 1;
}

void UiListTalent::init() {
    const auto& tiers = PersistenceAsset::instance().listTalentAsset;
    if (tiers.empty()) return;
    // Rows beyond the last tier show the last tier again but keep their own index. Going upwards
    // from 0 means the rows above already have their tiers when updateUi looks at them.
    for (size_t i = 0; i < listILvTalent.size(); ++i)
        if (ILvTalent* row = listILvTalent[i].get()) row->setData(this, &tiers[std::min(i, tiers.size() - 1)], int(i));
    updateProgress();
}

void UiListTalent::updateProgress() {
    if (Slider* bar = progessionLevel.get()) bar->setValueWithoutNotify(progressOf(playerLevel(), int(listILvTalent.size())));
}

void UiListTalent::showDetail(ILvTalentSingle* cell, bool canBuy, std::function<void()> onPaid) {
    PanelTalentDetail* panel = panelDetail.get();
    if (!panel || !cell) return;
    if (GameObject* catcher = touchDownRaycaster.get()) catcher->setActive(true);
    panel->gameObject()->setActive(true);
    // At the cell, drawn a little towards the ladder's middle; then moved off the cell (below it,
    // or above when there is no room) so the tapped talent stays in sight, and kept in the ladder.
    const Vec3 list = transform()->position();
    const Vec3 at = cell->transform()->position();
    // Only x is pulled in: with the list at 0 and the cell at 200, the panel goes to 170.
    panel->transform()->setPosition({list.x + (at.x - list.x) * 0.85f, at.y, at.z});
    auto* rect = dynamic_cast<RectTransform*>(panel->transform());
    auto* area = dynamic_cast<RectTransform*>(transform());
    auto* cellRect = dynamic_cast<RectTransform*>(cell->transform());
    if (rect && area && cellRect) {
        const Rect inner = rect->worldRect();
        const Rect outer = area->worldRect();
        const Rect talent = cellRect->worldRect();
        Vec3 p = panel->transform()->position();
        const float gap = talent.height * 0.1f;
        // Position is treated as the panel's middle. With a 200 high panel, an area starting at 0
        // and a 100 high talent at y 300, low is 300 - 10 - 100 = 190 and the bottom edge 90 fits.
        // At y 150 the bottom would be -60, so the panel goes above, to 250 + 10 + 100 = 360.
        const float low = talent.y - gap - inner.height / 2;
        p.y = low - inner.height / 2 >= outer.y ? low : talent.yMax() + gap + inner.height / 2;
        panel->transform()->setPosition(p);
        // Measured again after the move, as the four checks below compare the panel's new edges
        // with the ladder's.
        const Rect placed = rect->worldRect();
        p = panel->transform()->position();
        if (placed.x < outer.x) p.x += outer.x - placed.x;
        if (placed.xMax() > outer.xMax()) p.x -= placed.xMax() - outer.xMax();
        if (placed.y < outer.y) p.y += outer.y - placed.y;
        if (placed.yMax() > outer.yMax()) p.y -= placed.yMax() - outer.yMax();
        panel->transform()->setPosition(p);
    }
    panel->setData(cell->talentSingleAsset(), canBuy, std::move(onPaid));
}

void UiListTalent::hideDetail() {
    if (GameObject* catcher = touchDownRaycaster.get()) catcher->setActive(false);
    if (PanelTalentDetail* panel = panelDetail.get()) panel->gameObject()->setActive(false);
}

// The detail goes with its catcher: shown again without it, nothing would close it.
void UiListTalent::onDisable() { hideDetail(); }

void UiListTalent::remapReferences(const CloneMap& map) {
    for (auto& row : listILvTalent) row = map.map(row);
    progessionLevel = map.map(progessionLevel);
    touchDownRaycaster = map.map(touchDownRaycaster);
    panelDetail = map.map(panelDetail);
}

// --- the page ---

Sequence PageTalent::init(int pageIndex_, OztCallback<bool, int> stageToUnlockGetter) {
    if (UiListTalent* list = panelListTalent.get()) list->init();
    co_await LobbyPageView::init(pageIndex_, std::move(stageToUnlockGetter));
}

void PageTalent::remapReferences(const CloneMap& map) {
    // The base class maps its own references; without this call a cloned page would keep those of
    // its source.
    LobbyPageView::remapReferences(map);
    panelListTalent = map.map(panelListTalent);
}

} // namespace Keldo
