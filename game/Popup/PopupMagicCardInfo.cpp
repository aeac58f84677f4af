#include "Popup/PopupMagicCardInfo.h"

#include <memory>
#include <string>

#include "AssetData/HeroAsset.h"
#include "AssetData/MagicCardAsset.h"
#include "AssetData/PersistenceAsset.h"
#include "Game/Core/ILvHeroCard.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/RHero.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

namespace {
void clear(Transform* t) {
    if (!t) return;
    for (int i = t->childCount() - 1; i >= 0; --i) destroy(t->child(i)->gameObject());
}
void show(const Ref<Transform>& t, bool on) {
    if (t) t->gameObject()->setActive(on);
}
} // namespace

void PopupMagicCardInfo::setData(RMagicCard* cardStarHolder_) {
    cardStarHolder = cardStarHolder_;
    targetCount_ = 0;
    if (!cardStarHolder || !cardStarHolder->magicCardAsset) return;
    const MagicCardAsset& asset = *cardStarHolder->magicCardAsset;
    PlayerMain* player = PlayerMain::instance();

    clear(layoutMagicCard.get());
    if (layoutMagicCard && Templates::has(AssetLoader::pathMagicCardPrefab())) {
        GameObject* g = Templates::instantiate(AssetLoader::pathMagicCardPrefab(), layoutMagicCard.get());
        g->transform()->setLocalScale({1.2f, 1.2f, 1});
        std::shared_ptr<RMagicCard> shown;
        if (player)
            for (auto& c : player->listCardStarHolder)
                if (c.get() == cardStarHolder) shown = c;
        if (!shown) shown = std::make_shared<RMagicCard>(&asset, cardStarHolder->starCount);
        if (auto* cell = g->getComponent<ILvMagicCard>()) cell->setData(shown, true);
    }

    const bool hasCondition = asset.elemental != ElementType::None;
    show(condition, hasCondition);
    show(textNoCondition, !hasCondition);
    if (hasCondition && iconCondition)
        if (const std::string* s = PersistenceAsset::instance().mapElemental.find(asset.elemental)) iconCondition->setSprite(*s);

    clear(layoutTarget.get());
    if (player)
        for (const auto& hero : player->listHero) {
            if (!hero->heroAsset || (hasCondition && hero->heroAsset->elemental != asset.elemental)) continue;
            ++targetCount_;
            if (!layoutTarget || !Templates::has(kTargetRowTemplate)) continue;
            GameObject* row = Templates::instantiate(kTargetRowTemplate, layoutTarget.get());
            if (auto* text = row->getComponentInChildren<Text>())
                text->setText(hero->heroAsset->displayName + "  " + std::string(size_t(hero->star()), '*') + "  HP " +
                              std::to_string(int(hero->hp())) + "/" + std::to_string(int(hero->maxHp())));
        }
    show(textNoTarget, targetCount_ == 0);
}

void PopupMagicCardInfo::remapReferences(const Engine::CloneMap& map) {
    Popup::remapReferences(map);
    layoutMagicCard = map.map(layoutMagicCard);
    layoutCondition = map.map(layoutCondition);
    layoutTarget = map.map(layoutTarget);
    textNoCondition = map.map(textNoCondition);
    textNoTarget = map.map(textNoTarget);
    condition = map.map(condition);
    iconCondition = map.map(iconCondition);
}

} // namespace Keldo
