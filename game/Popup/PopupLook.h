#pragma once
// The pieces popup looks share: the frame, labels and buttons, the animator pair, the rows of
// cards and the little binding helpers. A popup's own look lives beside its class.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Popup/IlvBonusCard.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPieces.h"
#include "engine/ui/UiSpec.h"

namespace Keldo::PopupLook {

using namespace Keldo::Engine;

inline const Color kPanel = Color::rgba8(34, 38, 52);
inline const Color kCell = Color::rgba8(48, 54, 74);
// The reward popups' cells are a shade lighter than the run popups' ones.
inline const Color kRewardCell = Color::rgba8(52, 58, 78);
inline const Color kGold = Color::rgba8(255, 214, 64);

// The popup's panel with its title on top.
inline UiNode frame(const std::string& title, Vec2 size, std::vector<UiNode> body) {
    body.insert(body.begin(), UiPieces::title("title", title));
    return Ui::image({.id = "panel", .rect = UiRect::center(size), .color = kPanel, .children = std::move(body)});
}

// The panel of a popup that is only its message: no title.
inline UiNode untitledFrame(Vec2 size, std::vector<UiNode> body) {
    return Ui::image({.id = "panel", .rect = UiRect::center(size), .color = kPanel, .children = std::move(body)});
}

inline UiNode label(std::string id, std::string text, UiRect rect, std::string style = "body", float size = 0) {
    Ui::TextSpec s{.id = std::move(id), .rect = rect, .text = std::move(text), .style = std::move(style)};
    if (size > 0) s.fontSize = size;
    return Ui::text(std::move(s));
}

inline UiNode button(std::string id, std::string text, UiRect rect, std::string skin = "primary") {
    return UiPieces::button(std::move(id), std::move(text), rect, std::move(skin));
}

inline UiNode marker(std::string id, Vec2 pos) { return Ui::panel({.id = std::move(id), .rect = UiRect::center({10, 10}, pos)}); }

// Opens and closes with the animator's scale-and-fade states.
inline void animate(UiBindings& ui) {
    ui.root().addComponent<CanvasGroup>();
    ui.root().addComponent<Animator>();
}

template <typename T> T* bindPopup(UiBindings& ui) {
    T* popup = ui.root().addComponent<T>();
    animate(ui);
    return popup;
}

template <typename T> void add(UiNode (*spec)(), void (*bind)(UiBindings&)) {
    UiCatalogue::add(AssetLoader::getPathPopup<T>(), {.spec = spec, .bind = bind});
}

// A popup whose own screen comes later: its title and a close button.
template <typename T> void thin(const std::string& title, std::optional<std::string> customId = std::nullopt) {
    UiCatalogue::add(AssetLoader::getPathPopup<T>(customId),
                     {.spec = [title] { return frame(title, {900, 900}, {UiPieces::closeButton()}); },
                      .bind = [](UiBindings& ui) {
                          T* popup = ui.root().addComponent<T>();
                          animate(ui);
                          ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
                      }});
}

template <typename T> Ref<T> ref(UiBindings& ui, const std::string& id) { return Ref<T>(&ui.get<T>(id)); }

inline Ref<RectTransform> rectOf(UiBindings& ui, const std::string& id) {
    return Ref<RectTransform>(RectTransform::of(ui.object(id).transform()));
}

inline void sizeNow(UiBindings& ui, const std::string& id, float s) { ui.object(id).transform()->setLocalScale({s, s, 1}); }

inline Ref<Button> buttonRef(UiBindings& ui, const std::string& id) { return Ref<Button>(&ui.get<Button>(id)); }

// A click that calls method(i) on target, kept in copies of the template.
template <typename T> void clickIndex(Button& button, T* target, void (T::*method)(int), int i) {
    button.onClick.addListener<T>(target, std::function<void(T&)>([method, i](T& t) { (t.*method)(i); }));
}
template <typename T> void clickIndex(UiBindings& ui, const std::string& id, T* target, void (T::*method)(int), int i) {
    clickIndex(ui.get<Button>(id), target, method, i);
}

// A button drawn by an image with a "Label" child, whose behaviour is a ButtonText kind.
inline UiNode labelledButton(std::string id, std::string label, UiRect rect, Color color = Color::rgba8(67, 160, 71),
                             std::vector<UiNode> extra = {}) {
    std::vector<UiNode> children{Ui::text({.id = id + "Label", .rect = UiRect::fill(6), .text = std::move(label), .style = "button"})};
    for (auto& e : extra) children.push_back(std::move(e));
    return Ui::image({.id = std::move(id), .rect = rect, .color = color, .children = std::move(children)});
}

template <typename T> T* bindLabelledButton(UiBindings& ui, const std::string& id) {
    GameObject& object = ui.object(id);
    auto* button = object.addComponent<T>();
    button->setTargetGraphic(&ui.get<Image>(id));
    button->m_Text = &ui.get<Text>(id + "Label");
    return button;
}

// The Text of a UiPieces button's "Label" child, or null.
inline Text* labelOf(UiBindings& ui, const char* id) {
    GameObject* label = ui.object(id).findChild("Label");
    return label ? label->getComponent<Text>() : nullptr;
}

inline std::vector<UiNode> starRow(const std::string& prefix, int count, float size) {
    std::vector<UiNode> stars;
    for (int i = 0; i < count; ++i)
        stars.push_back(Ui::image({.id = prefix + std::to_string(i),
                                   .rect = UiRect::center({size, size}),
                                   .element = UiElement{.preferredWidth = size, .preferredHeight = size},
                                   .color = kGold,
                                   .sprite = "star",
                                   .raycastTarget = false}));
    return stars;
}

// A row of three cards at their own size, drawn at three quarters so that it fits its popup.
constexpr float kCardRowScale = 0.75f;
inline UiNode cardRow(std::string id, Vec2 offset) {
    return Ui::hbox({.id = std::move(id), .rect = UiRect::center({3 * 380 + 2 * 20, 560}, offset), .spacing = 20,
                     .align = TextAnchor::MiddleCenter});
}
inline void fitCardRow(UiBindings& ui, const std::string& id) {
    ui.object(id).transform()->setLocalScale({kCardRowScale, kCardRowScale, 1});
}

// A two-sided switch: the positive object and, right after it, the negative one.
inline ItemNode* itemNode(UiBindings& ui, const char* positive, const char* negative) {
    auto* node = ui.object(positive).addComponent<ItemNode>();
    node->itemPositive = &ui.object(positive);
    node->itemNegative = &ui.object(negative);
    return node;
}

// The stamina popups' recovery line under their title: the countdown to the next point while
// stamina recovers ("countdown", its text "textCountdownTime"), "full" once it is full; the
// node shows the countdown when positive.
inline std::vector<UiNode> staminaRecoveryLine() {
    const UiRect at = UiRect::at({0.5f, 1}, {0, -170}, {800, 90});
    return {Ui::panel({.id = "countdown", .rect = at, .children = {label("textCountdownTime", "", UiRect::fill(), "body")}}),
            Ui::panel({.id = "full", .rect = at, .children = {label("textFull", "Stamina is full", UiRect::fill(), "body")}})};
}

// The stamina popups' two buy buttons, "buttonDiamond" (its price in "buttonDiamondLabel") and
// "buttonAd", each a `B`, bound to the popup's handlers.
template <typename B, typename T> void bindStaminaButtons(UiBindings& ui, T* popup) {
    bindLabelledButton<B>(ui, "buttonDiamond");
    bindLabelledButton<B>(ui, "buttonAd");
    ui.onClick("buttonDiamond", popup, &T::onClickButtonBuyWithDiamond);
    ui.onClick("buttonAd", popup, &T::onClickButtonGetAd);
}

inline UiNode bonusCell(const std::string& prefix, UiRect rect) {
    return Ui::image({.id = prefix,
                      .rect = rect,
                      .color = kCell,
                      .children = {Ui::image({.id = prefix + "Icon", .rect = UiRect::at({0, 0.5f}, {20, 0}, {130, 130}),
                                              .sprite = "bonus card", .raycastTarget = false}),
                                   label(prefix + "Name", "", UiRect::at({0, 1}, {170, -14}, {400, 50}), "heading", 34),
                                   label(prefix + "Desc", "", UiRect::at({0, 0}, {170, 14}, {400, 90}), "caption", 26)}});
}

inline void bindBonusCell(UiBindings& ui, const std::string& prefix, IlvBonusCard*& out) {
    out = ui.object(prefix).addComponent<IlvBonusCard>();
    out->icon = Ref<Image>(&ui.get<Image>(prefix + "Icon"));
    out->textName = Ref<Text>(&ui.get<Text>(prefix + "Name"));
    out->textDescription = Ref<Text>(&ui.get<Text>(prefix + "Desc"));
}

inline UiNode chestBody() {
    return Ui::panel({.id = "chestArea", .rect = UiRect::center({600, 500}, {0, -40}),
                      .children = {Ui::image({.id = "box", .rect = UiRect::center({300, 260}), .sprite = "treasure chest gold",
                                              .raycastTarget = false}),
                                   Ui::image({.id = "vfx", .rect = UiRect::center({520, 520}), .active = false,
                                              .color = Color::rgba8(255, 230, 120, 120), .sprite = "glow orb",
                                              .raycastTarget = false})}});
}

template <typename T> void registerTreasure(const std::string& title) {
    UiCatalogue::add(AssetLoader::getPathPopup<T>(), {.spec = [title] { return frame(title, {900, 800}, {chestBody()}); },
                                                      .bind = [](UiBindings& ui) {
                                                          auto* popup = ui.root().addComponent<T>();
                                                          animate(ui);
                                                          popup->box = Ref<Transform>(ui.object("box").transform());
                                                          popup->vfx = Ref<GameObject>(&ui.object("vfx"));
                                                      }});
}

// The camp and the card shop: a row of three cards over a row of three buy buttons.
inline UiNode shopLook(const std::string& title, bool closeButton) {
    std::vector<UiNode> buys;
    for (int i = 0; i < 3; ++i)
        buys.push_back(button("buy" + std::to_string(i), "", UiRect::center({300, 110}, {(float(i) - 1.f) * 315.f, 0})));
    std::vector<UiNode> body{cardRow("layoutCard", {0, 100}),
                             Ui::panel({.id = "buttonBuyContainer", .rect = UiRect::center({940, 120}, {0, -200}),
                                        .children = std::move(buys)})};
    if (closeButton) body.push_back(UiPieces::closeButton());
    return frame(title, {980, 900}, std::move(body));
}

// Binds a shopLook to the shop T: its card row, its buy buttons (buy(i) on the i-th) and its close.
template <typename T>
void bindShopLook(UiBindings& ui, std::string cardTemplate, void (T::*buy)(int), void (T::*closeShop)()) {
    auto* popup = ui.root().addComponent<T>();
    animate(ui);
    fitCardRow(ui, "layoutCard");
    popup->layoutCard = Ref<Transform>(ui.object("layoutCard").transform());
    popup->buttonBuyContainer = Ref<CanvasGroup>(ui.object("buttonBuyContainer").addComponent<CanvasGroup>());
    popup->cardTemplate = std::move(cardTemplate);
    for (int i = 0; i < 3; ++i) {
        popup->listButtonBuy.push_back(buttonRef(ui, "buy" + std::to_string(i)));
        clickIndex(ui, "buy" + std::to_string(i), popup, buy, i);
    }
    ui.onClick("close", popup, closeShop);
}

} // namespace Keldo::PopupLook
