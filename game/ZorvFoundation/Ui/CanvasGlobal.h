#pragma once
#include "AssetData/EconomyEnums.h"
#include "AssetData/PackageItem.h"
#include "Game/Core/RMagicCard.h"
#include "Helper/DungeonProgress.h"
#include "Popup/ClaimRewardType.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Utility/WeightedRandomizer.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>
#include <optional>
#include <string>
#include <type_traits>

namespace Keldo::Engine {
class Camera;
class CanvasGroup;
class Transform;
}

namespace Keldo {

class DialogListener;
class Enemy;
class PopupNewCard;
class RHero;
class Toast;
class TutorialDirector;
struct BonusCardAsset;
struct HeroAsset;
struct HeroTalentAsset;
struct RelicAsset;

// The global UI root: one persistent copy, reached through `instance()` (null until one is
// made); a later copy destroys its object at creation. Callers act on it only when it exists.
//
// Popups are opened by class (T declares itself with KELDO_POPUP_CLASS): a live popup cached
// under the key (the caller's customId, else "Keldo::" + class name) is reused, active or hidden;
// otherwise the template at AssetLoader::getPathPopup<T>(customId) is copied under the root and
// cached (unless its preventCaching is set). The popup is then activated and opened; a typed show
// operation hands over its data after that, before the popup's first frame. A missing template,
// or one without a T, is logged with the popup's name and path and gives null; nothing is cached.
class CanvasGlobal : public SingletonBehaviour<CanvasGlobal> {
public:
    struct ShownToast {
        std::string message;
        float lifeTime = 0.f;
    };

    CanvasGlobal();
    void onCreate() override;

    // Shows the toast banner; when the canvas has none, one is made under it.
    void showToast(const std::string& message, float lifeTime);
    const std::optional<ShownToast>& lastToast() const { return lastToast_; }

    // The parent of popups and tutorials: canvasTransform of the live global canvas; null without one.
    static Engine::Transform* instanceTransform();

    template <typename T> T* openPopupInternal(const std::optional<std::string>& customId, Engine::Transform* root);
    template <typename T> T* showPopup(const std::optional<std::string>& customId = std::nullopt) {
        return openPopupInternal<T>(customId, nullptr);
    }
    // Closes the cached live popup under the key; nothing when there is none.
    template <typename T> void hidePopup(const std::optional<std::string>& customId = std::nullopt);
    // A live popup is cached under the key and active in the hierarchy.
    template <typename T> bool isAlreadyShown(const std::optional<std::string>& customId = std::nullopt) const;
    template <typename T> static std::string popupKey(const std::optional<std::string>& customId = std::nullopt) {
        return customId ? *customId : std::string("Keldo::") + T::className;
    }
    // Forgets one cache entry (the object is left alone); an empty id does nothing.
    void clearPopupCache(const std::string& id);
    // The live object cached under the key, or null.
    Engine::GameObject* cachedPopup(const std::string& key) const;

    // The current scene's local raycast blocker (CanvasLocal), when there is one: on while popups
    // are open; after a close, on only while another cached popup is still active.
    void turnOnLocalRaycastBlocker();
    void checkToTurnOffLocalRaycastBlocker(Engine::GameObject* closingPopup);

    // The typed show operations: each opens its popup (see openPopupInternal), hands it the
    // arguments, and returns the popup (null when it could not be opened), or nothing.
    Popup* showPopupSetting();
    Popup* showPopupResult();
    DialogListener* showDialogOneButton(const std::string& title, const std::string& content, const std::string& button);
    DialogListener* showDialogTwoButton(const std::string& title, const std::string& content, const std::string& buttonLeft, const std::string& buttonRight);
    DialogListener* showDialogConfirmAdBooster(const std::string& textContent);
    void showPopupSelectStageV2();
    Popup* showPopupLoadingBlocker();
    Popup* showPopupAskMoreRoulette(std::function<void()> ads, std::function<void()> decline);
    Popup* showPopupLoading(const std::string& loadingText);
    // An empty list opens nothing and gives null; onClosed (optional) then runs at once, else
    // once after the list has closed.
    Popup* showPopupListPackageReward(std::vector<PackageItem> listReward, const std::string& description, bool alsoSaveReward,
                                      std::function<void()> onClosed = {});
    Popup* showPopupListPackageReward(const PackageItem& reward, const std::string& description, bool alsoSaveReward);
    Popup* showPopupListPackageReward(RewardType reward, int amount, const std::string& description, bool alsoSaveReward);
    Popup* showPopupBuyStarterPack();
    Popup* showPopupBuyRemoveAdPack();
    void showPopupReplacingFormationHero(const HeroAsset* heroAsset);
    void showPopupGetDungeonTicket();
    Popup* showPopupDailyDeal();
    Popup* showPopupBossAppear(const std::string& title);
    Popup* showPopupSettingInGame();
    void showPopupBuyStamina();
    void showPopupGamePaused();
    Popup* showPopupBlackMarket();
    Popup* showPopupSelectSummonMercenary(std::vector<const HeroAsset*> listHeroAsset, std::function<void()> action);
    Popup* showPopupWheelGoldSpin(std::function<void()> action);
    Popup* showPopupFairwellMagicCard(RMagicCard* cardStarHolder);
    Popup* showPopupOrganizeItems(const BonusCardAsset* bonusCardAsset, std::function<void()> action);
    void showTutorialSummonHero();
    Popup* showPopupLuckySpin();
    Popup* showPopupTreasure1(std::function<void()> onComplete, int multiplier);
    Popup* showPopupTreasure2(std::function<void()> onComplete, int multiplier);
    Popup* showPopupMercenaryCamp(std::vector<std::shared_ptr<RHero>> listHeroAvailable, std::function<void()> callback);
    Popup* showPopupBossInfoIngame(Enemy* boss);
    Popup* showPopupGoldenRoulette(std::function<void()> action);
    Popup* showPopupHeroInfoInGame(RHero* hero);
    Popup* showPopupEvolution(RHero* hero);
    Popup* showPopupMagicCardInfo(RMagicCard* cardStarHolder);
    void showPopupGetDiamond();
    Popup* showPopupTowerClimbing();
    Popup* showPopupGetHeroesAtStart(std::function<void()> callback);
    Popup* showPopupFairwellHero(std::shared_ptr<RHero> hero);
    void showPopupIngameToast(const std::string& message);
    Popup* showPopupPatrolReward();
    Popup* showPopupBuyEnergy();
    Popup* showPopupBonusCard(const BonusCardAsset* bonusCardAsset);
    void showPopupStory();
    Popup* showPopupVillage();
    Popup* showPopupHealth();
    Popup* showPopupListEquipment();
    Popup* showPopupRescue(std::function<void()> callback);
    Popup* showPopupHeroInfo(const HeroAsset* heroAsset);
    Popup* showPopupOpenChest(PackageType packageType, int count);
    Popup* showPopupDepositGift();
    Popup* showPopupMine();
    Popup* showPopupMecenaryRevival(std::vector<std::shared_ptr<RHero>> hero);
    Popup* showPopupRoundWarning();
    Popup* showPopupQuest();
    void showPopupFreeAdTicket();
    Popup* showPopupRating();
    Popup* showPopupSummonMercenary(std::function<void()> action);
    Popup* showPopupMembership();
    void showPopupSelectStage();
    Popup* showPopupInfoArtifact(const RelicAsset* relicAsset);
    Popup* showPopupBattleBossWorld(int id, std::function<void()> callback);
    Popup* showPopupGeneralStore(std::vector<const BonusCardAsset*> listBonusCardAsset);
    Popup* showPopupDailyReward();
    Popup* showPopupLoadRound(std::function<void()> callback);
    Popup* showPopupPowerWheel();
    Popup* showPopupNickName();
    PopupNewCard* showPopupNewCard();
    Popup* showPopupGameSpeedBoost(std::function<void()> onWatchAdCallback);
    Popup* showPopupStageAchievement();
    Popup* showPopupPurchaseItem(const PackageItem& packageItem, const PackagePricing& pricing);
    Popup* showPopupClaimCardReward(std::vector<std::shared_ptr<RHero>> listHero, std::function<void()> action);
    Popup* showPopupStatueFortune(std::function<void()> action);
    Popup* showPopupMagicCard(std::vector<RMagicCard> listCardStarHolderAvailable, std::function<void()> callback);
    Popup* showPopupClaimReward(ClaimRewardType reward, int amount);
    void showPopupRaidTicket();
    void showPopupRaidDungeon(DungeonType dungeonType);
    Popup* showPopupSelectHeroSkin(const HeroAsset* heroAsset);
    Popup* showPopupDig();
    Popup* showPopupGetIngameCoin();
    Popup* showPopupVictory(std::function<void()> callback);
    Popup* showPopupUpgradeSkill(WeightedRandomizer<const HeroTalentAsset*> listRatedAsset, bool enforceToBuy, bool canHaveStuffs);
    Popup* showPopupGetIngameBlock(std::function<void()> onRequestSuccess);
    Popup* showPopupAchievement();

    // A tutorial shown once per install: false, and nothing done, when the plain settings hold
    // a count above 0 under templateName. Otherwise the flag is stored and saved now (not when
    // the tutorial ends) and true is returned; `delay` seconds later, ignoring the time scale,
    // a copy of the director template of that name is made under parent (this canvas when
    // none), given onEnd as its end call-back and handed to onStart. The copy is not made when
    // the canvas, or a parent that was given, is gone by then, or when no such template exists.
    bool loadOneTimeTutorial(const std::string& templateName, float delay, Engine::Transform* parent = nullptr,
                             std::function<void(TutorialDirector*)> onStart = {}, std::function<void()> onEnd = {});

    Engine::Ref<Toast> toast;
    // Full-screen overlays that the scene switcher fades around a switch (the second one when the
    // fight scene loads). Made hidden under the canvas when it is created.
    Engine::Ref<Engine::CanvasGroup> groupSceneTransition;
    Engine::Ref<Engine::CanvasGroup> loadingSceneBattle;
    Engine::Ref<Engine::Camera> canvasCamera;
    // The canvas popups and tutorials go under; made as a child canvas at creation when not set.
    Engine::Ref<Engine::Transform> canvasTransform;

    static constexpr int kSortingOrder = 100;
    static constexpr const char* kAdBoosterTitle = "Booster";
    static constexpr const char* kAdBoosterLeft = "Watch";
    static constexpr const char* kAdBoosterRight = "No, thanks";

private:
    Engine::GameObject* findOrMakePopup(const std::string& key, const std::string& path, Engine::Transform*& root);
    void rejectPopup(Engine::GameObject* popup, const std::string& key, const std::string& path, const char* className);
    void openPopupObject(Popup& popup, Engine::Transform* root);

    std::map<std::string, Engine::Ref<Engine::GameObject>> GOCache;
    void openTutorial(const std::string& templateName, Engine::Ref<Engine::Transform> parent, bool parentGiven,
                      const std::function<void(TutorialDirector*)>& onStart, const std::function<void()>& onEnd);

    std::optional<ShownToast> lastToast_;
};

template <typename T>
T* CanvasGlobal::openPopupInternal(const std::optional<std::string>& customId, Engine::Transform* root) {
    static_assert(std::is_same_v<typename T::PopupClassSelf, T>, "a popup class declares itself with KELDO_POPUP_CLASS");
    const std::string key = popupKey<T>(customId);
    const std::string path = AssetLoader::getPathPopup<T>(customId);
    Engine::GameObject* object = findOrMakePopup(key, path, root);
    if (!object) return nullptr;
    T* popup = object->getComponent<T>();
    if (!popup) {
        rejectPopup(object, key, path, T::className);
        return nullptr;
    }
    openPopupObject(*popup, root);
    return popup;
}

template <typename T> void CanvasGlobal::hidePopup(const std::optional<std::string>& customId) {
    if (Engine::GameObject* object = cachedPopup(popupKey<T>(customId)))
        if (T* popup = object->getComponent<T>()) popup->close();
}

template <typename T> bool CanvasGlobal::isAlreadyShown(const std::optional<std::string>& customId) const {
    Engine::GameObject* object = cachedPopup(popupKey<T>(customId));
    return object && object->activeInHierarchy();
}

} // namespace Keldo
