#pragma once
#include <memory>
#include <vector>

#include "Game/Core/RMagicCard.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Button;
class Image;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

class RHero;
struct BonusCardAsset;

// The village tile: a gift of 150 x max(1, reachedRound) + 360 run coins on arrival and four
// shops for run coins, each serving once per visit (mercenary camp, magic-card shop, general
// store, healer). A shop's sold-out mark follows its event: a hero bought, a magic card added, a
// bonus card bought, any hero's HP changed. The back key does nothing while it is on top; the
// camp is built afresh at the next visit.
class PopupVillage : public Popup,
                     public IEventListener<OnPurchaseHeroEvent>,
                     public IEventListener<OnPurchaseMagicCardEvent>,
                     public IEventListener<OnHeroUpdateHpEvent>,
                     public IEventListener<OnPurchaseBonusCard> {
public:
    KELDO_POPUP_CLASS(PopupVillage)
    PopupVillage() = default;

    Engine::Ref<Engine::Button> buttonCamp, buttonCard, buttonBonusCard, buttonBuffHp, buttonClose;
    Engine::Ref<Engine::Text> textRewardGold;
    Engine::Ref<Engine::Transform> rabbit, rabbitContainer, maxLeft, maxRight;
    // The four shop figures; each shows its "Closed" child once sold out.
    Engine::Ref<Engine::GameObject> mercenaryShop, magicCardShop, generalStore, healingShop;
    Engine::Ref<Engine::Image> raycastBlocker;
    float rabbitSpeed = 150.f; // design units per second

    void setData();
    void onClickButtonCamp();
    void onClickButtonMagicCard();
    void onClickButtonGeneralStore();
    void onClickButtonHealth();
    void onClickButtonClose();
    bool onBackPress() override { return false; }
    void onEnable() override;
    void onDisable() override;
    void update(float dt) override;
    void onPopupAction(PopupAction step) override;

    int coinValue() const { return coinValue_; }
    const std::vector<std::shared_ptr<RHero>>& listHeroAvailable() const { return listHeroAvailable_; }
    const std::vector<std::shared_ptr<RMagicCard>>& listCardStarHolderAvailable() const { return listCardStarHolderAvailable_; }
    const std::vector<const BonusCardAsset*>& listBonusCardAsset() const { return listBonusCardAsset_; }
    static int giftFor(int reachedRound);
    // Three distinct cards: the first not held in a slot, each later one unlike the one before.
    static std::vector<const BonusCardAsset*> drawBonusCards();

    void OnEvent(OnPurchaseHeroEvent) override;
    void OnEvent(OnPurchaseMagicCardEvent) override;
    void OnEvent(OnHeroUpdateHpEvent) override;
    void OnEvent(OnPurchaseBonusCard) override;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupVillage(const PopupVillage&) = default;

private:
    void soldOut(Engine::Button* button, Engine::GameObject* figure);

    std::vector<std::shared_ptr<RHero>> listHeroAvailable_;
    std::vector<std::shared_ptr<RMagicCard>> listCardStarHolderAvailable_;
    std::vector<const BonusCardAsset*> listBonusCardAsset_;
    int coinValue_ = 0;
    bool rabbitMovingRight_ = false;
    float elapsed_ = 0.f;
    bool rabbitStarted_ = false;
};

class CanvasGlobal;
Popup* showPopupVillage(CanvasGlobal& canvas);

} // namespace Keldo
