/*
 * Draws the lobby's hero rows, cards, grid, owned count and hero page tabs from the roster and the
 * hero data. HeroCellState::of gathers one hero's figures, and the cells copy them into their
 * widgets. Cells and the count title listen for OnHeroDataChanged while enabled and read the store
 * again when it arrives. In the grid, updateList picks heroes and provides cards, sortLists
 * reorders the hero pointers, and fillCards writes that order back onto the cards. The selected
 * tab is shared by all tabs through a static reference.
 */
#include "Popup/LobbyHeroCells.h"

#include <algorithm>
#include <string>

#include "AssetData/HeroAsset.h"
#include "AssetData/PersistenceAsset.h"
#include "Game/Lobby/LobbyResourceHolder.h"
#include "Helper/EquipmentForge.h"
#include "Helper/HeroRoster.h"
#include "Helper/ResourceCoin.h"
#include "Popup/LobbySelectedHero.h"
#include "Popup/PopupHeroInfo.h"
#include "Helper/TextFormat.h"
#include "Popup/PopupReplacingFormationHero.h"
#include "Popup/LobbyWidgets.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Ui/SliderText.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace Keldo {

using namespace Engine;

namespace {
using LobbyWidgets::setText;
using LobbyWidgets::show;
// With no live canvas the tap does nothing.
void openHeroInfo(const HeroAsset* hero) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) showPopupHeroInfo(*canvas, hero);
}
// The grey the cells of heroes not owned are drawn in.
Color lockedTint() {
    // The live holder's tint takes precedence; the constant serves when there is no holder.
    if (LobbyResourceHolder* holder = LobbyResourceHolder::instance()) return holder->grayScaleMaterial;
    return LobbyResourceHolder::kGrayScale;
}
} // namespace

// --- UiSliderReservedCard ---

void UiSliderReservedCard::setData(int upgradeCardCost, int reservedCards) {
    SliderText* slider = sliderReservedCard.get();
    if (!slider) return;
    if (upgradeCardCost <= 0) {
        slider->setValue(0.f);
        slider->setText(kNoFurtherLevel);
        return;
    }
    // The casts matter: as integers, 3 of 10 would divide to 0. The bar is clamped but the text is
    // not, so 15 cards at a cost of 10 give a full bar reading "15/10".
    slider->setValue(std::clamp(float(reservedCards) / float(upgradeCardCost), 0.f, 1.f));
    slider->setText(std::to_string(reservedCards) + "/" + std::to_string(upgradeCardCost));
}

float UiSliderReservedCard::value() const { return sliderReservedCard ? sliderReservedCard->value() : 0.f; }

std::string UiSliderReservedCard::text() const {
    return sliderReservedCard && sliderReservedCard->textProgress ? sliderReservedCard->textProgress->text() : "";
}

void UiSliderReservedCard::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    sliderReservedCard = map.map(sliderReservedCard);
}

// --- HeroCellState ---

HeroCellState HeroCellState::of(const HeroAsset& hero) {
    HeroCellState s;
    // A hero without a stored level reads as 0, and owned means a level above 0. The grid and the
    // count title apply the same test themselves, so a change to this rule has to reach them too.
    s.level = HeroRoster::heroLevelStore().getLevel(hero.id, 0);
    s.owned = s.level > 0;
    s.reservedCards = HeroRoster::reservedCards().getReservedCards(hero.id);
    s.cardCost = HeroRoster::getUpgradeCardCost(hero);
    const bool belowCap = s.level < HeroRoster::kMaxHeroLevel;
    // Gold is asked about last, once ownership, cap and cards have passed. With a cost of 10, an
    // owned hero below the cap holding 9 cards fails before the gold check; with 12 cards the gold
    // decides.
    s.canLevelUp = s.owned && belowCap && s.reservedCards >= s.cardCost &&
                   HeroRoster::isLevelUpgradeGoldAffordable(s.level, ResourceCoin::value());
    // Equipment counts separately, so a hero at the level cap can still have a red dot.
    s.hasRedDot = s.owned && (s.canLevelUp || EquipmentForge::canUpgradeEquipment(hero));
    return s;
}

// --- ILvLobbyHeroBase ---

void ILvLobbyHeroBase::setData(const HeroAsset* hero) {
    // updateUi is virtual: for an ILvLobbyHero this already runs the row's own version, before the
    // rest of the row's setData.
    heroAsset_ = hero;
    updateUi();
}

void ILvLobbyHeroBase::updateUi() {
    // With no hero or an unpublished roster, the widgets keep what they last showed.
    if (!heroAsset_ || !HeroRoster::isPublished()) return;
    const HeroCellState s = HeroCellState::of(*heroAsset_);
    isOwned = s.owned;
    level = s.level;
    setText(textLevel, TextFormat::formatLevel(level, "Lv."));
    // Looks at cards and the cap only; gold and equipment do not enter here, unlike hasRedDot.
    show(markerAlarm, s.owned && s.reservedCards >= s.cardCost && s.level < HeroRoster::kMaxHeroLevel);
}

void ILvLobbyHeroBase::OnEvent(OnHeroDataChanged e) {
    // Heroes are matched by id, not by address, and an event without a hero is ignored.
    if (heroAsset_ && e.heroAsset && e.heroAsset->id == heroAsset_->id) updateUi();
}

void ILvLobbyHeroBase::onClick() { openHeroInfo(heroAsset_); }

void ILvLobbyHeroBase::onEnable() {
    // Changes made while the cell was disabled were not heard, so it catches up here.
    if (heroAsset_) updateUi();
    EventListenerExtensions::StartEventListener<OnHeroDataChanged>(this);
}

void ILvLobbyHeroBase::onDisable() { EventListenerExtensions::StopEventListener<OnHeroDataChanged>(this); }

// The defaulted copy constructor copies references as they are. Each must go through the map for a
// clone to drive its own widgets, so a new Ref field in any of these components needs a line in
// its remapReferences.
void ILvLobbyHeroBase::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    frame = map.map(frame);
    markerAlarm = map.map(markerAlarm);
    textLevel = map.map(textLevel);
}

// --- ILvLobbyHero ---

void ILvLobbyHero::setData(const HeroAsset* hero) {
    ILvLobbyHeroBase::setData(hero);
    if (hero) setText(textName, hero->displayName);
    if (hero && iconHero) iconHero->setSprite(hero->preview);
}

void ILvLobbyHero::updateUi() {
    // The base goes first because it sets isOwned, which everything below reads. Its early return
    // leaves only the base method, so the guard is repeated here.
    ILvLobbyHeroBase::updateUi();
    if (!heroAsset_ || !HeroRoster::isPublished()) return;
    show(markerLocked, !isOwned);
    for (auto& image : listTintLockingGraphic)
        if (image) image->setTint(isOwned ? Color::white() : lockedTint());
    if (sliderLevel) {
        sliderLevel->gameObject()->setActive(isOwned);
        // The count goes with its bar: a hero not owned shows neither.
        if (sliderLevel->textProgress) sliderLevel->textProgress->gameObject()->setActive(isOwned);
    }
    show(buttonPrice, !isOwned);
    if (isOwned && sliderLevel) {
        const HeroCellState s = HeroCellState::of(*heroAsset_);
        // The max keeps a cost of 0 from dividing by zero: 4 cards then count as 4/1, clamped to a
        // full bar.
        sliderLevel->setValue(std::clamp(float(s.reservedCards) / float(std::max(s.cardCost, 1)), 0.f, 1.f));
        sliderLevel->setText(std::to_string(s.reservedCards) + "/" + std::to_string(s.cardCost));
    }
}

void ILvLobbyHero::onClick() {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas) return;
    if (Popup* popup = showPopupHeroInfo(*canvas, heroAsset_)) popup->setOnClosedListener([] {});
}

void ILvLobbyHero::remapReferences(const CloneMap& map) {
    ILvLobbyHeroBase::remapReferences(map);
    textName = map.map(textName);
    iconHero = map.map(iconHero);
    sliderLevel = map.map(sliderLevel);
    markerLocked = map.map(markerLocked);
    // The list's entries are references of their own, so each one is remapped in place.
    for (auto& r : listTintLockingGraphic) r = map.map(r);
    buttonPrice = map.map(buttonPrice);
}

void ILvReplacingFormationHero::setData(const HeroAsset* hero) {
    // For a null hero the base's updateUi returns at once and isOwned keeps its old value, so the
    // lines below clear an empty slot explicitly.
    ILvLobbyHeroBase::setData(hero);
    if (frame) {
        frame->setSprite(hero ? hero->preview : std::string());
        // An empty slot is hidden through zero alpha, while its object stays active.
        frame->setColor(hero ? Color::white() : Color{1, 1, 1, 0});
    }
    // A slot holding a hero not owned yet shows no level.
    if (!hero || !isOwned) setText(textLevel, "");
    // Otherwise the marker of the hero that was here before would remain.
    if (!hero) show(markerAlarm, false);
}

void ILvReplacingFormationHero::onClick() {
    // A tap here chooses the slot instead of opening the hero's detail, and passes the cell
    // itself.
    if (PopupReplacingFormationHero* popup = PopupReplacingFormationHero::instance()) popup->onCellChosen(this);
}

// --- ILvLobbyHeroCard ---

void ILvLobbyHeroCard::setData(const HeroAsset* hero) {
    heroAsset = hero;
    if (!hero) return;
    gameObject()->setName("HeroCard" + std::to_string(hero->id));
    setText(textName, hero->displayName);
    // A profession, element or grade with no entry in its map leaves the sprite already on the
    // card.
    const PersistenceAsset& registry = PersistenceAsset::instance();
    if (iconHero) iconHero->setSprite(hero->preview);
    if (iconProfession)
        if (const std::string* s = registry.mapProfession.find(hero->profession)) iconProfession->setSprite(*s);
    if (iconElemental)
        if (const std::string* s = registry.mapElemental.find(hero->elemental)) iconElemental->setSprite(*s);
    if (frame) frame->setColor(LobbyResourceHolder::gradeColor(hero->grade));
    if (ribbon)
        if (const std::string* s = registry.mapRibbonGrade.find(hero->grade)) ribbon->setSprite(*s);
    updateUi();
}

void ILvLobbyHeroCard::updateUi() {
    if (!heroAsset || !HeroRoster::isPublished()) return;
    const HeroCellState s = HeroCellState::of(*heroAsset);
    isOwned = s.owned;
    // For a hero not owned this becomes kNotOwnedLevel, 99, so test isOwned rather than level > 0
    // on a card.
    level = s.owned ? s.level : kNotOwnedLevel;
    setText(textLevel, std::to_string(level));
    if (nodeOwned) nodeOwned->setPositive(isOwned);
    // Cost comes first. Both arguments are int, so swapping them would compile and turn "3/10"
    // into "10/3" with a full bar.
    if (sliderReservedCard) sliderReservedCard->setData(s.cardCost, s.reservedCards);
    if (iconLevelUp) iconLevelUp->gameObject()->setActive(s.reservedCards >= s.cardCost);
    show(markerAlarm, s.hasRedDot);
    if (iconHero) iconHero->setTint(isOwned ? Color::white() : lockedTint());
}

void ILvLobbyHeroCard::onClick() { openHeroInfo(heroAsset); }

void ILvLobbyHeroCard::onEnable() {
    EventListenerExtensions::StartEventListener<OnHeroDataChanged>(this);
    updateUi();
}

void ILvLobbyHeroCard::onDisable() { EventListenerExtensions::StopEventListener<OnHeroDataChanged>(this); }

void ILvLobbyHeroCard::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    frame = map.map(frame);
    ribbon = map.map(ribbon);
    iconProfession = map.map(iconProfession);
    iconElemental = map.map(iconElemental);
    iconLevelUp = map.map(iconLevelUp);
    iconHero = map.map(iconHero);
    textName = map.map(textName);
    textLevel = map.map(textLevel);
    sliderReservedCard = map.map(sliderReservedCard);
    nodeOwned = map.map(nodeOwned);
    markerAlarm = map.map(markerAlarm);
}

// --- UiListHeroCard ---

void UiListHeroCard::onStart() {
    // From here on onEnable may rebuild the grid; before this it returns early.
    started_ = true;
    elementalFilter = ElementType::None;
    updateListOwnedHero(elementalFilter);
    updateListNotOwnedHero(elementalFilter);
    // The lists must be filled before this call. It also runs the level sort, so one call applies
    // both directions and refills the cards.
    sortingByGrade(isGradeAscending);
    rebuildLayout();
}

void UiListHeroCard::onEnable() {
    if (!started_) return; // the first frame builds it
    // Ownership may have changed while the grid was disabled, so heroes are divided between the
    // two lists again.
    updateListOwnedHero(elementalFilter);
    updateListNotOwnedHero(elementalFilter);
    sortingByGrade(isGradeAscending);
    rebuildLayout();
}

void UiListHeroCard::onClickSortingByElemental(int elementalIndex) {
    // The index is taken as the numeric value of ElementType, so each filter button has to pass
    // that value.
    const auto filter = ElementType(elementalIndex);
    if (filter == elementalFilter) return;
    elementalFilter = filter;
    updateListOwnedHero(filter);
    updateListNotOwnedHero(filter);
    rebuildLayout();
}

void UiListHeroCard::onClickSortingByGrade() {
    // Flips the grade direction only; the level direction is kept and applied again within each
    // grade.
    sortingByGrade(!isGradeAscending);
    rebuildLayout();
}

void UiListHeroCard::onClickSortingByLevel() {
    sortingByLevel(!isLevelAscending);
    rebuildLayout();
}

void UiListHeroCard::updateListOwnedHero(ElementType filter) { updateList(true, filter); }
void UiListHeroCard::updateListNotOwnedHero(ElementType filter) { updateList(false, filter); }

void UiListHeroCard::updateList(bool owned, ElementType filter) {
    if (!HeroRoster::isPublished()) return;
    auto& heroes = owned ? listOwnedHero : listNotOwnedHero;
    heroes.clear();
    for (const HeroAsset& hero : PersistenceAsset::instance().listHero) {
        if ((HeroRoster::heroLevelStore().getLevel(hero.id, 0) > 0) != owned) continue;
        // ElementType::None means no filter.
        if (filter != ElementType::None && hero.elemental != filter) continue;
        // The address of the list's element is kept, so listHero must not move its elements while
        // the grid or its cards point into it.
        heroes.push_back(&hero);
    }
    auto& cards = owned ? listOwnedCard : listNotOwnedCard;
    Transform* layout = owned ? layoutListOwnedHeroCard.get() : layoutListNotOwnedHeroCard.get();
    // Cards are pooled: 3 heroes on 5 cards fill the first three and hide the other two, while 7
    // heroes make two more. Surplus cards are hidden, not destroyed.
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        if (i >= cards.size()) {
            GameObject* made = layout ? Templates::instantiate(kCardTemplate, layout) : nullptr;
            ILvLobbyHeroCard* card = made ? made->getComponent<ILvLobbyHeroCard>() : nullptr;
            if (!card) return; // logged by the template lookup
            cards.emplace_back(card);
        }
        cards[i]->gameObject()->setActive(true);
        cards[i]->setData(heroes[i]);
    }
    for (std::size_t i = heroes.size(); i < cards.size(); ++i)
        if (cards[i]) cards[i]->gameObject()->setActive(false);
}

void UiListHeroCard::sortingByGrade(bool ascending) {
    isGradeAscending = ascending;
    if (nodeSortingGrade) nodeSortingGrade->setPositive(ascending);
    sortingByLevel(isLevelAscending);
}

void UiListHeroCard::sortingByLevel(bool ascending) {
    isLevelAscending = ascending;
    if (nodeSortingLevel) nodeSortingLevel->setPositive(ascending);
    sortLists();
    fillCards();
}

// Grade first, level within a grade; a stable sort keeps equal heroes in data order, so the grid
// does not shuffle on every tap.
void UiListHeroCard::sortLists() {
    if (!HeroRoster::isPublished()) return;
    auto levelOf = [](const HeroAsset* h) { return HeroRoster::heroLevelStore().getLevel(h->id, 0); };
    const bool gradeUp = isGradeAscending, levelUp = isLevelAscending;
    // Equal grade and level give false both ways, as std::stable_sort requires. With both
    // directions ascending, high grade level 5, low grade level 9 and high grade level 3 become
    // low 9, high 3, high 5.
    auto before = [&](const HeroAsset* a, const HeroAsset* b) {
        if (a->grade != b->grade) return gradeUp ? a->grade < b->grade : b->grade < a->grade;
        const int la = levelOf(a), lb = levelOf(b);
        return levelUp ? la < lb : lb < la;
    };
    std::stable_sort(listOwnedHero.begin(), listOwnedHero.end(), before);
    // Every hero here has level 0, so grade alone decides and ties stay in data order.
    std::stable_sort(listNotOwnedHero.begin(), listNotOwnedHero.end(), before);
}

void UiListHeroCard::fillCards() {
    // Both bounds are needed: hidden surplus cards can outnumber the heroes, and a failed card
    // creation can leave fewer cards than heroes.
    for (std::size_t i = 0; i < listOwnedHero.size() && i < listOwnedCard.size(); ++i)
        if (listOwnedCard[i]) listOwnedCard[i]->setData(listOwnedHero[i]);
    for (std::size_t i = 0; i < listNotOwnedHero.size() && i < listNotOwnedCard.size(); ++i)
        if (listNotOwnedCard[i]) listNotOwnedCard[i]->setData(listNotOwnedHero[i]);
}

void UiListHeroCard::rebuildLayout() {
    for (Transform* t : {layoutListOwnedHeroCard.get(), layoutListNotOwnedHeroCard.get(), mainLayout.get()})
        if (t) UiSystem::markLayoutDirty(RectTransform::of(t));
}

bool UiListHeroCard::hasNotification() const {
    if (!HeroRoster::isPublished()) return false;
    // Goes through every hero rather than the grid's lists, so the element filter does not affect
    // the answer.
    for (const HeroAsset& hero : PersistenceAsset::instance().listHero)
        if (HeroCellState::of(hero).hasRedDot) return true;
    return false;
}

void UiListHeroCard::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    mainLayout = map.map(mainLayout);
    layoutListOwnedHeroCard = map.map(layoutListOwnedHeroCard);
    layoutListNotOwnedHeroCard = map.map(layoutListNotOwnedHeroCard);
    nodeSortingGrade = map.map(nodeSortingGrade);
    nodeSortingLevel = map.map(nodeSortingLevel);
    for (auto& r : listOwnedCard) r = map.map(r);
    for (auto& r : listNotOwnedCard) r = map.map(r);
}

// --- UiTitleHeroCount ---

void UiTitleHeroCount::refresh() {
    if (!HeroRoster::isPublished()) return;
    const auto& heroes = PersistenceAsset::instance().listHero;
    const auto owned = std::count_if(heroes.begin(), heroes.end(),
                                     [](const HeroAsset& h) { return HeroRoster::heroLevelStore().getLevel(h.id, 0) > 0; });
    setText(textTitle, "Heroes " + std::to_string(owned) + "/" + std::to_string(heroes.size()));
}

void UiTitleHeroCount::onEnable() {
    refresh();
    EventListenerExtensions::StartEventListener<OnHeroDataChanged>(this);
}

void UiTitleHeroCount::onDisable() { EventListenerExtensions::StopEventListener<OnHeroDataChanged>(this); }

void UiTitleHeroCount::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    textTitle = map.map(textTitle);
}

// --- PageHeroSubHero, ButtonHeroTab ---

void PageHeroSubHero::init() {
    // A non-empty list means the rows exist. When the layout is missing the list stays empty, so a
    // later call can still build them.
    if (!listItem.empty() || !layoutListHero) return;
    for (const HeroAsset& hero : PersistenceAsset::instance().listHero) {
        GameObject* made = Templates::instantiate(kRowTemplate, layoutListHero.get());
        auto* row = made ? made->getComponent<ILvLobbyHero>() : nullptr;
        if (!row) return;
        made->setName("HeroRow" + std::to_string(hero.id));
        row->setData(&hero);
        listItem.emplace_back(row);
    }
    UiSystem::markLayoutDirty(RectTransform::of(layoutListHero.get()));
    // Until the player opens a hero, the selected one is the formation's first.
    if (UiLobbySelectedHero* selected = UiLobbySelectedHero::instance(); selected && !selected->heroAsset() && HeroRoster::isPublished())
        for (HeroAsset* hero : HeroRoster::heroFormation().listSlottedAsset())
            if (hero) {
                // Null entries are skipped: for slots null, A, B the selected hero becomes A.
                selected->setData(hero);
                break;
            }
}

void PageHeroSubHero::remapReferences(const CloneMap& map) {
    PageHeroSubLayout::remapReferences(map);
    layoutListHero = map.map(layoutListHero);
    for (auto& r : listItem) r = map.map(r);
}

void ButtonHeroTab::onStart() {
    // The type of the tab's layout decides, so each tab sets its own look here and only one
    // leading to the hero list becomes current.
    const bool isHeroList = dynamic_cast<PageHeroSubHero*>(subLayout.get()) != nullptr;
    setSelected(isHeroList);
    if (isHeroList) current_ = Ref<ButtonHeroTab>(this);
}

void ButtonHeroTab::onClick() {
    // Deselecting comes first so that tapping the current tab leaves it selected; the other way
    // round it would end up switched off.
    if (ButtonHeroTab* previous = current_.get()) previous->setSelected(false);
    setSelected(true);
    current_ = Ref<ButtonHeroTab>(this);
    if (PageHero* page = PageHero::instance()) page->onClickTab(subLayout.get());
}

void ButtonHeroTab::setSelected(bool selected) {
    // Changes the look only; the callers keep current_ in step.
    if (nodeTab) nodeTab->setPositive(selected);
}

void ButtonHeroTab::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    nodeTab = map.map(nodeTab);
    subLayout = map.map(subLayout);
}

} // namespace Keldo
