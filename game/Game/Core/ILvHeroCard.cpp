/*
 * Fills the hero and magic cards from their run records and plays the flip that reveals them. For
 * both kinds setData stores the record, updateUi draws it and showStars sets the stars, then place
 * leaves the card face up or waiting for open. Sprites come from the PersistenceAsset maps and the
 * record's asset, and the new mark depends on what PlayerMain already holds. Scene references may
 * be unset, and each step skips the ones that are.
 */
#include "Game/Core/ILvHeroCard.h"

#include "AssetData/PersistenceAsset.h"
#include "Game/Accessories/HeroSpinePreview.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/RHero.h"
#include "Game/Core/RMagicCard.h"
#include "Helper/HeroRoster.h"
#include "Helper/TextFormat.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

namespace {
// A null sprite, as when a map has no entry for the key, leaves the image as it was.
void setSprite(const Ref<Image>& image, const std::string* sprite) {
    if (Image* i = image.get(); i && sprite) i->setSprite(*sprite);
}
void setText(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->setText(text);
}
} // namespace

// blink_ and blinkIndex_ are left out on purpose of the list, so a clone starts with no blink and
// no handle on the source card's tween.
ILvCardBase::ILvCardBase(const ILvCardBase& other)
    : Component(other), listStar(other.listStar), frame_fade(other.frame_fade), cardGrade(other.cardGrade),
      ribbon(other.ribbon), groupNew(other.groupNew), nodeOpen(other.nodeOpen),
      tweenAnimationRotate(other.tweenAnimationRotate) {}

void ILvCardBase::remapReferences(const CloneMap& map) {
    for (auto& star : listStar) star = map.map(star);
    frame_fade = map.map(frame_fade);
    cardGrade = map.map(cardGrade);
    ribbon = map.map(ribbon);
    groupNew = map.map(groupNew);
    nodeOpen = map.map(nodeOpen);
    tweenAnimationRotate = map.map(tweenAnimationRotate);
}

// With star 3 and five images, images 0 to 2 are shown and image 2 blinks. Star 0 hides them all,
// and a count above the number of images shows them all with none blinking.
void ILvCardBase::showStars(int star) {
    // The blink loops forever, so the previous one must end here or a redrawn card would have two
    // stars fading. The alpha is set back to 1 below because the old blink may have stopped
    // partway.
    blink_.kill();
    blinkIndex_ = -1;
    for (size_t i = 0; i < listStar.size(); ++i) {
        Image* image = listStar[i].get();
        if (!image) continue;
        image->gameObject()->setActive(int(i) < star);
        image->setAlpha(1.f);
        if (int(i) == star - 1) {
            blinkIndex_ = int(i);
            blink_ = Tween::fade(image, kBlinkAlpha, kBlinkSeconds)
                         .setEase(Ease::Linear)
                         .setLoops(-1, LoopType::Yoyo)
                         .setLink(gameObject());
        }
    }
}

// Counts the images that are switched on, so it can be lower than the star number asked for: 7
// stars on five images give 5.
int ILvCardBase::shownStars() const {
    int shown = 0;
    for (const auto& star : listStar)
        if (star && star->gameObject()->activeSelf()) ++shown;
    return shown;
}

const Image* ILvCardBase::blinkingStar() const {
    // The index alone is not enough, because it stays set after the tween has ended.
    if (blinkIndex_ < 0 || blinkIndex_ >= int(listStar.size()) || !blink_.isActive()) return nullptr;
    return listStar[size_t(blinkIndex_)].get();
}

void ILvCardBase::place(bool isInstantlyOpen) {
    // Sets the face in both cases; instantlyOpen does nothing for false, so a closed card keeps
    // its idle animation until open is called.
    if (ItemNode* node = nodeOpen.get()) node->setPositive(isInstantlyOpen);
    instantlyOpen(isInstantlyOpen);
}

void ILvCardBase::instantlyOpen(bool isOpen) {
    if (!isOpen) return;
    if (TweenAnimation* idle = tweenAnimationRotate.get()) idle->kill();
    if (ItemNode* node = nodeOpen.get()) node->transform()->setLocalRotation(Quat{});
}

void ILvCardBase::open(std::function<void()> callback) {
    if (TweenAnimation* idle = tweenAnimationRotate.get()) idle->kill();
    if (Image* flash = frame_fade.get()) flash->setAlpha(1.f);
    ItemNode* node = nodeOpen.get();
    if (node) {
        node->setPositive(true);
        Transform* face = node->transform();
        // Read before the tweens start, so the swell returns to the face's own scale: 0.8 goes to
        // 1.12 and back to 0.8.
        const Vec3 size = face->localScale();
        Tween::localRotate(face, {0, 0, 0}, 0.1f).setEase(Ease::OutQuad).setLink(gameObject());
        TweenSequence::create()
            .append(Tween::scale(face, size * 1.4f, 0.1f).setEase(Ease::OutQuad))
            .append(Tween::scale(face, size, 0.1f).setEase(Ease::OutQuad))
            .setLink(gameObject());
    }
    if (Image* flash = frame_fade.get())
        Tween::fade(flash, 0.f, 0.15f).setEase(Ease::OutQuad).setLink(gameObject()).onComplete(std::move(callback));
    else
        invoke(std::move(callback), 0.15f);
}

void ILvHeroCard::setData(std::shared_ptr<RHero> hero, bool isInstantlyOpen) {
    rHero_ = std::move(hero);
    updateUi();
    place(isInstantlyOpen);
}

void ILvHeroCard::updateUi() {
    const RHero* hero = rHero_.get();
    if (!hero || !hero->heroAsset) return;
    const HeroAsset& asset = *hero->heroAsset;
    const PersistenceAsset& registry = PersistenceAsset::instance();
    setSprite(cardGrade, registry.mapHeroCardGrade.find(asset.grade));
    setSprite(ribbon, registry.mapRibbonGrade.find(asset.grade));
    setSprite(elemental, registry.mapElemental.find(asset.elemental));
    setSprite(profession, registry.mapProfession.find(asset.profession));
    setText(textPower, std::to_string(HeroRoster::calculateHeroPower(*hero)));
    setText(textName, asset.displayName);
    // The old preview goes first and the reference is emptied, so a redraw never stacks two models
    // and a hero without a preview leaves none behind.
    if (GameObject* old = preview_.get()) destroy(old);
    preview_ = {};
    if (Transform* container = heroPreviewContainer.get())
        if (HeroSpinePreview* source = AssetLoader::getHeroSpinePreview(asset.id, true))
            preview_ = Ref<GameObject>(GameObject::instantiate(*source->gameObject(), container));
    showStars(hero->star());
    const PlayerMain* player = PlayerMain::instance();
    // Also shown when there is no player to ask.
    if (GameObject* mark = groupNew.get()) mark->setActive(!(player && player->findHero(asset.id)));
}

void ILvHeroCard::remapReferences(const CloneMap& map) {
    ILvCardBase::remapReferences(map);
    elemental = map.map(elemental);
    profession = map.map(profession);
    textPower = map.map(textPower);
    textName = map.map(textName);
    heroPreviewContainer = map.map(heroPreviewContainer);
}

void ILvMagicCard::setData(std::shared_ptr<RMagicCard> card, bool isIntantlyOpen) {
    cardStar_ = std::move(card);
    updateUi();
    place(isIntantlyOpen);
}

void ILvMagicCard::updateUi() {
    // A missing card or asset leaves the drawn look untouched, though setData still places the
    // card.
    const RMagicCard* card = cardStar_.get();
    if (!card || !card->magicCardAsset) return;
    const MagicCardAsset& asset = *card->magicCardAsset;
    const PersistenceAsset& registry = PersistenceAsset::instance();
    setSprite(cardGrade, registry.mapHeroCardGrade.find(asset.grade));
    setSprite(ribbon, registry.mapRibbonGrade.find(asset.grade));
    setSprite(icon, &asset.cardIcon);
    setText(nameCard, asset.cardName);
    // The text depends on the star count, so updateUi has to run again when that count changes.
    setText(content, asset.valueIncrement.getFormattedContent(card->starCount, SignOption::Never));
    showStars(card->starCount);
    const PlayerMain* player = PlayerMain::instance();
    if (GameObject* mark = groupNew.get()) mark->setActive(!(player && player->findCard(&asset)));
}

void ILvMagicCard::remapReferences(const CloneMap& map) {
    ILvCardBase::remapReferences(map);
    icon = map.map(icon);
    nameCard = map.map(nameCard);
    content = map.map(content);
}

} // namespace Keldo
