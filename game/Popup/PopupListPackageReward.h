#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AssetData/PackageItem.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "engine/time/Sequence.h"

namespace Keldo::Engine {
class Text;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {

class ILvPackageReward;

// The one reward list of the game. setData credits the whole list at once when asked, then
// reveals it: 0.3 s, then one reward every 0.09 s, chests after every other reward. A reward of
// the type and item of a cell already shown adds to that cell; a chest opens PopupOpenChest,
// which shows its contents (and the chests still waiting) in this same list again, so the grid
// keeps growing until the last chest is open.
//
// Closing the list while chests are still waiting opens them then: no chest is lost. Every
// reward is credited exactly once, by the setData that received it.
class PopupListPackageReward : public Popup {
public:
    KELDO_POPUP_CLASS(PopupListPackageReward)
    PopupListPackageReward() = default;

    static constexpr float kStartDelay = 0.3f;
    static constexpr float kStepDelay = 0.09f;
    static constexpr const char* kChestDescription = "Chest opened!";

    std::string cellTemplate; // template of an ILvPackageReward cell
    Engine::Ref<Engine::Transform> gridLayout;
    Engine::Ref<Engine::Text> textDescription;

    std::vector<PackageItem> listReward;
    std::vector<PackageItem> listPendingChest;
    std::vector<Engine::Ref<ILvPackageReward>> listItemReward;
    bool alsoSaveReward = false; // whether the last setData credited its list

    void setData(std::vector<PackageItem> listReward_, const std::string& description, bool alsoSaveReward);

    static bool isChest(const PackageItem& reward);
    // Every reward that is not a chest, then the chests, each part in its own order.
    static std::vector<PackageItem> moveChestsLast(const std::vector<PackageItem>& list);

    void onPopupAction(PopupAction action) override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupListPackageReward(const PopupListPackageReward&) = default;

private:
    Engine::Sequence reveal();
    Engine::Sequence showReward(PackageItem reward);
    void showCell(const PackageItem& reward);
    // Hands the waiting chests to a chest popup; false when none could be opened.
    bool openChest(const PackageItem& chest, std::shared_ptr<bool> done);
};

class CanvasGlobal;
// An empty list opens nothing and gives null; onClosed (optional) then runs at once, else
// once after the list has closed.
Popup* showPopupListPackageReward(CanvasGlobal& canvas, std::vector<PackageItem> listReward, const std::string& description, bool alsoSaveReward,
                                      std::function<void()> onClosed = {});
Popup* showPopupListPackageReward(CanvasGlobal& canvas, const PackageItem& reward, const std::string& description, bool alsoSaveReward);
Popup* showPopupListPackageReward(CanvasGlobal& canvas, RewardType reward, int amount, const std::string& description, bool alsoSaveReward);

} // namespace Keldo
