#pragma once
#include <functional>

#include "ZorvFoundation/Utility/OztCallback.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class Animator;
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {

// One button of the lobby's bottom bar. Its anchored x for slot s is pageButtonWidth x s - 540
// (the bar is centred on the design width). Focused it grows to 1.25 and takes the focus label
// colour over 0.3 s; a tap on a locked page calls the locked-page guide instead of the click.
class LobbyPageScrollbarItem : public Engine::Component {
public:
    KELDO_CLONEABLE(LobbyPageScrollbarItem)
    LobbyPageScrollbarItem() = default;

    static constexpr float kTweenDuration = 0.3f;
    static constexpr float kFocusScale = 1.25f;
    static constexpr float kUnfocusGrey = 188.f / 255.f;
    static constexpr const char* kActiveParameter = "Active";

    Engine::Ref<Engine::Button> buttonClick;
    Engine::Ref<Engine::Animator> animator; // may be absent
    Engine::Ref<Engine::GameObject> fx;
    Engine::Ref<Engine::GameObject> iconLocked;
    Engine::Ref<Engine::Transform> scaler;
    Engine::Ref<Engine::Text> textPageLabel;
    Engine::Color focusLabelColor = Engine::Color::white();

    void init(int pageIndex, OztCallback<bool, int> pageUnlockedChecker, std::function<void(int)> callbackGuideWhileLocked);
    void AddButtonClick(std::function<void(int)> onClick);
    void focus();
    void unfocus();
    void reAlignOnMainPageChanged(int mainPage);

    int pageIndex() const { return pageIndex_; }
    bool isFocused() const { return focused_; }
    Engine::RectTransform* rect() const;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    LobbyPageScrollbarItem(const LobbyPageScrollbarItem&) = default;

private:
    bool isLocked() const { return checker_ && !checker_(pageIndex_); }
    void alignTo(int mainPage, float duration);
    void moveToSlot(float slot, float duration);
    void setWidth(float width);

    int pageIndex_ = 0;
    bool focused_ = false;
    OztCallback<bool, int> checker_;
    std::function<void(int)> guide_;
};

} // namespace Keldo
