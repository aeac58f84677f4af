#pragma once
#include <string>
#include <vector>

#include "AssetData/BattleEnums.h"
#include "Game/Lobby/LobbyPageView.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class GameObject;
class Image;
class Text;
class Transform;
class RectTransform;
} // namespace Keldo::Engine

namespace Keldo {

struct HeroAsset;
class ItemNode;
class SliderText;

// Spare cards against the cards the next level asks for. A cost of 0 or less is a card with no
// further level: an empty bar and kNoFurtherLevel, never a division.
class UiSliderReservedCard : public Engine::Component {
public:
    KELDO_CLONEABLE(UiSliderReservedCard)
    UiSliderReservedCard() = default;
    static constexpr const char* kNoFurtherLevel = "-";

    Engine::Ref<SliderText> sliderReservedCard;

    void setData(int upgradeCardCost, int reservedCards);
    float value() const;
    std::string text() const;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiSliderReservedCard(const UiSliderReservedCard&) = default;
};

// What the hero cells read of the player's store, in one place.
struct HeroCellState {
    bool owned = false;
    int level = 0;
    int reservedCards = 0;
    int cardCost = 1;
    // Cards and coins for the next level, below the cap.
    bool canLevelUp = false;
    // Owned, with the next level or an equipment upgrade payable now.
    bool hasRedDot = false;

    static HeroCellState of(const HeroAsset& hero);
};

// A hero cell of the lobby: owned or not, its level and its red dot; a tap opens the hero's
// detail. Refreshes on its own hero's OnHeroDataChanged while enabled.
class ILvLobbyHeroBase : public Engine::Component, public IEventListener<OnHeroDataChanged> {
public:
    KELDO_CLONEABLE(ILvLobbyHeroBase)
    ILvLobbyHeroBase() = default;

    Engine::Ref<Engine::Image> frame;
    Engine::Ref<Engine::GameObject> markerAlarm;
    Engine::Ref<Engine::Text> textLevel;

    const HeroAsset* heroAsset() const { return heroAsset_; }
    int level = 0;
    bool isOwned = false;

    void OnEvent(OnHeroDataChanged e) override;
    virtual void onClick();
    virtual void setData(const HeroAsset* hero);
    virtual void updateUi();
    void onEnable() override;
    void onDisable() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvLobbyHeroBase(const ILvLobbyHeroBase&) = default;
    const HeroAsset* heroAsset_ = nullptr;
};

// A row of the hero page's hero list: name, level and spare cards when owned, locked and grey
// when not.
class ILvLobbyHero : public ILvLobbyHeroBase {
public:
    KELDO_CLONEABLE(ILvLobbyHero)
    ILvLobbyHero() = default;

    Engine::Ref<Engine::Text> textName;
    Engine::Ref<Engine::Image> iconHero; // the hero's picture
    Engine::Ref<SliderText> sliderLevel;
    Engine::Ref<Engine::GameObject> markerLocked;
    std::vector<Engine::Ref<Engine::Image>> listTintLockingGraphic;
    Engine::Ref<Engine::GameObject> buttonPrice;

    void setData(const HeroAsset* hero) override;
    void updateUi() override;
    void onClick() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvLobbyHero(const ILvLobbyHero&) = default;
};

// A slot of the formation offered to a new hero: its hero's picture and level, or empty.
class ILvReplacingFormationHero : public ILvLobbyHeroBase {
public:
    KELDO_CLONEABLE(ILvReplacingFormationHero)
    ILvReplacingFormationHero() = default;
    int slotIndex = 0;
    void setData(const HeroAsset* hero) override;
    void onClick() override;

protected:
    ILvReplacingFormationHero(const ILvReplacingFormationHero&) = default;
};

// A card of the hero grid. Refreshes on any hero's change (coins spent on one hero change the
// others' red dots).
class ILvLobbyHeroCard : public Engine::Component, public IEventListener<OnHeroDataChanged> {
public:
    KELDO_CLONEABLE(ILvLobbyHeroCard)
    ILvLobbyHeroCard() = default;
    static constexpr int kNotOwnedLevel = 99;

    Engine::Ref<Engine::Image> frame, ribbon, iconProfession, iconElemental, iconLevelUp, iconHero;
    Engine::Ref<Engine::Text> textName, textLevel;
    Engine::Ref<UiSliderReservedCard> sliderReservedCard;
    Engine::Ref<ItemNode> nodeOwned;
    Engine::Ref<Engine::GameObject> markerAlarm;

    const HeroAsset* heroAsset = nullptr;
    bool isOwned = false;
    int level = 0;

    void setData(const HeroAsset* hero);
    void updateUi();
    void onClick();
    void OnEvent(OnHeroDataChanged) override { updateUi(); }
    void onEnable() override;
    void onDisable() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvLobbyHeroCard(const ILvLobbyHeroCard&) = default;
};

// The hero grid: owned heroes, then the others, filtered by element and ordered by grade, then
// level. Sorting is stable: heroes equal in grade and level keep their data order.
class UiListHeroCard : public Engine::Component {
public:
    KELDO_CLONEABLE(UiListHeroCard)
    UiListHeroCard() = default;
    static constexpr const char* kCardTemplate = "Lobby/HeroCard";

    Engine::Ref<Engine::Transform> mainLayout, layoutListOwnedHeroCard, layoutListNotOwnedHeroCard;
    Engine::Ref<ItemNode> nodeSortingGrade, nodeSortingLevel;
    std::vector<Engine::Ref<ILvLobbyHeroCard>> listOwnedCard, listNotOwnedCard;
    std::vector<const HeroAsset*> listOwnedHero, listNotOwnedHero;
    ElementType elementalFilter = ElementType::None;
    bool isGradeAscending = true;
    bool isLevelAscending = true;

    void onStart() override;
    void onEnable() override;
    void onClickSortingByElemental(int elementalIndex);
    void onClickSortingByGrade();
    void onClickSortingByLevel();
    void updateListOwnedHero(ElementType filter);
    void updateListNotOwnedHero(ElementType filter);
    void sortingByGrade(bool ascending);
    void sortingByLevel(bool ascending);
    void rebuildLayout();
    bool hasNotification() const;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiListHeroCard(const UiListHeroCard&) = default;

private:
    void updateList(bool owned, ElementType filter);
    void sortLists();
    void fillCards();
    bool started_ = false;
};

// "Heroes 12/20": owned heroes of all heroes, on any hero's change.
class UiTitleHeroCount : public Engine::Component, public IEventListener<OnHeroDataChanged> {
public:
    KELDO_CLONEABLE(UiTitleHeroCount)
    UiTitleHeroCount() = default;

    Engine::Ref<Engine::Text> textTitle;

    void refresh();
    void OnEvent(OnHeroDataChanged) override { refresh(); }
    void onEnable() override;
    void onDisable() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiTitleHeroCount(const UiTitleHeroCount&) = default;
};

// The hero page's list of every hero, one row each in data order.
class PageHeroSubHero : public PageHeroSubLayout {
public:
    KELDO_CLONEABLE(PageHeroSubHero)
    PageHeroSubHero() = default;
    static constexpr const char* kRowTemplate = "Lobby/HeroRow";

    static PageHeroSubHero* instance() { return instance_.get(); }
    Engine::Ref<Engine::Transform> layoutListHero;
    std::vector<Engine::Ref<ILvLobbyHero>> listItem;

    void onCreate() override { instance_ = Engine::Ref<PageHeroSubHero>(this); }
    void onStart() override { init(); }
    // Builds the rows once.
    void init();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PageHeroSubHero(const PageHeroSubHero&) = default;

private:
    static inline Engine::Ref<PageHeroSubHero> instance_;
};

// A tab of the hero page: one is selected at a time; the first frame selects the hero list's.
class ButtonHeroTab : public Engine::Component {
public:
    KELDO_CLONEABLE(ButtonHeroTab)
    ButtonHeroTab() = default;

    Engine::Ref<ItemNode> nodeTab;
    Engine::Ref<PageHeroSubLayout> subLayout;

    static ButtonHeroTab* current() { return current_.get(); }
    void onStart() override;
    void onClick();
    void setSelected(bool selected);
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ButtonHeroTab(const ButtonHeroTab&) = default;

private:
    static inline Engine::Ref<ButtonHeroTab> current_;
};

} // namespace Keldo
