/*
 * Runs a card reveal on two flags, opening_ and revealed_, and one two-way button node. setData
 * puts the popup back to its unopened look and has to follow every open, which showPopupNewCard
 * takes care of. A click on Open starts the burst and schedules reveal, which swaps the sprite and
 * brings the buttons back as OK. The look registered at the end creates the child objects by id
 * and hands them to the popup, whose methods skip a child that is absent.
 */
#include "Popup/PopupNewCard.h"

#include <string>

#include "AssetData/HeroAsset.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

void PopupNewCard::setData(const HeroAsset* heroAsset_in) {
    heroAsset_ = heroAsset_in;
    opening_ = false;
    revealed_ = false;
    // An earlier reveal leaves the hero's picture, frame and name showing, so each of them is put
    // back here.
    if (Image* card = imageCard.get()) card->setSprite(kCardBack);
    if (Image* fx = fxOpen.get()) fx->gameObject()->setActive(false);
    if (Image* f = imageFrame.get()) f->gameObject()->setActive(false);
    if (Text* name = textCardName.get()) {
        // The text is filled in now but its object stays off, so the name is not given away before
        // reveal turns it on.
        name->setText(heroAsset_ ? heroAsset_->displayName : "");
        name->gameObject()->setActive(false);
    }
    // With no hero there is nothing to open: only OK.
    if (ItemNode* node = nodeButtonOpen_Ok.get()) node->setPositive(heroAsset_ != nullptr);
}

void PopupNewCard::onClickButtonOpen() {
    // opening_ stops a second click during the delay and revealed_ stops one after it, so one
    // setData leads to at most one scheduled reveal.
    if (opening_ || revealed_ || !heroAsset_ || isClosing()) return;
    opening_ = true;
    playFxOpen();
    if (ItemNode* node = nodeButtonOpen_Ok.get()) node->setInactive();
    // The delay is shorter than the burst: at 0.2 s of its 0.5 s the card changes under the burst,
    // which goes on fading for another 0.3 s.
    invoke([this] { reveal(); }, kRevealDelay);
}

void PopupNewCard::reveal() {
    opening_ = false;
    revealed_ = true;
    if (Image* card = imageCard.get(); card && heroAsset_) card->setSprite(heroAsset_->preview);
    // A grade outside Common to Legendary gets no frame: the object simply stays off, as setData
    // left it. The picture and the name are shown all the same.
    if (Image* f = imageFrame.get(); f && heroAsset_ && heroAsset_->grade >= Grade::Common && heroAsset_->grade <= Grade::Legendary) {
        // The sprite is looked up by name, so the art has to be called "card frame " followed by
        // the grade's enumName.
        f->setSprite("card frame " + std::string(enumName(heroAsset_->grade)));
        f->gameObject()->setActive(true);
    }
    if (Text* name = textCardName.get()) name->gameObject()->setActive(true);
    if (ItemNode* node = nodeButtonOpen_Ok.get()) node->setPositive(false);
}

void PopupNewCard::onClickButtonOk() {
    if (!isClosing()) close();
}

// Plays the burst from its start, whatever an earlier one left behind. Scale and fade run side by
// side for kFxDuration, and the end of the fade switches the object off.
void PopupNewCard::playFxOpen() {
    Image* fx = fxOpen.get();
    if (!fx) return;
    Transform* t = fx->transform();
    // The scale tween is started on the transform and the fade on the image, so both targets have
    // to be cleared; a leftover tween would fight the new one over size or alpha.
    TweenManager::killTarget(t);
    TweenManager::killTarget(fx);
    fx->gameObject()->setActive(true);
    // A finished burst ends at scale 1.6 and alpha 0, so both start values are set again.
    t->setLocalScale({0.6f, 0.6f, 1});
    fx->setAlpha(1);
    Tween::scale(t, 1.6f, kFxDuration).setEase(Ease::OutQuad).setLink(gameObject());
    // The callback runs later, so it holds a Ref and checks it rather than keeping a raw pointer
    // to the object.
    Ref<GameObject> object(fx->gameObject());
    Tween::fade(fx, 0, kFxDuration).setEase(Ease::InQuad).setLink(gameObject()).onComplete([object] {
        if (GameObject* g = object.get()) g->setActive(false);
    });
}

void PopupNewCard::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    // A cloned popup starts with the source's references; mapping them points the copy at its own
    // children.
    imageCard = map.map(imageCard);
    imageFrame = map.map(imageFrame);
    fxOpen = map.map(fxOpen);
    nodeButtonOpen_Ok = map.map(nodeButtonOpen_Ok);
    textCardName = map.map(textCardName);
}

void registerPopupNewCardLook() {
    using namespace Keldo::PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupNewCard>(),
                     {.spec = [] {
                          // The frame image is 420 x 560 and the card 400 x 540 on the same
                          // centre, which leaves a border of 10 units on each side. Both buttons
                          // use one rectangle, so the node must show no more than one of them at a
                          // time.
                          return frame("New Card", {900, 1200},
                                       {Ui::image({.id = "imageFrame", .rect = UiRect::center({420, 560}, {0, 110}), .active = false,
                                                   .raycastTarget = false}),
                                        Ui::image({.id = "imageCard", .rect = UiRect::center({400, 540}, {0, 110}), .sprite = PopupNewCard::kCardBack,
                                                   .raycastTarget = false}),
                                        Ui::image({.id = "fxOpen", .rect = UiRect::center({520, 520}, {0, 110}), .active = false,
                                                   .color = Color::rgba8(255, 230, 140, 220), .sprite = "burst", .raycastTarget = false}),
                                        label("textCardName", "", UiRect::center({800, 80}, {0, -230}), "heading"),
                                        button("buttonOpen", "Open", UiRect::at({0.5f, 0}, {0, 60}, {360, 130})),
                                        button("buttonOk", "OK", UiRect::at({0.5f, 0}, {0, 60}, {360, 130}))});
                      },
                      .bind = [](UiBindings& ui) {
                          auto* popup = ui.root().addComponent<PopupNewCard>();
                          animate(ui);
                          popup->imageCard = ref<Image>(ui, "imageCard");
                          popup->fxOpen = ref<Image>(ui, "fxOpen");
                          popup->imageFrame = ref<Image>(ui, "imageFrame");
                          popup->textCardName = ref<Text>(ui, "textCardName");
                          // The order matters: buttonOpen is the positive side and buttonOk the
                          // negative one, as setData and reveal expect.
                          popup->nodeButtonOpen_Ok = Ref<ItemNode>(itemNode(ui, "buttonOpen", "buttonOk"));
                          ui.onClick("buttonOpen", popup, &PopupNewCard::onClickButtonOpen);
                          ui.onClick("buttonOk", popup, &PopupNewCard::onClickButtonOk);
                      }});
}

PopupNewCard* showPopupNewCard(CanvasGlobal& canvas, const HeroAsset* heroAsset) {
    auto* popup = canvas.open<PopupNewCard>();
    if (popup) popup->setData(heroAsset);
    return popup;
}

} // namespace Keldo
