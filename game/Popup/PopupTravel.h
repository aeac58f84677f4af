#pragma once
#include <vector>

#include "Helper/StageInfo.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class GameObject;
class Text;
class Transform;
}

namespace Keldo {

class BackgroundImageLoader;
struct LevelAsset;

// One cell of the travel gallery: a map's name (a header), or a stage with its number, its
// locked or reached face, its marks and, once reached, its level picture.
class ILvTravel : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvTravel)
    ILvTravel() = default;

    Engine::Ref<Engine::GameObject> groupCountry, groupUnlocked, groupLocked, markerCompleted, markerVip, markerSpecial;
    Engine::Ref<Engine::GameObject> groupLevel; // the stage number's badge
    Engine::Ref<Engine::Text> textCountry, textLevel;
    Engine::Ref<BackgroundImageLoader> imageLoader;

    void setData(const LevelAsset& levelAsset, const StageInfo& stageInfo);
    void setHeader(const std::string& mapName);
    void onClick() {}
    bool isHeader() const { return isHeader_; }
    bool isCompleted() const { return isCompleted_; }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvTravel(const ILvTravel&) = default;

private:
    const LevelAsset* levelAsset_ = nullptr;
    StageInfo stageInfo_;
    bool isCompleted_ = false;
    bool isHeader_ = false;
};

// The gallery of the first six stages under their maps' names, built at its first frame. Each
// stage's cells go under the holder of that stage (a map's header before its first stage), so
// the holders are one per stage whatever the number of headers.
class PopupTravel : public Popup {
public:
    KELDO_POPUP_CLASS(PopupTravel)
    PopupTravel() = default;

    static constexpr int kStageCount = 6;
    static constexpr const char* kCellTemplate = "Cells/ILvTravel";

    std::vector<Engine::Ref<Engine::Transform>> listItemHolder;
    std::vector<Engine::Ref<ILvTravel>> listItems;

    void onStart() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupTravel(const PopupTravel&) = default;

private:
    ILvTravel* makeCell(int stageIndex);
};

class CanvasGlobal;
Popup* showPopupTravel(CanvasGlobal& canvas);

} // namespace Keldo
