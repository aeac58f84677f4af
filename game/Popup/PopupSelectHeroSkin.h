#pragma once
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class GameObject;
class Image;
class Text;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {

struct HeroAsset;

// One skin of the skin list. Skin 1 is the hero's own look and always worn-able; the others are
// unlocked in the shop.
class ILvHeroSkin : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvHeroSkin)
    ILvHeroSkin() = default;
    static constexpr const char* kNotOwnedToast = "Get this hero first";

    Engine::Ref<Engine::GameObject> markerPickedUp, groupPrice, markerLocked;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> textPrice;
    int heroId = 0;
    int skinId = 1;

    bool isUnlocked() const;
    void updateUi();
    void onClick();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvHeroSkin(const ILvHeroSkin&) = default;
};

// A hero's skins with a preview of the picked one.
class PopupSelectHeroSkin : public PopupSingleton<PopupSelectHeroSkin> {
public:
    KELDO_POPUP_CLASS(PopupSelectHeroSkin)
    PopupSelectHeroSkin() = default;
    static constexpr int kSkinCount = 3;

    Engine::Ref<Engine::Transform> animPreviewContainer;
    std::vector<Engine::Ref<ILvHeroSkin>> listSkinCell;
    const HeroAsset* heroAsset = nullptr;
    Engine::Ref<ILvHeroSkin> currentSkinCell;

    void setData(const HeroAsset* heroAsset_);
    void showPreview(int skin);
    void onSkinChanged(ILvHeroSkin* cell);
    int heroId() const;
    // The skin the preview shows.
    int previewedSkin() const { return previewedSkin_; }
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupSelectHeroSkin(const PopupSelectHeroSkin&) = default;

private:
    int previewedSkin_ = 0;
};

class CanvasGlobal;
Popup* showPopupSelectHeroSkin(CanvasGlobal& canvas, const HeroAsset* heroAsset);

} // namespace Keldo
