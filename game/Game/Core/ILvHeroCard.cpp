#include "Game/Core/ILvHeroCard.h"

#include "AssetData/EnumNames.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/RHero.h"
#include "Game/Core/RMagicCard.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

namespace {
void showStars(const std::vector<Ref<Image>>& stars, int count, Component* link) {
    for (int i = 0; i < int(stars.size()); ++i) {
        Image* star = stars[size_t(i)].get();
        if (!star) continue;
        star->gameObject()->setActive(i < count);
        star->setAlpha(1.f);
        if (i == count - 1) Tween::fade(star, 0.1f, 0.7f).setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo).setLink(link);
    }
}

void flip(ItemNode* node, Component* host, std::function<void()> callback) {
    if (node) {
        node->setPositive(true);
        Transform* t = node->transform();
        Tween::scale(t, 1.4f, 0.1f).setEase(Ease::OutQuad).setLink(host).onComplete([t] { Tween::scale(t, 1.f, 0.1f).setEase(Ease::OutQuad); });
    }
    host->invoke([callback] {
        if (callback) callback();
    }, 0.15f);
}

std::string gradeSprite(Grade grade) { return std::string("card ") + std::string(enumName(grade)); }
} // namespace

void ILvHeroCard::setData(std::shared_ptr<RHero> hero, bool isInstantlyOpen) {
    hero_ = std::move(hero);
    updateUi();
    if (ItemNode* node = nodeOpen.get()) node->setPositive(isInstantlyOpen);
}

void ILvHeroCard::updateUi() {
    const RHero* hero = hero_.get();
    if (!hero || !hero->heroAsset) return;
    if (Text* t = textName.get()) t->setText(hero->heroAsset->displayName);
    if (Text* t = textPower.get()) t->setText(std::string(enumName(hero->heroAsset->grade)));
    if (Image* g = cardGrade.get()) g->setSprite(gradeSprite(hero->heroAsset->grade));
    showStars(listStar, hero->star(), this);
    const PlayerMain* player = PlayerMain::instance();
    if (GameObject* mark = groupNew.get()) mark->setActive(!player || !player->findHero(hero->heroAsset->id));
}

void ILvHeroCard::open(std::function<void()> callback) { flip(nodeOpen.get(), this, std::move(callback)); }

bool ILvHeroCard::isOpen() const { return nodeOpen && nodeOpen->isPositive(); }

void ILvMagicCard::setData(std::shared_ptr<RMagicCard> card, bool isInstantlyOpen) {
    card_ = std::move(card);
    updateUi();
    if (ItemNode* node = nodeOpen.get()) node->setPositive(isInstantlyOpen);
}

void ILvMagicCard::updateUi() {
    const RMagicCard* card = card_.get();
    if (!card || !card->magicCardAsset) return;
    const MagicCardAsset& asset = *card->magicCardAsset;
    if (Text* t = nameCard.get()) t->setText(asset.cardName);
    if (Text* t = content.get()) t->setText(std::string(enumName(asset.grade)));
    if (Image* i = icon.get()) i->setSprite(asset.cardIcon);
    if (Image* g = cardGrade.get()) g->setSprite(gradeSprite(asset.grade));
    showStars(listStar, card->starCount, this);
    const PlayerMain* player = PlayerMain::instance();
    if (GameObject* mark = groupNew.get()) mark->setActive(!player || !player->findCard(&asset));
}

void ILvMagicCard::open(std::function<void()> callback) { flip(nodeOpen.get(), this, std::move(callback)); }

bool ILvMagicCard::isOpen() const { return nodeOpen && nodeOpen->isPositive(); }

void ILvHeroCard::remapReferences(const Engine::CloneMap& map) {
    Engine::Component::remapReferences(map);
    cardGrade = map.map(cardGrade);
    textName = map.map(textName);
    textPower = map.map(textPower);
    groupNew = map.map(groupNew);
    nodeOpen = map.map(nodeOpen);
    for (auto& r : listStar) r = map.map(r);
}

void ILvMagicCard::remapReferences(const Engine::CloneMap& map) {
    Engine::Component::remapReferences(map);
    cardGrade = map.map(cardGrade);
    icon = map.map(icon);
    nameCard = map.map(nameCard);
    content = map.map(content);
    groupNew = map.map(groupNew);
    nodeOpen = map.map(nodeOpen);
    for (auto& r : listStar) r = map.map(r);
}

} // namespace Keldo
