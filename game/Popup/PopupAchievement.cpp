/*
 * Shows the achievements as a scrolling list of rows and lets the player claim finished levels.
 * achievementSpec lays out one row per asset and bindAchievement attaches the row components to
 * it; init then hands each row its asset. A claim raises the level, redraws its row, shows the
 * reward and announces OnQuestClaimed, on which the popup refreshes and reorders all its rows. Row
 * flags must be up to date before the popup's updateUi sorts by them.
 */
#include "Popup/PopupAchievement.h"

#include <algorithm>
#include <string>

#include "AssetData/EnumNames.h"
#include "AssetData/PersistenceAsset.h"
#include "Helper/AchievementProgress.h"
#include "Helper/TextFormat.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/SliderText.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiPieces.h"

namespace Keldo {

using namespace Engine;

namespace {

std::string rewardText(const PackageItem& reward) {
    return TextFormat::formatNumber(double(reward.amount), "+", std::string(" ") + std::string(enumName(reward.rewardType)));
}

// Brace-style placeholder of the authored descriptions ("Earn {0} gold.").
std::string describe(const std::string& format, const std::string& value) {
    std::string text = format;
    // Fills the first placeholder only: "Earn {0} gold." with "500" gives "Earn 500 gold." Text
    // without a placeholder comes back unchanged.
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

} // namespace

void ILvAchievement::setData(const AchievementAsset* asset) {
    // A null asset leaves the row inert: updateUi and the claim handler both return early, and the
    // popup's sorting passes it over.
    asset_ = asset;
    if (!asset) return;
    if (Text* title = textTitle.get()) title->setText(asset->title);
    if (Text* reward = textReward.get()) reward->setText(rewardText(asset->reward));
    updateUi();
}

void ILvAchievement::updateUi() {
    if (!asset_) return;
    const float current = AchievementProgress::getCurrentValue(asset_->achievementType);
    const float required = AchievementProgress::getValueRequired(*asset_);
    if (Text* description = textDescription.get()) description->setText(describe(asset_->description, TextFormat::formatNumber(double(required))));
    if (SliderText* bar = progressBar.get()) {
        // A requirement of zero or less shows a full bar and avoids the division. Progress of 30
        // out of 120 gives 0.25; 150 out of 120 is held at 1, and the text below reads as 120 of
        // 120.
        bar->setValue(required > 0 ? std::clamp(current / required, 0.f, 1.f) : 1.f);
        bar->setText(TextFormat::formatNumber(double(std::min(current, required))) + "/" + TextFormat::formatNumber(double(required)));
    }
    isReachedMaxLevel_ = AchievementProgress::getLevel(asset_->achievementType) >= asset_->maxLevel;
    // At the top level the row stays unclaimable however high the value goes. This flag is also
    // what onClickButtonClaim trusts, so it must be recomputed after each level change.
    isReadyClaim_ = current >= required && !isReachedMaxLevel_;
    if (GameObject* done = markerDone.get()) done->setActive(isReachedMaxLevel_);
    if (Button* claim = buttonClaim.get()) {
        claim->setInteractable(isReadyClaim_);
        // The done marker sits in the same place as the claim button, so one is hidden when the
        // other shows.
        claim->gameObject()->setActive(!isReachedMaxLevel_);
    }
    if (GameObject* glow = animationDone.get()) glow->setActive(isReadyClaim_);
}

void ILvAchievement::onClickButtonClaim() {
    if (!asset_ || !isReadyClaim_) return;
    // The level goes up before the reward is shown, and the redraw that follows works out
    // isReadyClaim_ for the next level. A second click therefore pays again only if that level is
    // also complete.
    AchievementProgress::increasingLevel(asset_->achievementType, 1);
    // Redrawn at once: the level just claimed is gone before the reward shows.
    updateUi();
    showEffectOnClick();
    // Goes to the reward popup as its call-back, or runs right here when there is no canvas, so
    // that the list still refreshes.
    auto announce = [] { EventBus::TriggerEvent(OnQuestClaimed{}); };
    if (CanvasGlobal* canvas = CanvasGlobal::instance())
        showPopupListPackageReward(*canvas, std::vector<PackageItem>{asset_->reward}, kRewardDescription, true, announce);
    else
        announce();
}

void ILvAchievement::showEffectOnClick() {
    // A quick second click could catch the row half grown. Ending the old tween and resetting the
    // scale makes each pulse start from 1, rise to 1.05 and return, 0.4 s in all.
    TweenManager::killTarget(transform());
    transform()->setLocalScale({1, 1, 1});
    Tween::scale(transform(), 1.05f, 0.2f).setEase(Ease::OutQuad).setLoops(2, LoopType::Yoyo).setLink(this);
}

void ILvAchievement::remapReferences(const CloneMap& map) {
    textTitle = map.map(textTitle);
    textDescription = map.map(textDescription);
    textReward = map.map(textReward);
    progressBar = map.map(progressBar);
    buttonClaim = map.map(buttonClaim);
    markerDone = map.map(markerDone);
    animationDone = map.map(animationDone);
}

// Rows and assets are paired by index, which works because bindAchievement adds the rows in asset
// order. Rows beyond the end of the asset list get null.
void PopupAchievement::init() {
    const auto& assets = PersistenceAsset::instance().listAchievementAsset;
    for (size_t i = 0; i < listItem.size(); ++i)
        if (ILvAchievement* row = listItem[i].get()) row->setData(i < assets.size() ? &assets[i] : nullptr);
    updateUi();
}

void PopupAchievement::updateUi() {
    // Moves the rows' objects but leaves listItem in asset order. Each ready row goes to the very
    // front, so later ones end up ahead: with A and C ready, A B C D becomes C A B D. Rows that
    // are neither ready nor finished are not moved themselves.
    for (auto& item : listItem) {
        ILvAchievement* row = item.get();
        if (!row || !row->achievementAsset()) continue;
        if (row->isReadyClaim())
            row->transform()->setAsFirstSibling();
        else if (row->isReachedMaxLevel())
            row->transform()->setAsLastSibling();
    }
}

void PopupAchievement::onStart() {
    init();
    // Set after the rows have their assets; onEnable reads it to tell a reopening from an enable
    // that comes before the first setup.
    initialised_ = true;
}

void PopupAchievement::onEnable() {
    Popup::onEnable();
    EventListenerExtensions::StartEventListener<OnQuestClaimed>(this);
    // Opened again: the rows show the progress made since.
    if (initialised_) OnEvent(OnQuestClaimed{});
}

void PopupAchievement::onDisable() {
    Popup::onDisable();
    // Pairs with the start in onEnable, so a closed popup does not react to claims; onEnable
    // catches up on what it missed.
    EventListenerExtensions::StopEventListener<OnQuestClaimed>(this);
}

void PopupAchievement::OnEvent(OnQuestClaimed) {
    // Rows first, since the sorting below reads the flags that each row's updateUi computes.
    for (auto& item : listItem)
        if (ILvAchievement* row = item.get()) row->updateUi();
    updateUi();
}

void PopupAchievement::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    content = map.map(content);
    for (auto& item : listItem) item = map.map(item);
}

namespace {

// The achievement type makes the widget ids of a row unique. Layout and binding both build ids
// from it, so two assets of the same type would clash.
std::string rowKey(const AchievementAsset& asset) { return std::string(enumName(asset.achievementType)); }

// Texts start empty and are filled by the row's setData. The glow and the done marker start
// switched off until updateUi decides. An id changed here must change in bindAchievement too.
UiNode achievementRow(const AchievementAsset& asset) {
    const std::string k = rowKey(asset);
    return Ui::image(
        {.id = "achievement" + k,
         .rect = UiRect::center({900, 170}),
         .element = UiElement{.preferredWidth = 900, .preferredHeight = 170},
         .color = PopupLook::kCell,
         .children = {Ui::image({.id = "achievementGlow" + k, .rect = UiRect::fill(-4), .active = false, .color = Color::rgba8(255, 214, 64, 60), .raycastTarget = false}),
                      Ui::text({.id = "achievementTitle" + k, .rect = UiRect::at({0, 1}, {30, -14}, {600, 50}), .text = "", .style = "bodyLeft", .fontSize = 36.f}),
                      Ui::text({.id = "achievementDescription" + k, .rect = UiRect::at({0, 1}, {30, -64}, {600, 40}), .text = "", .style = "caption", .align = TextAnchor::MiddleLeft}),
                      Ui::slider({.id = "achievementBar" + k, .rect = UiRect::at({0, 0}, {30, 24}, {480, 28}), .handle = false, .interactable = false}),
                      Ui::text({.id = "achievementBarText" + k, .rect = UiRect::at({0, 0}, {30, 24}, {480, 28}), .text = "", .style = "caption", .fontSize = 24.f}),
                      Ui::text({.id = "achievementReward" + k, .rect = UiRect::at({1, 1}, {-20, -20}, {240, 44}), .text = "", .style = "caption", .fontSize = 28.f}),
                      UiPieces::button("achievementClaim" + k, "Claim", UiRect::at({1, 0}, {-40, 14}, {200, 84})),
                      Ui::text({.id = "achievementDone" + k, .rect = UiRect::at({1, 0}, {-40, 14}, {200, 84}), .active = false, .text = "Done", .style = "body", .fontSize = 36.f})}});
}

UiNode achievementSpec() {
    std::vector<UiNode> rows;
    for (const AchievementAsset& asset : PersistenceAsset::instance().listAchievementAsset) rows.push_back(achievementRow(asset));
    return PopupLook::frame("Achievements", {1000, 1600},
                            {Ui::scroll({.id = "achievementList",
                                         .rect = UiRect::at({0.5f, 1}, {0, -150}, {940, 1400}),
                                         .color = Color::clear(),
                                         .content = UiLayout::vertical(14, {}, TextAnchor::UpperCenter),
                                         .children = std::move(rows)}),
                             UiPieces::closeButton()});
}

void bindAchievement(UiBindings& ui) {
    auto* popup = PopupLook::bindPopup<PopupAchievement>(ui);
    ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
    // The rows sit under the scroll view's inner "Content" object, not directly under the list.
    popup->content = ui.object("achievementList").findDescendant("Content")->transform();
    for (const AchievementAsset& asset : PersistenceAsset::instance().listAchievementAsset) {
        const std::string k = rowKey(asset);
        auto* row = ui.object("achievement" + k).addComponent<ILvAchievement>();
        row->textTitle = &ui.get<Text>("achievementTitle" + k);
        row->textDescription = &ui.get<Text>("achievementDescription" + k);
        row->textReward = &ui.get<Text>("achievementReward" + k);
        // SliderText joins the Slider on the same object and ties it to the separate text laid
        // over the bar, so a row can set both through progressBar.
        auto* bar = ui.object("achievementBar" + k).addComponent<SliderText>();
        bar->slider = &ui.get<Slider>("achievementBar" + k);
        bar->textProgress = &ui.get<Text>("achievementBarText" + k);
        row->progressBar = bar;
        row->buttonClaim = &ui.get<Button>("achievementClaim" + k);
        row->markerDone = &ui.object("achievementDone" + k);
        row->animationDone = &ui.object("achievementGlow" + k);
        ui.onClick("achievementClaim" + k, row, &ILvAchievement::onClickButtonClaim);
        // The order of these additions is what init relies on to match rows with assets.
        popup->listItem.emplace_back(row);
    }
}

} // namespace

// Ties layout and binding to the popup's type, which showPopupAchievement opens it by.
void registerPopupAchievementLook() { PopupLook::add<PopupAchievement>(achievementSpec, bindAchievement); }

Popup* showPopupAchievement(CanvasGlobal& canvas) { return canvas.open<PopupAchievement>(); }

} // namespace Keldo
