#include "Popup/PopupHeroInfoInGame.h"

#include "Game/Core/Heroes/HeroBattleStat.h"

#include <cstdio>
#include <string>

#include "AssetData/HeroAsset.h"
#include "AssetData/PersistenceAsset.h"
#include "Game/Core/RHero.h"
#include "Helper/EquipmentForge.h"
#include "Helper/HeroRoster.h"
#include "Helper/LevelStore.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/UiButtonTab.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

namespace {
void set(const Ref<Text>& t, const std::string& s) {
    if (t) t->setText(s);
}
} // namespace

void PopupHeroInfoInGame::setData(RHero* hero_) {
    hero = hero_;
    if (!hero || !hero->heroAsset) return;
    const HeroAsset& asset = *hero->heroAsset;
    for (size_t i = 0; i < listStar.size(); ++i)
        if (listStar[i]) listStar[i]->gameObject()->setActive(int(i) < hero->star());
    if (buttonBlue) {
        buttonBlue->gameObject()->setActive(hero->star() > 2 && asset.grade < Grade::Legendary);
        buttonBlue->setInteractable(true);
    }
    isOwnedInLobby = HeroRoster::heroLevelStore().isOwned(asset.id);
    lobbyLevel = HeroRoster::heroLevelStore().getLevel(asset.id, 0);

    if (UiButtonTab* tab = uiTab.get()) {
        Ref<PopupHeroInfoInGame> self(this);
        tab->setData(0, [self] {
            if (self) self->showTab();
        });
    } else {
        showTab();
    }

    if (previewHolder) previewHolder->gameObject()->setActive(true);
    const PersistenceAsset& registry = PersistenceAsset::instance();
    if (iconProfession)
        if (const std::string* s = registry.mapProfession.find(asset.profession)) iconProfession->setSprite(*s);
    if (iconElemental)
        if (const std::string* s = registry.mapElemental.find(asset.elemental)) iconElemental->setSprite(*s);
    set(textName, asset.displayName);
    set(textProfession, HeroRoster::getStringProfession(asset.profession));
    set(textElemental, std::string(enumName(asset.elemental)));

    auto level = [&](StatType stat) { return isOwnedInLobby ? EquipmentForge::getLevel(asset.id, stat) : 0; };
    set(textLevelEquipmentAttack, "Lv." + std::to_string(level(StatType::Atk)));
    set(textLevelEquipmentDefense, "Lv." + std::to_string(level(StatType::Def)));
    set(textLevelEquipmentHp, "Lv." + std::to_string(level(StatType::Hp)));

    auto stat = [&](StatType s) {
        const BuffValue* base = asset.mapBaseStat.find(s);
        const BuffValue total = (base ? *base : BuffValue{}) + HeroRoster::getBuffValueByLevel(asset) +
                                EquipmentForge::getStatBuffValueByLevel(asset, s);
        return total.finalValue();
    };
    const float atk = stat(StatType::Atk), def = stat(StatType::Def), hpValue = stat(StatType::Hp);
    attack_ = int(atk);
    defense_ = int(def);
    hp_ = int(hpValue);
    power_ = HeroRoster::getHeroPower(asset.profession, atk, def, hpValue);
    set(textAtk, std::to_string(attack_));
    set(textDef, std::to_string(defense_));
    set(textHp, std::to_string(hp_));
    set(textPower, std::to_string(power_));

    std::string skill;
    if (!asset.listSkill.empty()) skill = asset.listSkill.front().skillNameDisplay + "\n";
    char cooldown[48];
    std::snprintf(cooldown, sizeof cooldown, "Cooldown %.1f s", double(asset.skillCD));
    set(textTalents, skill + cooldown);
    std::string attributes;
    const HeroBattleStat* battleStat = hero->battleStat();
    for (const auto& [s, value] : asset.mapBaseStat.entries)
        attributes += std::string(enumName(s)) + ": " +
                      (battleStat ? battleStat->getStringValueBuffStat(s) : std::to_string(int(value.finalValue()))) + "\n";
    set(textAttributes, attributes);
}

void PopupHeroInfoInGame::showTab() {
    const int index = uiTab ? uiTab->tabIndex() : 0;
    if (panelTalents) panelTalents->gameObject()->setActive(index == 0);
    if (panelAttribute) panelAttribute->gameObject()->setActive(index == 1);
}

void PopupHeroInfoInGame::onClickButtonBlue() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupEvolution(hero);
    close();
}

void PopupHeroInfoInGame::Close() {
    if (previewHolder) previewHolder->gameObject()->setActive(false);
    if (buttonBlue) buttonBlue->setInteractable(false);
    close();
}

void PopupHeroInfoInGame::remapReferences(const Engine::CloneMap& map) {
    Popup::remapReferences(map);
    uiTab = map.map(uiTab);
    panelTalents = map.map(panelTalents);
    panelAttribute = map.map(panelAttribute);
    previewHolder = map.map(previewHolder);
    UITop = map.map(UITop);
    iconStoneGrade = map.map(iconStoneGrade);
    iconProfession = map.map(iconProfession);
    iconElemental = map.map(iconElemental);
    textName = map.map(textName);
    textPower = map.map(textPower);
    textAtk = map.map(textAtk);
    textDef = map.map(textDef);
    textHp = map.map(textHp);
    textProfession = map.map(textProfession);
    textElemental = map.map(textElemental);
    textLevelEquipmentAttack = map.map(textLevelEquipmentAttack);
    textLevelEquipmentDefense = map.map(textLevelEquipmentDefense);
    textLevelEquipmentHp = map.map(textLevelEquipmentHp);
    textTalents = map.map(textTalents);
    textAttributes = map.map(textAttributes);
    buttonBlue = map.map(buttonBlue);
    for (auto& r : listStar) r = map.map(r);
}

} // namespace Keldo
