/*
 * Small widgets of the run's HUD and the lobby, most of them thin links between a tap or a value
 * and a label, bar or marker. They hold their scene objects through Refs and test them before use,
 * so a widget with an unassigned part skips that part. The speed button acts through
 * MetaGameSpeed, the pause button through the popup queue, and the research nodes share one static
 * selection.
 */
#include "Game/Accessories/RunHudWidgets.h"

#include "AssetData/WaveBonusAsset.h"
#include "Game/Accessories/MetaGameSpeed.h"
#include "Game/Core/GcVanto.h"
#include "Helper/BattleSession.h"
#include "Meta/MetaPopupQueueIngame.h"
#include "Popup/PopupGamePaused.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Ui/ProgressBarNonCanvasSliced.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

void UiButtonSpeedBoost::onClick() {
    const float speed = BattleSession::timeScale() == 1.f ? MetaGameSpeed::QUICK_SPEED : 1.f;
    // The speed changes before the node is looked up, so the button works even without its two
    // faces.
    MetaGameSpeed::setGameSpeed(speed);
    ItemNodeText* node = nodeSpeed.get();
    if (!node) return;
    node->toggle();
    // The cast to int keeps the decimals of a float out of the label: 2.f gives "Speed x2".
    node->setTextPositive(kSpeedLabel + std::to_string(int(speed)));
    if (speed == MetaGameSpeed::QUICK_SPEED)
        node->setTextNegative(kFastText);
    else
        node->setTextPositive(kNormalText);
}

// A clone starts with the original's Refs, since the copy constructor is defaulted; passing them
// through the map is what rebinds them. A new Ref field needs its own line here.
void UiButtonSpeedBoost::remapReferences(const CloneMap& map) { nodeSpeed = map.map(nodeSpeed); }

void UiIngamePause::onClick() {
    MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance();
    // The popup is created inside the callback, so with a queue it appears when the queue calls
    // it, and without one at once. A missing canvas gives null.
    auto open = []() -> Popup* {
        CanvasGlobal* canvas = CanvasGlobal::instance();
        return canvas ? canvas->showPopup<PopupGamePaused>() : nullptr;
    };
    if (queue)
        queue->addPopupToQueue(open, true);
    else
        open();
}

void UiTextLoading::onStart() {
    if (!textLoading) textLoading = Ref<Text>(getComponent<Text>());
    startSequence(animate());
}

Sequence UiTextLoading::animate() {
    // Runs without end: dots goes 0, 1, 2, 3 and then (3 + 1) % 4 = 0, a round of four steps or
    // 1.2 s. The wait is the loop's only pause, and the label is fetched again after it because it
    // may have been destroyed meanwhile.
    for (int dots = 0;; dots = (dots + 1) % 4) {
        std::string text = kBaseText;
        for (int i = 0; i < dots; ++i) text += kDotText;
        if (Text* label = textLoading.get()) label->setText(text);
        co_await waitSeconds(kStepSeconds);
    }
}

void UiTextLoading::remapReferences(const CloneMap& map) { textLoading = map.map(textLoading); }

// The value goes to the bar as given, with no clamping here.
void UiEnemyHp::setHpPercent(float percent) {
    if (ProgressBarNonCanvasSliced* bar = progressBarHP.get()) bar->setValue(percent);
}

void UiEnemyHp::setActive(bool isActive) { gameObject()->setActive(isActive); }

void UiEnemyHp::remapReferences(const CloneMap& map) {
    progressBarHP = map.map(progressBarHP);
    textHp = map.map(textHp);
}

void UiHeroCookingProgressBar::setCookingPercent(float percent) {
    if (ProgressBarNonCanvasSliced* bar = progressBar.get()) bar->setValue(percent);
}

void UiHeroCookingProgressBar::setActive(bool isActive) { gameObject()->setActive(isActive); }

void UiHeroCookingProgressBar::remapReferences(const CloneMap& map) { progressBar = map.map(progressBar); }

void ILvUpgradedSkillPreview::setCount(int value) {
    if (Text* label = textCount.get()) label->setText(StringUtils::FormatString(kCountFormat, value));
}

void ILvUpgradedSkillPreview::remapReferences(const CloneMap& map) {
    textCount = map.map(textCount);
    icon = map.map(icon);
}

ILvUpgradedSkillPreview* UiListUpgradedSkill::addNewSkillPreview(const WaveBonusAsset* upgradeAsset) {
    const ILvUpgradedSkillPreview* source = previewTemplate.get();
    if (!source) return nullptr;
    GameObject* made = GameObject::instantiate(*source->gameObject(), layout ? layout.get() : transform());
    // Activated explicitly, so a template that is kept hidden still yields a visible preview.
    made->setActive(true);
    auto* preview = made->getComponent<ILvUpgradedSkillPreview>();
    if (!preview) return nullptr;
    // This pointer is the key updateCount searches by. Duplicates are not checked: adding one
    // asset twice makes two previews. The count text is not written here either.
    preview->upgradeAsset = upgradeAsset;
    listPreview.push_back(Ref<ILvUpgradedSkillPreview>(preview));
    return preview;
}

void UiListUpgradedSkill::updateCount(const WaveBonusAsset* upgradeAsset, int value) {
    for (const auto& ref : listPreview)
        if (ILvUpgradedSkillPreview* preview = ref.get(); preview && preview->upgradeAsset == upgradeAsset) {
            preview->setCount(value);
            return;
        }
}

void UiListUpgradedSkill::remapReferences(const CloneMap& map) {
    previewTemplate = map.map(previewTemplate);
    layout = map.map(layout);
    for (auto& p : listPreview) p = map.map(p);
}

void ILvResearchAbility::setData(const AbilityHolder* node, bool isUnlocked, bool isUpgradable) {
    holder = node;
    if (GameObject* locked = markerLocked.get()) locked->setActive(!isUnlocked);
    if (GameObject* upgradable = markerUpgradable.get()) upgradable->setActive(isUpgradable);
}

void ILvResearchAbility::onClick() {
    // The old mark goes off before the new one comes on. Tapping the selected node again makes
    // both the same node, and the reverse order would leave it unmarked.
    if (ILvResearchAbility* previous = selected_.get())
        if (GameObject* mark = previous->markerSelected.get()) mark->setActive(false);
    selected_ = Ref<ILvResearchAbility>(this);
    if (GameObject* mark = markerSelected.get()) mark->setActive(true);
    if (onShowInfo) onShowInfo(holder);
}

void ILvResearchAbility::remapReferences(const CloneMap& map) {
    icon = map.map(icon);
    markerLocked = map.map(markerLocked);
    markerUpgradable = map.map(markerUpgradable);
    markerSelected = map.map(markerSelected);
}

void UiStageWave::onEnable() {
    EventListenerExtensions::StartEventListener<OnGameInitializedEvent>(this);
    EventListenerExtensions::StartEventListener<OnNewRoundStart>(this);
}

void UiStageWave::onDisable() {
    EventListenerExtensions::StopEventListener<OnGameInitializedEvent>(this);
    EventListenerExtensions::StopEventListener<OnNewRoundStart>(this);
}

void UiBossSpawnTime::onEnable() {
    // GcVanto is looked up when the delayed call runs, not at the moment of enabling. The entry is
    // registered under this, the key onDisable removes it by.
    invoke(
        [this] {
            if (GcVanto* gc = GcVanto::instance()) gc->onGameFrame.add(this, [] {});
        },
        0.f);
}

void UiBossSpawnTime::onDisable() {
    if (GcVanto* gc = GcVanto::instance()) gc->onGameFrame.remove(this);
}

} // namespace Keldo
