#pragma once
#include <functional>
#include <map>
#include <vector>

#include "AssetData/BattleEnums.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"
#include "engine/time/Sequence.h"

namespace Keldo::Engine {
class Button;
class RectTransform;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

struct UpgradeData {
    Grade currentGrade = Grade::Rare;
    float currentSuccessRate = 0.f;
};

// A grade gamble for a mercenary. A flicker lands on Rare or Epic; each grade-up try costs 30
// run diamonds and succeeds with the rate shown (the rate rises by 0.1 after a failure); then
// the summon queues the choice among the heroes of the reached grade.
//
// Diamonds paid here are never lost without a hero: once a try is paid the popup can only be
// left by summoning, and a grade with no hero to offer gives the diamonds back.
class PopupSummonMercenary : public Popup {
public:
    KELDO_POPUP_CLASS(PopupSummonMercenary)
    PopupSummonMercenary() = default;

    static constexpr const char* kNoHeroText = "No hero of this grade can join; your diamonds are returned";

    Engine::Ref<Engine::RectTransform> bg_silver, bg_blue, bg_puple, bg_gold;
    UpgradeData mercenaryData;
    Engine::Ref<Engine::Text> textGrade, textFail, textSuccess;
    Engine::Ref<Engine::Button> buttonUpGrade, buttonSummon, buttonClose;
    std::function<void()> callback;
    int gemCost = 30;
    std::vector<Grade> listCandidateGrade;
    std::map<Grade, Engine::Ref<Engine::RectTransform>> mapGradeBackground;
    std::map<Grade, float> mapSuccessRate{{Grade::Rare, 0.5f}, {Grade::Epic, 0.3f}};

    void update(float dt) override;
    void setData(std::function<void()> callback_);
    void OnClickGradeUp();
    void OnClickSummon();
    void OnClickButtonClose();
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction step) override;

    bool ready() const { return ready_; }
    int gemsSpent() const { return gemsSpent_; }
    // The rate text for r: r x 100 truncated, as a percentage.
    static std::string rateText(float r);

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupSummonMercenary(const PopupSummonMercenary&) = default;

private:
    Engine::Sequence flicker();
    void showBackground(Grade g, float scale);
    void playBanner(Engine::Text* banner, bool success);

    bool ready_ = false;
    bool summoned_ = false;
    int gemsSpent_ = 0;
};

class CanvasGlobal;
Popup* showPopupSummonMercenary(CanvasGlobal& canvas, std::function<void()> action);

} // namespace Keldo
