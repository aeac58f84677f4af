/*
 * Checks one-button and two-button dialogs shown through the global canvas, from tap or back key
 * to the callbacks that result. The fixture builds the scene, the tests set callbacks on the
 * listener that the show function returns, and those callbacks write words into a shared journal,
 * so comparing the journal proves both which callbacks ran and their order. Time moves only when
 * the test steps the world, so a test can look at a dialog halfway through its close. The last
 * test renders a frame to a file and compares pixels instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Templates/PopupTemplates.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/CanvasLocal.h"
#include "ZorvFoundation/Ui/Dialog.h"
#include "ZorvFoundation/Utility/BackPressHandler.h"
#include "engine/platform/Backend.h"
#include "engine/render/ImageFile.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "Popup/DialogPopups.h"

using namespace Keldo;
using namespace Keldo::Engine;

namespace {
// A bright scene under the global canvas, so the dim layer shows; the back key is heard.
class DialogScene : public ::testing::Test {
protected:
    static constexpr Color kSceneColor = Color{0.9f, 0.8f, 0.2f, 1};

    // The templates are registered before a test asks for a dialog, and the back key handler
    // stands in the world before a key is pressed. The blocker starts inactive and clear, so it
    // neither covers the ground nor tints it. The closing step gives the new components a frame
    // before the test body runs.
    void SetUp() override {
        registerPopupTemplates();
        world.create("BackPress")->addComponent<BackPressHandler>();
        canvas = world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
        GameObject* local = GameObject::attach(buildUi(Ui::canvas(
            {.id = "Scene", .children = {Ui::image({.id = "ground", .rect = UiRect::fill(), .color = kSceneColor}),
                                         Ui::image({.id = "blocker", .rect = UiRect::fill(), .active = false, .color = Color::clear()})}})));
        auto* canvasLocal = local->addComponent<CanvasLocal>();
        canvasLocal->raycastBlocker = local->findDescendant("blocker");
        world.step();
    }

    // Looks the dialog up by template id in the canvas's cache and gives null when nothing is
    // cached there. The pointer is not owned, so fetch it again after a dialog has closed.
    Dialog* shown(const char* templateId) const {
        GameObject* object = canvas->cachedPopup(templateId);
        return object ? object->getComponent<Dialog>() : nullptr;
    }
    // Taps the middle of the named part of the dialog, as the player would.
    void tapOn(Dialog* dialog, const char* id) {
        // A failed ASSERT leaves this helper but not the calling test, which then carries on
        // without the tap.
        GameObject* part = dialog->gameObject()->findDescendant(id);
        ASSERT_NE(part, nullptr) << id;
        auto* rect = static_cast<RectTransform*>(part->transform());
        Canvas* root = part->getComponentInParent<Canvas>();
        const Vec2 centre = rect->worldRect().center();
        // The tap is given in canvas units, so the part's world centre is converted through the
        // root canvas; a part under no canvas uses its world centre as it is.
        world.tap(root ? root->rootCanvas()->worldToCanvas({centre.x, centre.y, 0}) : centre);
        // Two frames deliver the tap yet leave the close unfinished, which the callers rely on
        // when they check isClosing or an empty journal straight afterwards.
        world.steps(2);
    }
    // Half a second outlasts both the opening and the closing of a dialog, so callbacks due at the
    // end of a close have run when this returns.
    void settle() { world.advance(0.5); }
    void note(const std::string& what) { journal.push_back(what); }

    Testing::TestWorld world;
    CanvasGlobal* canvas = nullptr;
    std::vector<std::string> journal;
};
} // namespace

TEST_F(DialogScene, WithoutCallbackOnClosedTheActionRunsAtTheClickThenTheDialogCloses) {
    DialogListener* listener = showDialogOneButton(*canvas, "Title", "Spend 50 gems?", "OK");
    ASSERT_NE(listener, nullptr);
    listener->setActionOnButtonClick([this] { note("action"); })->setOnClosedListener([this] { note("closed"); });
    settle();
    Dialog* dialog = shown("DialogOneButton");
    tapOn(dialog, "buttonLeft");
    EXPECT_EQ(journal, (std::vector<std::string>{"action"})) << "at the click, before the close ends";
    EXPECT_TRUE(dialog->isClosing());
    // The dialog is still on screen while it closes, so its button can be hit again; the journal
    // must not gain a second "action".
    tapOn(dialog, "buttonLeft");
    settle();
    EXPECT_EQ(journal, (std::vector<std::string>{"action", "closed"})) << "a second tap while closing adds nothing";
}

TEST_F(DialogScene, WithCallbackOnClosedTheActionRunsAfterTheCloseBeforeTheClosedCallback) {
    DialogListener* listener = showDialogTwoButton(*canvas, "", "Leave the run?", "Stay", "Leave");
    // Both buttons get an action, so the journal also shows that the right button runs its own and
    // not the left one's. With setIsCallbackOnClosed(true) the chosen action is held back until
    // the close ends and then comes ahead of "closed".
    listener->setActionOnLeftButtonClick([this] { note("stay"); })
        ->setActionOnRightButtonClick([this] { note("leave"); })
        ->setIsCallbackOnClosed(true)
        ->setOnClosedListener([this] { note("closed"); });
    settle();
    Dialog* dialog = shown("DialogTwoButton");
    EXPECT_FALSE(dialog->textTitle) << "an empty title removes the title line";
    tapOn(dialog, "buttonRight");
    EXPECT_TRUE(journal.empty()) << "nothing until the close has finished";
    settle();
    EXPECT_EQ(journal, (std::vector<std::string>{"leave", "closed"}));
}

TEST_F(DialogScene, BackKeyAndAListenerWithoutActionsRunOnlyTheClosedCallback) {
    DialogListener* listener = showDialogOneButton(*canvas, "Note", "Saved.", "OK");
    listener->setActionOnButtonClick([this] { note("action"); })->setOnClosedListener([this] { note("closed"); });
    settle();
    world.pressBack();
    world.step();
    settle();
    EXPECT_EQ(journal, (std::vector<std::string>{"closed"})) << "the back key answers no button";

    // The second dialog sets no button action. If the "action" callback of the first opening were
    // still attached, this tap would write it to the journal.
    journal.clear();
    showDialogOneButton(*canvas, "Note", "Saved again.", "OK")->setOnClosedListener([this] { note("closed"); });
    settle();
    tapOn(shown("DialogOneButton"), "buttonLeft");
    settle();
    EXPECT_EQ(journal, (std::vector<std::string>{"closed"}));
}

// The dialog stands over the scene, which the dim layer darkens; the picture is kept as a file.
TEST_F(DialogScene, ScreenshotShowsTheDialogOverADimmedScene) {
    showDialogTwoButton(*canvas, "Quit", "Leave the run and lose its rewards?", "Stay", "Leave");
    settle();
    world.step();
    std::filesystem::path dir = std::filesystem::path(KELDO_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    const std::string shot = (dir / "dialog_over_dimmed_scene.png").string();
    // The picture has the design size, so the pixel positions read below are in design units.
    ASSERT_TRUE(renderToPng(world.engine().drawList(), shot, int(kDesignWidth), int(kDesignHeight)));
    ImageFile image;
    ASSERT_TRUE(readImageFile(shot, image));
    // Red is the top byte of the pixel word: 0xE6000000 gives 0xE6, which is 230.
    const auto red = [](uint32_t px) { return int(px >> 24); };
    const uint32_t corner = image.pixel(20, 20);
    // The undimmed ground has a red of about 230. The limit is 0.9 * 255 * 0.5 = 114.75, cut to
    // 114, so the dim layer must take away at least half of the brightness.
    EXPECT_LT(red(corner), int(0.9f * 255 * 0.5f)) << "the scene around the dialog is dimmed";
    EXPECT_GT(red(corner), 0) << "but still seen through the dim layer";
    const uint32_t centre = image.pixel(540, 1100);
    EXPECT_NE(centre, corner) << "the dialog's panel is drawn over the dim layer";
}
