/*
 * Builds the looks of three text dialogs and opens them with their texts. The register functions
 * add a look to the catalogue under a template id, and the matching show function opens that same
 * id, so the two strings must stay equal and registration must come first. Each show function
 * hands a new listener to the dialog and returns a plain pointer to it, or nullptr if the dialog
 * did not open.
 */
#include "Popup/DialogPopups.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

namespace {

using namespace Keldo::Engine;
using namespace Keldo::PopupLook;

void dialog(const std::string& templateId, bool twoButtons) {
    // Two buttons sit 360 apart (-180 and 180), so a width of 300 leaves a gap of 60 between them;
    // a single button can be wider.
    const float width = twoButtons ? 300.f : 400.f;
    std::vector<UiNode> body{Ui::text({.id = "content", .rect = UiRect::fill(150), .text = "", .style = "body"})};
    if (twoButtons) {
        body.push_back(UiPieces::button("buttonLeft", "OK", UiRect::at({0.5f, 0}, {-180, 50}, {width, 120})));
        body.push_back(UiPieces::button("buttonRight", "Cancel", UiRect::at({0.5f, 0}, {180, 50}, {width, 120}), "secondary"));
    } else {
        body.push_back(UiPieces::button("buttonLeft", "OK", UiRect::at({0.5f, 0}, {0, 50}, {width, 120})));
    }
    UiCatalogue::add(AssetLoader::getPathPopup<Dialog>(templateId),
                     {.spec = [body] { return frame("", {900, 640}, body); },
                      .bind = [twoButtons](UiBindings& ui) {
                          auto* d = ui.root().addComponent<Dialog>();
                          animate(ui);
                          // No node in body has the id "title", so it has to come from frame.
                          d->textTitle = &ui.get<Text>("title");
                          d->textContent = &ui.get<Text>("content");
                          d->textButtonLeft = labelOf(ui, "buttonLeft");
                          ui.onClick("buttonLeft", d, &Dialog::onClickButtonLeft);
                          // The one-button body has no "buttonRight" node, so its label and click
                          // are bound only here.
                          if (twoButtons) {
                              d->textButtonRight = labelOf(ui, "buttonRight");
                              ui.onClick("buttonRight", d, &Dialog::onClickButtonRight);
                          }
                      }});
}

} // namespace

void registerDialogOneButtonLook() { dialog("DialogOneButton", false); }
void registerDialogTwoButtonLook() { dialog("DialogTwoButton", true); }
void registerDialogConfirmAdBoosterLook() { dialog("DialogConfirmAdBooster", true); }

DialogListener* showDialogOneButton(CanvasGlobal& canvas, const std::string& title, const std::string& content, const std::string& button) {
    auto* dialog = canvas.open<Dialog>(std::string("DialogOneButton"));
    if (!dialog) return nullptr;
    auto listener = std::make_shared<DialogListener>();
    dialog->setText(title, content, button, listener);
    // The local shared_ptr ends on return, so the pointer stays valid only while the dialog side
    // holds the listener. Callers must not delete it or keep it beyond that.
    return listener.get();
}

DialogListener* showDialogTwoButton(CanvasGlobal& canvas, const std::string& title, const std::string& content, const std::string& buttonLeft, const std::string& buttonRight) {
    auto* dialog = canvas.open<Dialog>(std::string("DialogTwoButton"));
    if (!dialog) return nullptr;
    auto listener = std::make_shared<DialogListener>();
    dialog->setText(title, content, buttonLeft, buttonRight, listener);
    return listener.get();
}

DialogListener* showDialogConfirmAdBooster(CanvasGlobal& canvas, const std::string& textContent) {
    auto* dialog = canvas.open<Dialog>(std::string("DialogConfirmAdBooster"));
    if (!dialog) return nullptr;
    auto listener = std::make_shared<DialogListener>();
    // Title and button labels are fixed constants here; the caller chooses only the content.
    dialog->setText(CanvasGlobal::kAdBoosterTitle, textContent, CanvasGlobal::kAdBoosterLeft, CanvasGlobal::kAdBoosterRight, listener);
    return listener.get();
}

} // namespace Keldo
