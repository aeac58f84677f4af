#pragma once
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"
#include "engine/time/Sequence.h"

namespace Keldo::Engine {
class CanvasGroup;
class Text;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {

// One page of the story: it fades in, its text appears, and its Next button shows once the whole
// text is shown (or a tap on the text skips to it).
class UiStory : public Engine::Component {
public:
    KELDO_CLONEABLE(UiStory)
    UiStory() = default;

    static constexpr float kTextSeconds = 1.5f;

    Engine::Ref<Engine::Transform> anchorPoint, image;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::GameObject> buttonNext;

    void show();
    void hide();
    void onFadedInEntireText();
    void skipTextAnimation();

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiStory(const UiStory&) = default;

private:
    Engine::Sequence fade(float from, float to, float seconds, bool revealText);
};

// The story told page by page before the first stage; Start enters stage 1 (or offers stamina).
class PopupStory : public Popup {
public:
    KELDO_POPUP_CLASS(PopupStory)
    PopupStory() = default;

    Engine::Ref<Engine::GameObject> buttonStart;
    Engine::Ref<Engine::Transform> container;
    std::vector<Engine::Ref<UiStory>> listUiStory;
    int pageIndex = 0;

    void onStart() override;
    void onClickButtonNextStory();
    void onClickButtonStart();
    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupStory(const PopupStory&) = default;
};

class CanvasGlobal;
void showPopupStory(CanvasGlobal& canvas);

} // namespace Keldo
