#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Keldo::Engine {

// Member names are written in the store catalogue file.
#define KELDO_PRODUCT_KIND_LIST(X) X(Consumable, 0) X(OneTime, 1) X(Subscription, 2)
enum class ProductKind {
#define KELDO_PRODUCT_KIND_VALUE(name, value) name = value,
    KELDO_PRODUCT_KIND_LIST(KELDO_PRODUCT_KIND_VALUE)
#undef KELDO_PRODUCT_KIND_VALUE
};
std::string_view productKindName(ProductKind kind);
std::optional<ProductKind> productKindFromName(std::string_view name);

// One product of the store's catalogue.
struct StoreProduct {
    std::string productId;
    ProductKind kind = ProductKind::Consumable;
    int64_t priceCents = 0;
    std::string formattedPrice; // localised, as the store shows it ("$4.99")
    std::string title = {};     // the product's name in the store ("Starter pack"); may be empty
};

// A paid consumable that the game has not consumed yet.
struct UnconsumedPurchase {
    std::string productId;
    int64_t orderId = 0;
};

struct OwnedOneTimeItem {
    std::string productId;
};

struct SubscriptionItem {
    std::string productId;
    bool subscribed = false;
};

struct PublisherFailure {
    std::string message;
    bool cancelled = false; // the player backed out, as opposed to the store refusing
};

// The store's reports of what the player owns; the only channel through which a payment's
// outcome is told (the payment's own success call-back grants nothing).
class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;
    virtual void getPurchaseItems(const std::vector<UnconsumedPurchase>& purchases) = 0;
    virtual void getOneTimeItems(const std::vector<OwnedOneTimeItem>& items) = 0;
    virtual void getSubscriptionItems(const std::vector<SubscriptionItem>& items) = 0;
};

// What the phone store's review service hands back for one review prompt.
struct ReviewInfo {
    int64_t id = 0;
};

enum class PaymentOutcome { Succeed, Fail, Cancel };
enum class AdKind { Interstitial, Rewarded, AppOpen, Banner };
// TimedOut: an app-open advert shown with a time-out had nothing to show in time.
enum class AdReport { LoadSucceeded, LoadFailed, ShowSucceeded, ShowFailed, Closed, Rewarded, TimedOut };
// Watched (rewarded adverts report the reward just before the close), closed early, or not shown.
enum class AdShowOutcome { Watched, ClosedEarly, ShowFailed };
const char* adKindName(AdKind kind);

// The publisher platform (payments, adverts, consent, attribution) as a local simulation.
//
// Every call-back and report arrives on the main thread in the input phase of a later frame,
// never inside the call that caused it: results without a delay come on the next frame,
// advert loads after kAdLoadSeconds and shown adverts after kAdShowSeconds of real time.
// Outcomes follow scripted queues (scriptNext*); with nothing scripted payments succeed,
// loads succeed and adverts are watched. While an advert shows, a full-screen placeholder is
// drawn over the frame.
//
// The state belongs to the current engine: the first use under a new engine starts from empty
// (no catalogue, nothing owned, nothing queued), so a test never sees an earlier test's work.
// Listeners are not owned; whoever sets one clears it before it goes away.
class Publisher {
public:
    static constexpr double kAdLoadSeconds = 1.0;
    static constexpr double kAdShowSeconds = 3.0;
    // The mediation's own retry after a failed load, for kinds it loads by itself.
    static constexpr double kAdRetrySeconds = 5.0;

    static void setCatalogue(std::vector<StoreProduct> products);
    // Reads a JSON list of {productId, kind, priceCents, formattedPrice}. Throws
    // std::runtime_error naming the file, the record and the field; the catalogue is then unchanged.
    static void loadCatalogue(const std::string& path);
    static const std::vector<StoreProduct>& catalogue();

    // The player's platform account; fails when a failed login was scripted.
    static void autoLogin(std::function<void(int64_t accountId)> onSuccess,
                          std::function<void(const PublisherFailure&)> onFailure);
    static void scriptNextLogin(bool succeeds);

    static void setPurchaseListener(PurchaseListener* listener);
    static PurchaseListener* purchaseListener();

    // Fails (message "no products") while the catalogue is empty.
    static void queryShopItems(std::function<void(const std::vector<StoreProduct>&)> onSuccess,
                               std::function<void(const PublisherFailure&)> onFailure);
    static void querySubscriptions(std::function<void(const std::vector<SubscriptionItem>&)> onSuccess,
                                   std::function<void(const PublisherFailure&)> onFailure);
    // The paid consumables not consumed yet (a payment made before a restart included).
    static void queryUnconsumedPurchases(std::function<void(const std::vector<UnconsumedPurchase>&)> onSuccess,
                                         std::function<void(const PublisherFailure&)> onFailure);
    static void queryOwnedOneTimeItems(std::function<void(const std::vector<OwnedOneTimeItem>&)> onSuccess,
                                       std::function<void(const PublisherFailure&)> onFailure);

    // On a success: onSuccess(order id), then the listener's report of the product's kind that
    // lists it (unconsumed purchases, owned one-time items or subscriptions), on the same frame.
    // Fails for a product missing from the catalogue and for a one-time product already owned.
    static void startPayment(const std::string& productId, const std::string& gameOrderId,
                             std::function<void(int64_t orderId)> onSuccess,
                             std::function<void(const PublisherFailure&)> onFailure);
    static void consumePurchase(int64_t orderId);
    // Reports everything owned to the listener, then onComplete(true); a scripted failure
    // reports nothing and answers false.
    static void restorePurchases(std::function<void(bool succeeded)> onComplete = {});

    // The phone store's in-app review. A request answers after kReviewRequestSeconds with the
    // info of one prompt (none on a scripted failure); a launch shows the store's prompt at once
    // and answers after kReviewPromptSeconds: true when it finished, false (an error) without an
    // info or on a scripted failure. The store page is only recorded. Calls are recorded as
    // "requestReview", "launchReview <id>" (0 without an info) and "openStorePage <address>".
    static constexpr double kReviewRequestSeconds = 0.5;
    static constexpr double kReviewPromptSeconds = 2.0;
    static void requestReview(std::function<void(std::optional<ReviewInfo>)> onDone);
    static void launchReview(std::optional<ReviewInfo> info, std::function<void(bool succeeded)> onDone);
    static void openStorePage(const std::string& address);
    // Prompts shown so far (launches with an info that did not fail).
    static int reviewPromptsShown();
    static void scriptNextReviewRequest(bool succeeds);
    static void scriptNextReviewLaunch(bool succeeds);

    static void setAdListener(AdKind kind, std::function<void(AdReport, const std::string& error)> listener);
    // The mediation's own listener registration: sets the listener and from then on the platform
    // loads that kind by itself, again after each show and kAdRetrySeconds after a failed load.
    static void registerAdListener(AdKind kind, std::function<void(AdReport, const std::string& error)> listener);
    // Nothing while one is loading or loaded.
    static void loadAd(AdKind kind);
    static bool isAdReady(AdKind kind);
    static bool isAdShowing();
    // Uses up the loaded advert. Not ready, another advert on screen, or a scripted failure (which
    // leaves the advert loaded): ShowFailed next frame.
    static void showAd(AdKind kind);
    // An app-open advert when one is loaded; otherwise TimedOut after timeoutSeconds.
    static void showAppOpenAd(float timeoutSeconds);
    // Shows (or shows again) the banner at the bottom: LoadSucceeded and ShowSucceeded next frame,
    // or LoadFailed when a failed banner load was scripted.
    static void showBanner();
    static void hideBanner();
    static bool isBannerShown();

    static void setConsent(bool granted);
    static std::optional<bool> consent();
    // Attribution and personalised adverts need the consent granted first: without it the call is
    // refused, and the call log says which happened ("attribution started", "attribution refused:
    // no consent", "adverts personalised", "adverts not personalised").
    static void startAttribution();
    static bool isAttributionStarted();
    static void setPersonalisedAds(bool personalised);
    static bool arePersonalisedAds();
    // Dropped (and logged so) until attribution has started.
    static void trackAttribution(const std::string& eventName);

    static void scriptNextPayment(PaymentOutcome outcome);
    // The next payment's result arrives this many seconds (real time) late.
    static void scriptNextPaymentDelay(double seconds);
    // Asks the player how a payment ends when no outcome is scripted (the window's confirmation
    // dialog); empty: payments succeed. Kept for the process, across engines.
    using PaymentPrompt = std::function<PaymentOutcome(const StoreProduct&)>;
    static void setPaymentPrompt(PaymentPrompt prompt);
    // The window's way: a payment with no scripted outcome opens a confirmation dialog drawn over
    // the frame (Pay, Decline, Cancel; Escape cancels) and ends when the player clicks one. While
    // it is open the game gets no pointer input, and a second payment is declined. Kept for the
    // process.
    static void setPaymentDialog(bool enabled);
    static bool isPaymentDialogOpen();
    static void scriptNextRestore(bool succeeds);
    static void scriptNextAdLoad(AdKind kind, bool succeeds);
    static void scriptNextAdShow(AdKind kind, AdShowOutcome outcome);

    static const std::vector<UnconsumedPurchase>& unconsumedPurchases();
    static const std::vector<OwnedOneTimeItem>& ownedOneTimeItems();
    static const std::vector<SubscriptionItem>& subscriptions();
    // Every call the game made, one line each ("startPayment com.keldo.diamond1"), for tests.
    static const std::vector<std::string>& calls();

    // The account lives in this file from now on (the game keeps it beside the player's profile),
    // as a real store keeps it on its server: what the player owns and the paid consumables not
    // consumed yet, and the next order id, so order ids never repeat across restarts. A payment is
    // in the file before the game hears of it; a consume is written only once the stores have
    // committed what the game wrote until then (the grant and its order mark), so a stop at any
    // point loses no payment. A new account's order ids start apart from any an earlier build
    // handed out. Kept for the process, across engines; empty: the account is not kept.
    static void keepAccountIn(const std::string& path);
    // Forgets everything, as a fresh install of the store would.
    static void reset();
    // The next engine starts with this one's catalogue and what the player owns or paid and the
    // game has not consumed, as the device's store account outlives the game's process (restart
    // tests). Queued reports and scripted outcomes are not carried.
    static void keepAccountForNextEngine();
};

} // namespace Keldo::Engine
