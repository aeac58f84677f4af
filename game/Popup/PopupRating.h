#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/platform/Publisher.h"
#include "engine/time/Sequence.h"

namespace Keldo {

class RatingStar;

// Asks for a rating of one to five stars. Any rating submitted marks the game rated; four or five
// stars also start the phone store's in-app review. The review is asked for as the popup opens;
// its launch runs on the global canvas, so it outlives the popup, which closes at once. A failed
// launch, or a failed request made for the launch, opens the store page instead.
class PopupRating : public Popup {
public:
    KELDO_POPUP_CLASS(PopupRating)
    PopupRating() = default;

    static constexpr const char* kApplicationId = "com.keldo.game";
    static constexpr const char* kStorePagePrefix = "market://details?id=";
    static constexpr const char* kPickStarsText = "Tap the stars to rate the game";
    static constexpr const char* kThanksText = "Thank you for rating Keldo!";
    static constexpr float kToastSeconds = 1.5f;

    // What the store's review service handed over, shared with the launch that outlives the popup.
    struct Review {
        bool client = false;
        std::optional<Engine::ReviewInfo> info;
    };

    std::vector<Engine::Ref<RatingStar>> stars;
    std::vector<Engine::AudioClipPtr> ratingSounds; // one per star; an entry may be empty
    int rating = 0;

    void onEnable() override;
    void onTriggerStar(int index);
    void onClickButtonSubmit();

    static void openStorePage();
    // The request and the launch, as sequences on whatever hosts them.
    static Engine::Sequence requestSequence(std::shared_ptr<Review> review, bool force);
    static Engine::Sequence launchSequence(std::shared_ptr<Review> review);

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupRating(const PopupRating& other) : Popup(other), stars(other.stars), ratingSounds(other.ratingSounds) {}

private:
    std::shared_ptr<Review> review_;
    Engine::SequenceId requesting_ = 0;
};

class CanvasGlobal;
Popup* showPopupRating(CanvasGlobal& canvas);

} // namespace Keldo
