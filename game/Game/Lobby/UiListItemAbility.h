#pragma once
#include "AssetData/BuffFormation.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Object.h"

#include <vector>

namespace Keldo::Engine {
class GameObject;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

class ILvResearchAbility;
struct AbilityNodeAsset;

// One ability of the research page; its index in the page's list is its id.
struct AbilityHolder {
    int id = 0;
    int ringIndex = 0;
    BuffFormation buffFormation;
    std::vector<int> listAroundHolder; // ids of the neighbouring abilities

    bool isUnlocked() const;
    // Not learned, and on ring 0 (where learning starts) or next to a learned ability.
    bool isUpgradable() const;
    // Marks the ability learned and refreshes the live page; the caller has paid its prices.
    void learnAbility() const;
};

// The research page's ability tree, reached through its live copy (`instance()`) or, when none
// is live, through its template. The tree's list is the game data's; each node has its cell.
class UiListItemAbility : public SingletonBehaviour<UiListItemAbility> {
public:
    KELDO_CLONEABLE(UiListItemAbility)
    UiListItemAbility() = default;

    static constexpr const char* className = "UiListItemAbility";

    std::vector<AbilityHolder> listHolder;
    std::vector<Engine::Ref<ILvResearchAbility>> listCell; // one per holder, same order

    // Appends an ability with the next id.
    AbilityHolder& addAbility(int ringIndex, const BuffFormation& buffFormation);
    // The list from the data's tree, in id order.
    void setTree(const std::vector<AbilityNodeAsset>& tree);
    const AbilityHolder* holder(int id) const;

    // Shows the detail panel for a node.
    void showAbilityInfo(const AbilityHolder* abilityHolder);
    // Redraws every cell.
    void refresh();
    // Redraws the learned node's cell and its neighbours'.
    void refreshAround(int id);

    void onStart() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiListItemAbility(const UiListItemAbility&) = default;

private:
    void refreshCell(int id);
};

// The research page's detail panel: the ability's effect, its two prices and the learn button.
class PanelAbilityInfo : public Engine::Component {
public:
    KELDO_CLONEABLE(PanelAbilityInfo)
    PanelAbilityInfo() = default;

    Engine::Ref<Engine::Text> textEffect, textAbilityPointPrice, textGoldPrice;
    Engine::Ref<Engine::GameObject> buttonLearn;
    int shownId = -1;

    void show(const AbilityHolder* abilityHolder);
    void hide();
    void onClickButtonLearn();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PanelAbilityInfo(const PanelAbilityInfo&) = default;
};

// The research page's ability tab: holds the detail panel.
class PageResearchSubAbility : public SingletonBehaviour<PageResearchSubAbility> {
public:
    KELDO_CLONEABLE(PageResearchSubAbility)
    PageResearchSubAbility() = default;

    Engine::Ref<PanelAbilityInfo> panelAbilityInfo;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PageResearchSubAbility(const PageResearchSubAbility&) = default;
};

} // namespace Keldo
