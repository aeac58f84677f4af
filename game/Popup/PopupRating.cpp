/*
 * Collects a star rating and, for a high one, launches the store's review prompt. onEnable clears
 * the stars and asks for the review info early; a star tap sets rating, and submit decides by it.
 * The Review object is shared by pointer between the popup and the sequences, so what the request
 * stored is still there for a launch that runs on the canvas after the popup has closed.
 */
#include "Popup/PopupRating.h"

#include <algorithm>
#include <string>

#include "Helper/RatingHelper.h"
#include "Meta/IngamePausingTracker.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/RatingStar.h"
#include "ZorvFoundation/Utility/SoundManager.h"
#include "engine/core/Log.h"

namespace Keldo {

using namespace Engine;

namespace {
void toast(const char* text) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(text, PopupRating::kToastSeconds);
}
} // namespace

void PopupRating::onEnable() {
    Popup::onEnable();
    // A rating of 0 means no star chosen yet, which submit answers with a hint and leaves the
    // popup open.
    rating = 0;
    for (const auto& star : stars)
        if (RatingStar* s = star.get()) s->setActive(false);
    if (!review_) review_ = std::make_shared<Review>();
    requesting_ = startSequence(requestSequence(review_, false));
}

// Lights the tapped star and those before it: index 3 lights four stars and gives a rating of 4.
// The empty check has to precede the clamp, whose upper bound would otherwise be -1, below its
// lower bound.
void PopupRating::onTriggerStar(int index) {
    if (stars.empty()) return;
    index = std::clamp(index, 0, int(stars.size()) - 1);
    for (int i = 0; i < int(stars.size()); ++i)
        if (RatingStar* s = stars[size_t(i)].get()) s->setActive(i <= index);
    rating = index + 1;
    if (size_t(index) < ratingSounds.size() && ratingSounds[size_t(index)])
        if (SoundManager* sound = SoundManager::instance()) sound->playClip(ratingSounds[size_t(index)], 1.f);
}

void PopupRating::onClickButtonSubmit() {
    // A second tap while the popup closes must not rate or launch again.
    if (isClosing()) return;
    if (rating == 0) {
        toast(kPickStarsText);
        return;
    }
    if (rating <= 3) {
        RatingHelper::setRated();
        close();
        toast(kThanksText);
        return;
    }
    if (IngamePausingTracker* tracker = IngamePausingTracker::instance()) tracker->setPausingSource(IngamePausingSource::Rating, 0.f);
    RatingHelper::setRated();
    // With no info in hand, the popup's own wait is dropped and launchSequence makes a request of
    // its own, with force set.
    if (!review_->info) stopSequence(requesting_);
    close();
    // The popup is gone once its close ends; the store's prompt is not.
    CanvasGlobal* host = CanvasGlobal::instance();
    if (host && host->isActiveAndEnabled()) host->startSequence(launchSequence(review_));
    else Log::warning("PopupRating: no global canvas to launch the review on");
    toast(kThanksText);
}

// Both constants are plain character pointers, so one has to become a std::string before they can
// be joined.
void PopupRating::openStorePage() { Publisher::openStorePage(std::string(kStorePagePrefix) + kApplicationId); }

// force decides what a request without info leads to: the early one from onEnable ends silently,
// the one made for a launch opens the store page.
Sequence PopupRating::requestSequence(std::shared_ptr<Review> review, bool force) {
    review->client = true;
    // The flag lives on the heap and the callback holds a share of it, so an answer that comes
    // after the sequence was stopped still writes to valid memory.
    auto answered = std::make_shared<bool>(false);
    auto done = [review, answered](std::optional<ReviewInfo> info) {
        if (info) review->info = info;
        *answered = true;
    };
    Publisher::requestReview(done);
    auto isAnswered = [answered] { return *answered; };
    co_await waitUntil(isAnswered);
    if (!review->info && force) openStorePage();
}

Sequence PopupRating::launchSequence(std::shared_ptr<Review> review) {
    if (!review->info) co_await requestSequence(review, true);
    // The optional has three states: empty while the prompt is open, then true or false for its
    // outcome. The wait ends on either value.
    auto finished = std::make_shared<std::optional<bool>>();
    auto done = [finished](bool ok) { *finished = ok; };
    Publisher::launchReview(review->info, done);
    auto isFinished = [finished] { return finished->has_value(); };
    co_await waitUntil(isFinished);
    // The info serves one launch; clearing it makes a later launch request a new one.
    review->info.reset();
    if (!**finished) openStorePage();
}

// The sounds are assets and not objects of the popup, so only the stars are mapped.
void PopupRating::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    for (auto& star : stars) star = map.map(star);
}

namespace {

using namespace Keldo::PopupLook;

// The row in ratingSpec has its width written out for five stars, 5 * 130 + 4 * 20 = 730, so
// another count needs that sum changed as well.
constexpr int kStars = 5;

UiNode ratingSpec() {
    std::vector<UiNode> row;
    for (int i = 0; i < kStars; ++i) {
        const std::string id = "star" + std::to_string(i);
        row.push_back(Ui::button({.id = id,
                                  .rect = UiRect::center({130, 130}),
                                  .element = UiElement{.preferredWidth = 130, .preferredHeight = 130},
                                  .skin = "plain",
                                  .tint = Color{1, 1, 1, 0},
                                  .children = {Ui::image({.id = id + "Off", .rect = UiRect::fill(), .color = Color::rgba8(90, 94, 110), .sprite = "star", .raycastTarget = false}),
                                               Ui::image({.id = id + "On", .rect = UiRect::fill(), .color = kGold, .sprite = "star", .raycastTarget = false})}}));
    }
    return frame("Rate Keldo", {900, 820},
                 {label("textAsk", "Enjoying the game? Tell us how many stars it earns.", UiRect::at({0.5f, 1}, {0, -190}, {780, 120})),
                  Ui::hbox({.id = "stars", .rect = UiRect::at({0.5f, 1}, {0, -380}, {5 * 130 + 4 * 20, 130}), .spacing = 20,
                            .align = TextAnchor::MiddleCenter, .children = std::move(row)}),
                  button("buttonSubmit", "Submit", UiRect::at({0.5f, 0}, {0, 70}, {420, 120})), UiPieces::closeButton()});
}

// Stars and sounds are added in the same order as the click indices, because onTriggerStar uses
// one index for both. Star 0 plays rating_star_1.
void bindRating(UiBindings& ui) {
    auto* popup = bindPopup<PopupRating>(ui);
    for (int i = 0; i < kStars; ++i) {
        const std::string id = "star" + std::to_string(i);
        auto* star = ui.object(id).addComponent<RatingStar>();
        star->negative = Ref<GameObject>(&ui.object(id + "Off"));
        star->positive = Ref<GameObject>(&ui.object(id + "On"));
        popup->stars.push_back(Ref<RatingStar>(star));
        popup->ratingSounds.push_back(AudioClip::load("rating_star_" + std::to_string(i + 1)));
        clickIndex(ui, id, popup, &PopupRating::onTriggerStar, i);
    }
    ui.onClick("buttonSubmit", popup, &PopupRating::onClickButtonSubmit);
    ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
}

} // namespace

void registerPopupRatingLook() { PopupLook::add<PopupRating>(ratingSpec, bindRating); }

// The result is null when the canvas opens no popup, and then the day is not marked as asked.
Popup* showPopupRating(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupRating>();
    // The ask is made: it waits for another day, even when the popup is closed unanswered.
    if (popup) RatingHelper::setDayRequestRating();
    return popup;
}

} // namespace Keldo
