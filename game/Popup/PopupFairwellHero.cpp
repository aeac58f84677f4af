/*
 * Runs the choice between the party's heroes and a newcomer, and builds the popup's look. setData
 * fills the buttons and names from the owner's party and sets the scales that the animation starts
 * from. A click on a party place or on the newcomer goes through release, which locks the popup,
 * remembers the released hero and starts the farewell coroutine. The party changes at the click,
 * while the removal event and the diamond reward wait in onPopupAction until the popup has closed.
 * releasedHero carries the choice across that gap, and releasing_ stops a second one.
 */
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
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/ButtonText.h"
#include "engine/ui/Slider.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

using namespace Engine;

// Passes the stored references through the clone map, so that a cloned popup works on its own
// objects. A new Ref member that points into the popup's tree belongs here too, otherwise the
// clone keeps the reference it was copied with.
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
// Puts one asterisk per star on a second line, so 3 stars give the name, a line break and "***".
// The max matters because a negative star count cast to size_t would ask for a huge string.
std::string heroLine(const RHero& hero) {
    if (!hero.heroAsset) return {};
    return hero.heroAsset->displayName + "\n" + std::string(size_t(std::max(hero.star(), 0)), '*');
}
} // namespace

// Clears any earlier choice and switches the party buttons back on after release has switched them
// off.
void PopupFairwellHero::setData(std::shared_ptr<RHero> newHero_) {
    newHero = std::move(newHero_);
    releasedHero.reset();
    releasing_ = false;
    // A newcomer may have no player yet, so the main player stands in. With no owner at all, every
    // hero pointer below is null and the party buttons are hidden.
    Player* owner = newHero ? newHero->player() : nullptr;
    if (!owner) owner = PlayerMain::instance();
    player_ = Ref<Player>(owner);
    for (size_t i = 0; i < listButton.size(); ++i) {
        // Button i stands for party place i. With four heroes, buttons 0 to 3 show while 4 and 5
        // get null from the bounds check and are hidden.
        const RHero* hero = owner && i < owner->listHero.size() ? owner->listHero[i].get() : nullptr;
        if (Button* button = listButton[i].get()) {
            button->gameObject()->setActive(hero != nullptr);
            button->setInteractable(true);
            button->transform()->setLocalScale({kCurrentHeroScale, kCurrentHeroScale, 1});
        }
        // The name of an empty place is cleared as well, so text from an earlier call can't
        // linger.
        if (i < listHeroName.size())
            if (Text* name = listHeroName[i].get()) name->setText(hero ? heroLine(*hero) : std::string());
    }
    if (Text* t = textNewHero.get()) {
        t->setText(newHero ? heroLine(*newHero) : std::string());
        t->transform()->setLocalScale({kNewHeroScale, kNewHeroScale, 1});
    }
    // Starting scales for farewell: the panel, the "Released" text and the reward grow from 0 to
    // 1, and the talk bubble shrinks from 1 to 0. Left at its end scale, a part would show too
    // early or have nothing to animate.
    if (Transform* panel = panelAcceptFairwell.get()) panel->setLocalScale({0, 0, 1});
    if (Transform* t = textCompleteMove.get()) t->setLocalScale({0, 0, 1});
    if (Transform* t = groupReward.get()) t->setLocalScale({0, 0, 1});
    if (Transform* t = groupTalk.get()) t->setLocalScale({1, 1, 1});
}

// Clicks that come after a choice, or for a place the party does not fill, do nothing.
void PopupFairwellHero::onClickButtonRelease(int index) {
    Player* owner = player_.get();
    if (releasing_ || !owner || index < 0 || size_t(index) >= owner->listHero.size()) return;
    // The shared pointer is copied out of the list, because a reference into listHero could dangle
    // once onRemoveHero drops the entry.
    std::shared_ptr<RHero> released = owner->listHero[size_t(index)];
    // The lock comes before the party changes, so a click that arrives while the player's
    // callbacks run is already ignored.
    release(released);
    owner->onRemoveHero(*released);
    // The old hero leaves before the newcomer joins, so the party doesn't exceed its size in
    // between.
    if (newHero) owner->onPurchasedHero(newHero);
}

// Leaves the party as it is and has the inventory cancel the discounted purchase. The newcomer
// then takes the same farewell path as a party hero, including the reward.
void PopupFairwellHero::onClickButtonReleasePurchasingHero() {
    if (releasing_ || !newHero) return;
    if (Inventory* inventory = Inventory::instance()) inventory->cancelDiscountedPurchase();
    release(newHero);
}

void PopupFairwellHero::release(std::shared_ptr<RHero> hero) {
    // The flag is needed besides the disabled buttons: the newcomer's own button is not in
    // listButton, so releasing_ alone stops its clicks.
    releasing_ = true;
    releasedHero = std::move(hero);
    for (const auto& b : listButton)
        if (Button* button = b.get()) button->setInteractable(false);
    startSequence(farewell());
}

// Plays on a fixed clock: 0.2 s for the farewell words, 2.8 s for the walk, 0.1 s for the talk
// bubble to vanish and 1 s for the reward, so close comes about 4.1 s after the start. The waits
// don't follow the tweens, so a tween made longer needs a longer wait too.
Sequence PopupFairwellHero::farewell() {
    if (CanvasGroup* group = text.get()) Tween::fade(group, 0.8f, 0.2f).setLink(gameObject());
    if (Transform* panel = panelAcceptFairwell.get())
        Tween::scale(panel, 1.f, 0.2f).setEase(Ease::OutQuad).setLink(gameObject());
    co_await waitSeconds(0.2f);
    // This number is for display. onPopupAction works the price out again from the same grade when
    // it pays, so both places must use the same formula. A hero without an asset shows 0.
    const int price = releasedHero && releasedHero->heroAsset ? HeroRoster::getPriceDiamond(releasedHero->heroAsset->grade) : 0;
    if (Text* reward = textReward.get()) reward->setText(std::to_string(price));
    if (releasedHero && releasedHero->heroAsset && layoutHeroSpinePreview) {
        const std::string path = AssetLoader::pathHeroSpinePreview(releasedHero->heroAsset->id);
        // Without a registered preview no figure is added, and the sequence still runs to its end
        // and closes the popup.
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
    // The preview layout is a child of root, so the two moves add up: the figure goes to x 410
    // within root while root itself goes to 180 and comes to rest a second earlier.
    if (Transform* walk = layoutHeroSpinePreview.get())
        Tween::localMoveX(walk, 410.f, 2.8f).setEase(Ease::OutSine).setLink(gameObject());
    if (Transform* r = root.get()) Tween::localMoveX(r, 180.f, 1.8f).setEase(Ease::OutSine).setLink(gameObject());
    co_await waitSeconds(2.8f);
    if (Transform* talk = groupTalk.get()) Tween::scale(talk, 0.f, 0.1f).setEase(Ease::OutQuad).setLink(gameObject());
    co_await waitSeconds(0.1f);
    if (Transform* t = textCompleteMove.get()) Tween::scale(t, 1.f, 0.2f).setEase(Ease::OutQuad).setLink(gameObject());
    // X and Y are separate tweens so that each has its own easing: an even slide to the left, and
    // a bounce as the box falls from y 250, its place in the look, to 0.
    if (Transform* g = groupReward.get()) {
        Tween::scale(g, 1.f, 0.2f).setEase(Ease::OutQuad).setLink(gameObject());
        Tween::localMoveX(g, -500.f, 1.f).setEase(Ease::OutQuad).setLink(gameObject());
        Tween::localMoveY(g, 0.f, 1.f).setEase(Ease::OutBounce).setLink(gameObject());
    }
    co_await waitSeconds(1.f);
    close();
}

// Moving releasedHero into a local makes the payout happen once, since a second Closed finds it
// null. The local also keeps the hero alive while listeners use the raw pointer. A popup closed
// without a choice pays nothing.
void PopupFairwellHero::onPopupAction(PopupAction action) {
    if (action != PopupAction::Closed || !releasedHero) return;
    std::shared_ptr<RHero> released = std::move(releasedHero);
    releasedHero.reset();
    // Fired before the asset check, so listeners also hear of a hero without an asset, which
    // brings no diamonds.
    OnRemoveHero::trigger(released.get());
    if (!released->heroAsset) return;
    MetaShowVfxReward::showReward(VfxRewardType::Diamond, HeroRoster::getPriceDiamond(released->heroAsset->grade),
                                  RewardOrigin::of(transform()),
                                  {0, 0, 0}, nullptr);
}

// The popup is looked up among the parents at click time, so the button holds no reference that
// cloning would have to remap.
void ButtonReleaseHero::onClick() {
    if (auto* popup = getComponentInParent<PopupFairwellHero>()) popup->onClickButtonRelease(index);
}

// Pairs a spec, which describes the node tree, with a bind step that finds those nodes by id. An
// id changed in one must be changed in the other.
void registerPopupFairwellHeroLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupFairwellHero>(),
                     {.spec = [] {
                          std::vector<UiNode> current;
                          // Three columns, two rows: i % 3 picks the column and the integer
                          // division i / 3 the row, so button 4 lands at x 0, y -250. Converting
                          // to float before dividing would give each button its own height.
                          for (int i = 0; i < 6; ++i)
                              current.push_back(labelledButton("release" + std::to_string(i), "",
                                                               UiRect::at({0.5f, 1}, {-290.f + float(i % 3) * 290.f, -float(i / 3) * 250.f}, {260, 230}),
                                                               Color::rgba8(150, 60, 60)));
                          return frame(
                              "Party full",
                              {980, 1600},
                              {Ui::panel({.id = "groupTalk",
                                          .rect = UiRect::top(100, 140),
                                          .children = {Ui::text({.id = "talk", .rect = UiRect::fill(), .text = "Release one hero for diamonds", .style = "heading"})}}),
                               Ui::panel({.id = "root",
                                          .rect = UiRect::fill(),
                                          .children = {Ui::panel({.id = "layoutSpawnListCurrentHero", .rect = UiRect::at({0.5f, 1}, {0, -280}, {900, 500}),
                                                                  .children = std::move(current)}),
                                                       Ui::panel({.id = "layoutSpawnPurchasingHero",
                                                                  .rect = UiRect::at({0.5f, 0}, {0, 260}, {600, 300}),
                                                                  .children = {Ui::text({.id = "textNewHero", .rect = UiRect::top(140), .text = "", .style = "heading"}),
                                                                               labelledButton("releaseNew", "Release the newcomer",
                                                                                              UiRect::at({0.5f, 0}, {0, 0}, {560, 120}),
                                                                                              Color::rgba8(150, 60, 60))}}),
                                                       Ui::panel({.id = "layoutHeroSpinePreview", .rect = UiRect::at({0.5f, 0}, {0, 120}, {10, 10})})}}),
                               Ui::image({.id = "panelAcceptFairwell",
                                          .rect = UiRect::center({800, 300}),
                                          .color = Color::rgba8(20, 22, 32, 230),
                                          .children = {Ui::text({.id = "farewellText", .rect = UiRect::fill(20), .group = UiGroup{.alpha = 0},
                                                                 .text = "Farewell, friend!", .style = "heading"})}}),
                               Ui::text({.id = "textCompleteMove", .rect = UiRect::center({700, 90}, {0, -200}), .text = "Released", .style = "title"}),
                               // The reward slides 500 to the left and drops onto this anchor.
                               Ui::panel({.id = "rewardAnchor",
                                          .rect = UiRect::center({10, 10}, {300, -420}),
                                          .children = {Ui::image(
                                              {.id = "groupReward",
                                               .rect = UiRect::center({300, 120}, {0, 250}),
                                               .color = Color::rgba8(20, 22, 32, 230),
                                               .children = {Ui::image({.id = "rewardIcon", .rect = UiRect::at({0, 0.5f}, {10, 0}, {100, 100}),
                                                                       .sprite = "icon_Diamond", .raycastTarget = false}),
                                                            Ui::text({.id = "textReward", .rect = UiRect::at({1, 0.5f}, {-10, 0}, {170, 100}), .text = "",
                                                                      .style = "value"})}})}})});
                      },
                      .bind = [](UiBindings& ui) {
                          auto* popup = ui.root().addComponent<PopupFairwellHero>();
                          animate(ui);
                          popup->layoutSpawnListCurrentHero = ui.object("layoutSpawnListCurrentHero").transform();
                          popup->layoutSpawnPurchasingHero = ui.object("layoutSpawnPurchasingHero").transform();
                          popup->panelAcceptFairwell = ui.object("panelAcceptFairwell").transform();
                          popup->groupTalk = ui.object("groupTalk").transform();
                          popup->root = ui.object("root").transform();
                          popup->layoutHeroSpinePreview = ui.object("layoutHeroSpinePreview").transform();
                          popup->textCompleteMove = ui.object("textCompleteMove").transform();
                          popup->groupReward = ui.object("groupReward").transform();
                          // The spec gives this text a group with alpha 0, which farewell fades
                          // in.
                          popup->text = ui.object("farewellText").getComponent<CanvasGroup>();
                          popup->textReward = &ui.get<Text>("textReward");
                          popup->textNewHero = &ui.get<Text>("textNewHero");
                          // The loop order is the party order: entry i of both lists and the
                          // component's index must name the same place. The click listener takes
                          // no argument, so the index travels on the component.
                          for (int i = 0; i < 6; ++i) {
                              const std::string id = "release" + std::to_string(i);
                              auto* button = bindLabelledButton<ButtonText>(ui, id);
                              auto* release = ui.object(id).addComponent<ButtonReleaseHero>();
                              release->index = i;
                              button->onClick.addListener(release, &ButtonReleaseHero::onClick);
                              popup->listButton.emplace_back(button);
                              popup->listHeroName.emplace_back(&ui.get<Text>(id + "Label"));
                          }
                          bindLabelledButton<ButtonText>(ui, "releaseNew")
                              ->onClick.addListener(popup, &PopupFairwellHero::onClickButtonReleasePurchasingHero);
                      }});
}

// Returns null when the canvas opens no popup. The hero is then not handed on and nothing in the
// party changes.
Popup* showPopupFairwellHero(CanvasGlobal& canvas, std::shared_ptr<RHero> hero) {
    auto* popup = canvas.open<PopupFairwellHero>();
    if (popup) popup->setData(std::move(hero));
    return popup;
}

} // namespace Keldo
