#pragma once
#include <string>

#include "AssetData/BattleEnums.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class GameObject;
class Image;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

struct HeroAsset;
class ButtonText;
class ItemNode;
class UiSliderReservedCard;

// The stat box of the selected hero at a level the player previews.
class UiLobbyHeroStat : public Engine::Component {
public:
    KELDO_CLONEABLE(UiLobbyHeroStat)
    UiLobbyHeroStat() = default;

    Engine::Ref<Engine::Text> textAttack, textCritRate, textCritDamage, textReroll, textStartCoin, textLevel;

    int level() const { return level_; }
    void simulate(Grade grade, int level);
    // The hero whose attack the box shows at the previewed level; none: the level only.
    void setHero(const HeroAsset* hero) { hero_ = hero; }
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiLobbyHeroStat(const UiLobbyHeroStat&) = default;

private:
    const HeroAsset* hero_ = nullptr;
    int level_ = 0;
};

// The hero page's selected hero: its spare cards, the level upgrade, and a preview of its stats
// at the levels ahead. It shows the hero the player last opened.
class UiLobbySelectedHero : public Engine::Component, public IEventListener<OnHeroDataChanged> {
public:
    KELDO_CLONEABLE(UiLobbySelectedHero)
    UiLobbySelectedHero() = default;
    static constexpr int kMaxLevel = 25;
    static constexpr const char* kUnlockToast = "Find this hero's cards in chests to unlock it";
    static constexpr const char* kMaxLevelToast = "This hero has reached the maximum level";

    static UiLobbySelectedHero* instance() { return instance_.get(); }

    Engine::Ref<Engine::Image> markerQualityGrade, previewContainer;
    Engine::Ref<Engine::Text> textName;
    Engine::Ref<UiSliderReservedCard> sliderReservedCard;
    Engine::Ref<ItemNode> nodeUnlocked;
    Engine::Ref<ButtonText> buttonSelect, buttonUpgrade, buttonUnlock;
    Engine::Ref<UiLobbyHeroStat> uiStat;
    Engine::Ref<Engine::GameObject> buttonSimulateNext, buttonSimulatePrev;

    const HeroAsset* heroAsset() const { return heroAsset_; }
    int level = 0;

    void setData(const HeroAsset* hero);
    void refresh();
    void updateSimulateButtons(int previewLevel);
    void onClickButtonSimulateNextLevel();
    void onClickButtonSimulatePrevLevel();
    void onClickButtonResetLevel();
    void onClickButtonSelect();
    void onClickButtonUnlock();
    void onClickButtonUpgrade();
    void onCreate() override { instance_ = Engine::Ref<UiLobbySelectedHero>(this); }
    // Its own hero's change elsewhere (cards, coins spent, a level bought) shows at once.
    void OnEvent(OnHeroDataChanged e) override;
    void onEnable() override;
    void onDisable() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiLobbySelectedHero(const UiLobbySelectedHero&) = default;

private:
    static inline Engine::Ref<UiLobbySelectedHero> instance_;
    const HeroAsset* heroAsset_ = nullptr;
};

// A hero's level and its spare cards towards the next level, full when the next level is paid in
// cards.
class UiHeroProgression : public Engine::Component {
public:
    KELDO_CLONEABLE(UiHeroProgression)
    UiHeroProgression() = default;

    Engine::Ref<Engine::Text> textLevel1, textCardProgress;
    Engine::Ref<Engine::Image> cardProgressBar;
    Engine::Ref<ItemNode> nodeLevelUpgradableActive;
    Engine::Ref<Engine::GameObject> fullfilledProgressBar;

    void setData(int heroLevel, int cardCount, int price);
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiHeroProgression(const UiHeroProgression&) = default;
};

// An owned hero's picture with its level and card progress; a tap opens its detail. No screen
// lists these cells yet: the template stands ready.
class ILvLobbyAcquiredHero : public Engine::Component, public IEventListener<OnHeroDataChanged> {
public:
    KELDO_CLONEABLE(ILvLobbyAcquiredHero)
    ILvLobbyAcquiredHero() = default;
    static constexpr const char* kTemplate = "Lobby/AcquiredHero";

    Engine::Ref<Engine::Text> textName;
    Engine::Ref<Engine::Image> imageCard;
    Engine::Ref<UiHeroProgression> heroProgression;
    const HeroAsset* heroAsset = nullptr;
    int heroLevel = 0;

    void setData(const HeroAsset* hero);
    void updateUi();
    void onClick();
    void OnEvent(OnHeroDataChanged e) override;
    void onEnable() override;
    void onDisable() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvLobbyAcquiredHero(const ILvLobbyAcquiredHero&) = default;
};

} // namespace Keldo
