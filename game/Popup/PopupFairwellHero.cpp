#include "Popup/PopupFairwellHero.h"

#include "Helper/RewardOrigin.h"
#include "Game/Accessories/HeroSpinePreview.h"
#include "Game/Core/Player.h"
#include "Game/Core/Inventory.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/RHero.h"
#include "Helper/HeroRoster.h"
#include "Popup/MetaShowVfxReward.h"
#include "ZorvFoundation/Ui/CanvasLocal.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

void PopupFairwellHero::remapReferences(const CloneMap& map) {
    for (auto* t : {&layoutSpawnListCurrentHero, &layoutSpawnPurchasingHero, &panelAcceptFairwell, &groupTalk, &root,
                    &layoutHeroSpinePreview, &textCompleteMove, &groupReward})
        *t = map.map(*t);
    for (auto& b : listButton) b = map.map(b);
    for (auto& t : listHeroName) t = map.map(t);
    textNewHero = map.map(textNewHero);
    text = map.map(text);
    textReward = map.map(textReward);
    preview_ = map.map(preview_);
}

namespace {
std::string heroLine(const RHero& hero) {
    if (!hero.heroAsset) return {};
    return hero.heroAsset->displayName + "\n" + std::string(size_t(std::max(hero.star(), 0)), '*');
}
} // namespace

void PopupFairwellHero::setData(std::shared_ptr<RHero> newHero_) {
    newHero = std::move(newHero_);
    releasedHero.reset();
    releasing_ = false;
    Player* owner = newHero ? newHero->player() : nullptr;
    if (!owner) owner = PlayerMain::instance();
    player_ = Ref<Player>(owner);
    for (size_t i = 0; i < listButton.size(); ++i) {
        const RHero* hero = owner && i < owner->listHero.size() ? owner->listHero[i].get() : nullptr;
        if (Button* button = listButton[i].get()) {
            button->gameObject()->setActive(hero != nullptr);
            button->setInteractable(true);
            button->transform()->setLocalScale({kCurrentHeroScale, kCurrentHeroScale, 1});
        }
        if (i < listHeroName.size())
            if (Text* name = listHeroName[i].get()) name->setText(hero ? heroLine(*hero) : std::string());
    }
    if (Text* t = textNewHero.get()) {
        t->setText(newHero ? heroLine(*newHero) : std::string());
        t->transform()->setLocalScale({kNewHeroScale, kNewHeroScale, 1});
    }
    if (Transform* panel = panelAcceptFairwell.get()) panel->setLocalScale({0, 0, 1});
    if (Transform* t = textCompleteMove.get()) t->setLocalScale({0, 0, 1});
    if (Transform* t = groupReward.get()) t->setLocalScale({0, 0, 1});
    if (Transform* t = groupTalk.get()) t->setLocalScale({1, 1, 1});
}

void PopupFairwellHero::onClickButtonRelease(int index) {
    Player* owner = player_.get();
    if (releasing_ || !owner || index < 0 || size_t(index) >= owner->listHero.size()) return;
    std::shared_ptr<RHero> released = owner->listHero[size_t(index)];
    release(released);
    owner->onRemoveHero(*released);
    if (newHero) owner->onPurchasedHero(newHero);
}

void PopupFairwellHero::onClickButtonReleasePurchasingHero() {
    if (releasing_ || !newHero) return;
    if (Inventory* inventory = Inventory::instance()) inventory->cancelDiscountedPurchase();
    release(newHero);
}

void PopupFairwellHero::release(std::shared_ptr<RHero> hero) {
    releasing_ = true;
    releasedHero = std::move(hero);
    for (const auto& b : listButton)
        if (Button* button = b.get()) button->setInteractable(false);
    startSequence(farewell());
}

Sequence PopupFairwellHero::farewell() {
    if (CanvasGroup* group = text.get()) Tween::fade(group, 0.8f, 0.2f).setLink(gameObject());
    if (Transform* panel = panelAcceptFairwell.get())
        Tween::scale(panel, 1.f, 0.2f).setEase(Ease::OutQuad).setLink(gameObject());
    co_await waitSeconds(0.2f);
    const int price = releasedHero && releasedHero->heroAsset ? HeroRoster::getPriceDiamond(releasedHero->heroAsset->grade) : 0;
    if (Text* reward = textReward.get()) reward->setText(std::to_string(price));
    if (releasedHero && releasedHero->heroAsset && layoutHeroSpinePreview) {
        const std::string path = AssetLoader::pathHeroSpinePreview(releasedHero->heroAsset->id);
        if (Templates::has(path)) {
            GameObject* figure = Templates::instantiate(path, layoutHeroSpinePreview.get());
            if (auto* p = figure->getComponent<HeroSpinePreview>()) {
                p->setIsSpineGraphic(true);
                p->showAnimWalk();
                preview_ = Ref<HeroSpinePreview>(p);
                hasPreview = true;
            }
        }
    }
    if (Transform* walk = layoutHeroSpinePreview.get())
        Tween::localMoveX(walk, 410.f, 2.8f).setEase(Ease::OutSine).setLink(gameObject());
    if (Transform* r = root.get()) Tween::localMoveX(r, 180.f, 1.8f).setEase(Ease::OutSine).setLink(gameObject());
    co_await waitSeconds(2.8f);
    if (Transform* talk = groupTalk.get()) Tween::scale(talk, 0.f, 0.1f).setEase(Ease::OutQuad).setLink(gameObject());
    co_await waitSeconds(0.1f);
    if (Transform* t = textCompleteMove.get()) Tween::scale(t, 1.f, 0.2f).setEase(Ease::OutQuad).setLink(gameObject());
    if (Transform* g = groupReward.get()) {
        Tween::scale(g, 1.f, 0.2f).setEase(Ease::OutQuad).setLink(gameObject());
        Tween::localMoveX(g, -500.f, 1.f).setEase(Ease::OutQuad).setLink(gameObject());
        Tween::localMoveY(g, 0.f, 1.f).setEase(Ease::OutBounce).setLink(gameObject());
    }
    co_await waitSeconds(1.f);
    close();
}

void PopupFairwellHero::onPopupAction(PopupAction action) {
    if (action != PopupAction::Closed || !releasedHero) return;
    std::shared_ptr<RHero> released = std::move(releasedHero);
    releasedHero.reset();
    OnRemoveHero::trigger(released.get());
    if (!released->heroAsset) return;
    MetaShowVfxReward::showReward(VfxRewardType::Diamond, HeroRoster::getPriceDiamond(released->heroAsset->grade),
                                  RewardOrigin::of(transform()),
                                  {0, 0, 0}, nullptr);
}

void ButtonReleaseHero::onClick() {
    if (auto* popup = getComponentInParent<PopupFairwellHero>()) popup->onClickButtonRelease(index);
}

} // namespace Keldo
