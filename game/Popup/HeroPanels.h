#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "AssetData/BattleEnums.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {

struct HeroAsset;
struct HeroTalentAsset;
class ItemNode;
class ItemNode3;
class RHero;

// A talent of a hero with the level that unlocks it, for a hero at a given level.
class ILvHeroTalent : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvHeroTalent)
    ILvHeroTalent() = default;

    Engine::Ref<Engine::Text> textEffect, textLevelEnable;
    Engine::Ref<Engine::GameObject> markerLocked;
    Engine::Ref<ItemNode> nodeHudBgLevel;

    void setData(const HeroTalentAsset& talent, int talentIndex, int heroLevel);
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvHeroTalent(const ILvHeroTalent&) = default;
};

// One talent of a hero: locked until the hero reaches its level. Reaching it (also past it in
// one step) stores the unlock.
class IlvHeroTalent : public Engine::Component, public IEventListener<OnHeroDataChanged> {
public:
    KELDO_CLONEABLE(IlvHeroTalent)
    IlvHeroTalent() = default;

    Engine::Ref<Engine::Text> textLevel, TextInforTalent;
    Engine::Ref<Engine::GameObject> makerLocked;

    const HeroAsset* heroAsset = nullptr;
    int itemIndex = 0;
    int unlockLevel = 5;
    bool hasTalent = false;

    void setData(const HeroAsset* hero, int index);
    void updateUi();
    void OnEvent(OnHeroDataChanged) override { updateUi(); }
    void onEnable() override;
    void onDisable() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    IlvHeroTalent(const IlvHeroTalent&) = default;
};

// One equipment stat of a hero, levelled with stones: enhancement stones of the hero's
// profession, or an advancement stone at every fifth level.
class ILvHeroEquipment : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvHeroEquipment)
    ILvHeroEquipment() = default;

    StatType statBuff = StatType::Atk;
    Engine::Ref<Engine::Text> textLevel, textValueBuff, textPrice, textLevelRequireToLevelUp;
    Engine::Ref<Engine::Image> iconCurrency;
    Engine::Ref<ItemNode3> nodeUpgrade;

    const HeroAsset* heroAsset = nullptr;
    bool isOwned = false;
    bool isAdvancement = false;
    int level = 0, maxLevel = 0, price = 0;
    float buffValue = 0.f;

    void setData(const HeroAsset* hero);
    void refreshValues();
    void updateUi();
    int stonesHeld() const;
    bool canUpgrade() const;
    void onClickLevelUp();
    void onClickBatchLevelUp();
    void upgradeOnce();
    void onEnable() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvHeroEquipment(const ILvHeroEquipment&) = default;
};

// The detail popup's talent tab: the hero's skill, its talents and the level upgrade.
class PanelTalents : public Engine::Component {
public:
    KELDO_CLONEABLE(PanelTalents)
    PanelTalents() = default;
    static constexpr const char* kNotEnoughCards = "Not enough hero cards";

    Engine::Ref<Engine::GameObject> panelRoot, alarm;
    std::vector<Engine::Ref<IlvHeroTalent>> listItemTalent;
    Engine::Ref<Engine::Text> textSkillName, textSkillCooldown, textSkillDescription, textPrice;
    Engine::Ref<Engine::Button> buttonUpgrade;

    const HeroAsset* heroAsset = nullptr;
    bool isHeroOwned = false;
    int64_t goldPrice = 0;
    int cardCost = 0;

    void init(const HeroAsset* hero);
    void refreshPrice();
    void onClickUpgrade();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PanelTalents(const PanelTalents&) = default;
};

// The detail popup's equipment tab: one row per stat, refreshed on any hero's change.
class PanelEquipment : public Engine::Component, public IEventListener<OnHeroDataChanged> {
public:
    KELDO_CLONEABLE(PanelEquipment)
    PanelEquipment() = default;

    Engine::Ref<Engine::GameObject> panelRoot, alarm;
    std::vector<Engine::Ref<ILvHeroEquipment>> listILvEquipment;
    const HeroAsset* heroAsset = nullptr;

    void init(const HeroAsset* hero);
    void OnEvent(OnHeroDataChanged) override;
    void onEnable() override;
    void onDisable() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PanelEquipment(const PanelEquipment&) = default;
};

// The in-run hero information's talent tab: the hero's skill and its talents, nothing to buy.
class PanelTalentInGame : public Engine::Component {
public:
    KELDO_CLONEABLE(PanelTalentInGame)
    PanelTalentInGame() = default;

    Engine::Ref<Engine::GameObject> panelRoot;
    std::vector<Engine::Ref<IlvHeroTalent>> listItemTalent;
    Engine::Ref<Engine::Text> textSkillName, textSkillCooldown, textSkillDescription;
    const HeroAsset* heroAsset = nullptr;

    void init(const HeroAsset* hero);
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PanelTalentInGame(const PanelTalentInGame&) = default;
};

// One stat of a run hero: its name and the value it fights with.
class ILvAttribute : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvAttribute)
    ILvAttribute() = default;

    Engine::Ref<ItemNode> itemNodeFrame;
    Engine::Ref<Engine::Text> textDescription, textValue;

    void setData(const std::string& textAttribute, const std::string& textValue_);
    // "AtkSpeed" as a player reads it: "Attack Speed".
    static std::string displayName(const std::string& statName);
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvAttribute(const ILvAttribute&) = default;
};

// The in-run hero information's attribute tab: a row per base stat of the hero, in the data's
// order, on alternating backgrounds.
class PanelAttributeDetails : public Engine::Component {
public:
    KELDO_CLONEABLE(PanelAttributeDetails)
    PanelAttributeDetails() = default;
    static constexpr const char* kRowTemplate = "Popup/ILvAttribute";

    Engine::Ref<Engine::GameObject> panelRoot;
    Engine::Ref<Engine::Transform> layoutAttribute;
    std::string iLvAttribute = kRowTemplate;
    // The rows made so far: a popup opened again reuses them.
    std::vector<Engine::Ref<ILvAttribute>> rows;

    void init(const RHero* hero);
    int shownRows() const;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PanelAttributeDetails(const PanelAttributeDetails&) = default;
};

// The hero's figure playing idle on a popup: made afresh under `holder` (the one in `current`
// goes), drawn by the holder's SkeletonGraphic, playing while the game behind stands still.
// Null for a hero without a figure.
Engine::GameObject* showHeroFigure(Engine::Transform* holder, int heroId, Engine::Ref<Engine::GameObject>& current,
                                   const char* name);

// The hero's level upgrade, shared by the detail popup and its talent tab: the cap, the cards and
// the coins are checked in that order, each short one a toast and nothing spent. True when paid.
bool upgradeHeroLevel(const HeroAsset& hero);
// The hero's stat total as the detail popup shows it: base + level + equipment + talents.
float heroStatValue(const HeroAsset& hero, StatType stat);
// The same at another level of the hero.
float heroStatValueAt(const HeroAsset& hero, StatType stat, int level);

} // namespace Keldo
