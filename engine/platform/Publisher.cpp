/*
 * Simulates a store, adverts, login, review prompts and attribution inside the process. A request
 * notes itself with record(), takes any scripted result at once, and hands its answer to later();
 * deliver() runs that answer from the Input phase when its time on the simulated clock has come.
 * All of it shares one State, which state() starts afresh for a new engine, while the account file
 * path, the payment prompt and the dialog switch live outside it and outlast engines. Payments end
 * in finishPayment(), which saves the account before telling the game; consumes are saved at the
 * end of a frame.
 */
#include "engine/platform/Publisher.h"

#include <algorithm>
#include <array>
#include <deque>
#include <fstream>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/DesignSize.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Engine.h"
#include "engine/store/KeyValueDatabase.h"
#include "engine/store/PreferenceStore.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fcntl.h>
#include <unistd.h>

namespace Keldo::Engine {

namespace {

// An answer waiting for its time. due is a moment on State::clock, not a delay; order is the
// queueing number.
struct Queued {
    double due = 0;
    uint64_t order = 0;
    std::function<void()> run;
};

// What one kind of advert is doing. loading and loaded together keep loadAd from asking twice, and
// a show uses up loaded. The scripted queues are taken from the front, one entry per load or show,
// and an empty queue means success.
struct AdSlot {
    bool loading = false;
    bool loaded = false;
    std::function<void(AdReport, const std::string&)> listener;
    std::deque<bool> scriptedLoads;
    std::deque<AdShowOutcome> scriptedShows;
    // Set by registerAdListener: the slot then loads by itself, again after a failed load and
    // again after a show closes.
    bool selfLoading = false;
};

// The window's confirmation dialog: a modal panel drawn over the frame, answered by a click on
// one of its buttons (Escape cancels). While it is open the game below gets no pointer input.
struct PaymentDialog {
    StoreProduct product;
    std::function<void(int64_t)> onSuccess;
    std::function<void(const PublisherFailure&)> onFailure;
};

// Everything that belongs to one engine's run. It is replaced as a whole when the engine changes
// or on reset, so a new field needs no clearing code, but one that must survive has to be carried
// over by hand. System ids use 0 for "not installed".
struct State {
    uint64_t engineSerial = 0;
    int inputSystem = 0;
    int renderSystem = 0;
    // Seconds of simulated time, moved only by deliver(), so delays stand still while no frames
    // run.
    double clock = 0;
    uint64_t nextOrder = 0;
    std::vector<Queued> queue;

    std::vector<StoreProduct> catalogue;
    PurchaseListener* listener = nullptr;
    std::vector<UnconsumedPurchase> unconsumed;
    std::vector<OwnedOneTimeItem> owned;
    std::vector<SubscriptionItem> subscriptions;
    int64_t nextOrderId = 1000;
    std::deque<PaymentOutcome> scriptedPayments;
    std::deque<bool> scriptedRestores;
    std::deque<double> scriptedPaymentDelays;
    std::deque<bool> scriptedLogins;
    std::deque<bool> scriptedReviewRequests;
    std::deque<bool> scriptedReviewLaunches;
    int64_t nextReviewId = 1;
    int reviewPrompts = 0;

    std::array<AdSlot, 4> ads;
    bool bannerShown = false;
    std::optional<AdKind> showing;
    double showEnds = 0;

    std::optional<PaymentDialog> dialog;
    std::array<int, 2> dialogSystems{0, 0};

    // Empty until the player has been asked; the checks below treat empty like a refusal.
    std::optional<bool> consent;
    bool attributionStarted = false;
    bool personalisedAds = false;
    std::vector<std::string> calls;

    // Consumed in this session, not yet written to the account file.
    std::vector<UnconsumedPurchase> consumedUnwritten;
};

// The bare state, with no check for a new engine. Delivered call-backs and systems use it because
// they run only after state() has set things up; public calls go through state().
State& raw() {
    static State* const state = new State(); // reached from call-backs run during shutdown
    return *state;
}

void deliver(float dt);

// The part of State that can move to the next engine: the catalogue and what the player owns,
// without scripts, adverts or queued answers.
struct Account {
    std::vector<StoreProduct> catalogue;
    std::vector<UnconsumedPurchase> unconsumed;
    std::vector<OwnedOneTimeItem> owned;
    std::vector<SubscriptionItem> subscriptions;
    int64_t nextOrderId = 1000;
};

// Filled by keepAccountForNextEngine and emptied by the first state() call of the next engine, or
// by reset().
std::optional<Account>& carriedAccount() {
    static std::optional<Account> account;
    return account;
}

// Where the account is kept between sessions. An empty path means it lives in memory only, and
// both writers then do nothing.
std::string& accountFile() {
    static std::string path;
    return path;
}

// Earlier builds numbered every session's orders from 1000; a new account starts far from them.
int64_t freshOrderId() {
    using namespace std::chrono;
    // The factor leaves 1000 numbers for each second: an account begun at second 1700000000 starts
    // at 1700000000000, and one begun a second later starts 1000 higher.
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count() * 1000;
}

// Appends to the lists in `s`, so they must be empty on entry; keepAccountIn clears them first and
// state() passes a new State. The catalogue is not part of the file and is left alone.
void loadAccount(State& s) {
    const std::string& path = accountFile();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        s.nextOrderId = freshOrderId();
        return;
    }
    std::ifstream in(path);
    // With exceptions switched off, broken JSON gives a discarded value, which is not an object
    // and so falls into the refusal below.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    auto refuse = [&](const std::string& why) {
        Log::error("Publisher: the store account " + path + " cannot be read (" + why +
                   "); it is kept as it is and this session's store starts empty");
        s.nextOrderId = freshOrderId();
    };
    if (!json.is_object() || !json.contains("nextOrderId") || !json["nextOrderId"].is_number_integer())
        return refuse("not an account");
    try {
        // at() and get() throw on a missing field or a wrong type, which the catch turns into a
        // refusal. A list that is absent altogether counts as empty.
        s.nextOrderId = json["nextOrderId"].get<int64_t>();
        for (const nlohmann::json& p : json.value("unconsumed", nlohmann::json::array()))
            s.unconsumed.push_back({p.at("productId").get<std::string>(), p.at("orderId").get<int64_t>()});
        for (const nlohmann::json& p : json.value("owned", nlohmann::json::array()))
            s.owned.push_back({p.get<std::string>()});
        for (const nlohmann::json& p : json.value("subscriptions", nlohmann::json::array()))
            s.subscriptions.push_back({p.at("productId").get<std::string>(), p.at("subscribed").get<bool>()});
    } catch (const std::exception& e) {
        // Entries read before the bad one are dropped too, so a session has the whole account or
        // none of it.
        s.unconsumed.clear();
        s.owned.clear();
        s.subscriptions.clear();
        return refuse(e.what());
    }
}

// Written whole to a new file, synced, then moved over the old one: a stop leaves one or the other.
void writeAccount(const State& s) {
    const std::string& path = accountFile();
    if (path.empty()) return;
    nlohmann::json json = nlohmann::json::object();
    // Saved with the purchases so that the next session goes on numbering where this one stopped
    // and does not hand out an order id twice.
    json["nextOrderId"] = s.nextOrderId;
    nlohmann::json unconsumed = nlohmann::json::array();
    // A consume that is not yet settled is still written as unconsumed. If order 7 is consumed and
    // another payment is saved in the same frame, the file keeps 7 until writeConsumes drops it,
    // so a stop in between gives the purchase back instead of losing it.
    for (const auto* list : {&s.unconsumed, &s.consumedUnwritten})
        for (const UnconsumedPurchase& p : *list) unconsumed.push_back({{"productId", p.productId}, {"orderId", p.orderId}});
    json["unconsumed"] = unconsumed;
    nlohmann::json owned = nlohmann::json::array();
    for (const OwnedOneTimeItem& item : s.owned) owned.push_back(item.productId);
    json["owned"] = owned;
    nlohmann::json subscriptions = nlohmann::json::array();
    for (const SubscriptionItem& item : s.subscriptions)
        subscriptions.push_back({{"productId", item.productId}, {"subscribed", item.subscribed}});
    json["subscriptions"] = subscriptions;
    const std::string text = json.dump(1);
    const std::string temporary = path + ".new";
    // O_TRUNC clears what an interrupted write may have left under this name, and O_NOFOLLOW makes
    // the open fail if the name is a symbolic link.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    // A short write counts as a failure. The sync has to come before the rename, or a crash could
    // leave the new name pointing at data that never reached the disk.
    bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    // Reached only with complete, synced text; after any failure above, the old account file stays
    // in place.
    written = written && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!written) {
        Log::error("Publisher: the store account " + path + " cannot be written; this session's payments are not kept");
        return;
    }
    KeyValueDatabase::afterCommit();
}

// Consumes reach the account only after the stores have committed the grants made before them.
void writeConsumes() {
    State& s = raw();
    if (s.consumedUnwritten.empty() || accountFile().empty()) return;
    // On failure the consumes stay in the list, and the next frame end tries again.
    if (!commitPendingStores()) return;
    // Cleared before writing because writeAccount still lists whatever is in here as unconsumed.
    s.consumedUnwritten.clear();
    writeAccount(s);
}

// The state of the current engine, with the delivering system installed on first use.
State& state() {
    State& s = raw();
    // Without an engine the last state stays readable, but nothing is installed to deliver
    // answers.
    if (!Engine::exists()) return s;
    Engine& engine = Engine::instance();
    // The serial tells a new engine from the one this state was made for. The branch runs once per
    // engine, which is what keeps deliver and writeConsumes from being installed twice.
    if (s.engineSerial != Engine::serial()) {
        s = State();
        // An account handed over in memory wins over the file, which is then not read for this
        // engine.
        if (std::optional<Account>& carried = carriedAccount()) {
            s.catalogue = std::move(carried->catalogue);
            s.unconsumed = std::move(carried->unconsumed);
            s.owned = std::move(carried->owned);
            s.subscriptions = std::move(carried->subscriptions);
            s.nextOrderId = carried->nextOrderId;
            carried.reset();
        } else if (!accountFile().empty()) {
            loadAccount(s);
        }
        s.engineSerial = Engine::serial();
        s.inputSystem = engine.addSystem(Engine::Phase::Input, Engine::Order::PlatformCallbacks, deliver);
        engine.addFrameEndListener(writeConsumes);
    }
    return s;
}

// Queues `run` for the first deliver() at which the clock has reached now plus `delay`. A delay of
// 0 still does not run it here, so callers get their answer only after the requesting call has
// returned.
void later(double delay, std::function<void()> run) {
    State& s = state();
    if (!Engine::exists()) {
        Log::warning("Publisher: no engine is running; a platform call-back was dropped");
        return;
    }
    s.queue.push_back({s.clock + delay, s.nextOrder++, std::move(run)});
}

void deliver(float dt) {
    State& s = raw();
    s.clock += dt;
    // Only what was queued before this frame; anything queued by a call-back waits for the next.
    const uint64_t limit = s.nextOrder;
    // Due entries are moved out before any of them runs, because a call-back may queue more and so
    // reallocate the queue.
    std::vector<Queued> ready;
    for (auto it = s.queue.begin(); it != s.queue.end();) {
        if (it->order < limit && it->due <= s.clock) {
            ready.push_back(std::move(*it));
            it = s.queue.erase(it);
        } else {
            ++it;
        }
    }
    // Runs by due time, and the stable sort keeps queueing order among equals. With the clock at
    // 1.2, entries queued as due 1.0, 0.5 and 1.0 run second, first, third.
    std::stable_sort(ready.begin(), ready.end(), [](const Queued& a, const Queued& b) { return a.due < b.due; });
    for (Queued& q : ready) q.run();
}

// Logs a request and adds it to the list returned by Publisher::calls(). The log line comes first
// because the text is moved away after it.
void record(std::string line) {
    Log::info("Publisher: " + line);
    state().calls.push_back(std::move(line));
}

// Returns a pointer into the catalogue, or null for an unknown id. It is good only until the
// catalogue is replaced, so don't hold it across a call-back into the game.
const StoreProduct* findProduct(const std::string& productId) {
    for (const StoreProduct& p : state().catalogue)
        if (p.productId == productId) return &p;
    return nullptr;
}

// The kind's number is the index, so its value must stay below the four slots of State::ads.
AdSlot& slot(AdKind kind) { return state().ads[static_cast<size_t>(kind)]; }

void report(AdKind kind, AdReport what, const std::string& error = {}) {
    if (const auto& listener = slot(kind).listener) listener(what, error);
}

void drawPlaceholder(float) {
    State& s = raw();
    if (!s.showing) return;
    DrawList& list = Engine::instance().drawList();
    list.fillRect({0, 0, kDesignWidth, kDesignHeight}, {0.05f, 0.05f, 0.08f, 1.f});
    // Rounds up to whole seconds so the count does not show 0 too early: 2.3 s left gives 3.299
    // and shows 3, while exactly 2 s gives 2.999 and shows 2.
    const int left = std::max(0, static_cast<int>(s.showEnds - s.clock + 0.999));
    list.text({0, kDesignHeight * 0.5f, kDesignWidth, 120}, std::string(adKindName(*s.showing)) + " advert",
              {1, 1, 1, 1}, 64);
    list.text({0, kDesignHeight * 0.5f - 140, kDesignWidth, 100}, std::to_string(left) + " s", {0.8f, 0.8f, 0.8f, 1},
              48);
}

// Ends the showing and removes its drawing system. With nothing showing the id is 0 and no system
// is removed, so reset() can call it at any time.
void endShow() {
    State& s = raw();
    s.showing.reset();
    if (s.renderSystem && Engine::exists()) Engine::instance().removeSystem(s.renderSystem);
    s.renderSystem = 0;
}

Publisher::PaymentPrompt& paymentPrompt() {
    static Publisher::PaymentPrompt prompt;
    return prompt;
}

// Takes the next scripted answer, or `fallback` when none is left. Requests call it when they are
// made, not when they are answered, so scripts are matched to requests in call order whatever
// their delays.
template <typename T> T takeScripted(std::deque<T>& script, T fallback) {
    if (script.empty()) return fallback;
    T next = script.front();
    script.pop_front();
    return next;
}

// Hands the listener the full list for one kind, not only what was just bought. Without a listener
// nothing is told.
void reportOwnership(State& s, ProductKind kind) {
    PurchaseListener* listener = s.listener;
    if (!listener) return;
    switch (kind) {
    case ProductKind::Consumable: listener->getPurchaseItems(s.unconsumed); break;
    case ProductKind::OneTime: listener->getOneTimeItems(s.owned); break;
    case ProductKind::Subscription: listener->getSubscriptionItems(s.subscriptions); break;
    }
}

// Throws with the place spelled out, leaving out empty parts: path shop.json, record "record 2
// (gems)" and field kind give "shop.json, record 2 (gems), field kind: ...". Being noreturn, it
// lets the checks in loadCatalogue go on as if the tested value were good.
[[noreturn]] void catalogueError(const std::string& path, const std::string& record, const std::string& field,
                                 const std::string& problem) {
    std::string where = path;
    if (!record.empty()) where += ", " + record;
    if (!field.empty()) where += ", field " + field;
    throw std::runtime_error(where + ": " + problem);
}

} // namespace

std::string_view productKindName(ProductKind kind) {
    switch (kind) {
#define KELDO_PRODUCT_KIND_NAME(name, value) \
    case ProductKind::name: return #name;
        // The cases come from the same list that productKindFromName uses, so a kind added there
        // gets its name and its parsing together.
        KELDO_PRODUCT_KIND_LIST(KELDO_PRODUCT_KIND_NAME)
#undef KELDO_PRODUCT_KIND_NAME
    }
    return {};
}

// The match is exact, including case: "OneTime" is found and "onetime" gives nullopt.
std::optional<ProductKind> productKindFromName(std::string_view name) {
#define KELDO_PRODUCT_KIND_PARSE(member, value) \
    if (name == #member) return ProductKind::member;
    KELDO_PRODUCT_KIND_LIST(KELDO_PRODUCT_KIND_PARSE)
#undef KELDO_PRODUCT_KIND_PARSE
    return std::nullopt;
}

const char* adKindName(AdKind kind) {
    switch (kind) {
    case AdKind::Interstitial: return "Interstitial";
    case AdKind::Rewarded: return "Rewarded";
    case AdKind::AppOpen: return "AppOpen";
    case AdKind::Banner: return "Banner";
    }
    return "Unknown";
}

void Publisher::setCatalogue(std::vector<StoreProduct> products) { state().catalogue = std::move(products); }

// Checks the whole file into a local list and replaces the catalogue only at the end, so a bad
// record throws and leaves the old catalogue in use. Records are numbered from 0 in the messages.
void Publisher::loadCatalogue(const std::string& path) {
    std::ifstream in(path);
    if (!in) catalogueError(path, "", "", "cannot be opened");
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        catalogueError(path, "", "", std::string("not valid JSON: ") + e.what());
    }
    if (!json.is_array()) catalogueError(path, "", "", "expected a list of products");
    static const std::array<const char*, 4> fields{"productId", "kind", "priceCents", "formattedPrice"};
    std::vector<StoreProduct> products;
    for (size_t i = 0; i < json.size(); ++i) {
        const nlohmann::json& entry = json[i];
        std::string record = "record " + std::to_string(i);
        if (!entry.is_object()) catalogueError(path, record, "", "expected an object");
        // The id is added to the error text as early as possible, so later messages about this
        // record name the product too.
        if (entry.contains("productId") && entry["productId"].is_string())
            record += " (" + entry["productId"].get<std::string>() + ")";
        for (const char* field : fields)
            if (!entry.contains(field)) catalogueError(path, record, field, "missing");
        // Only title is optional. Any other extra key is an error, which catches a misspelt
        // "titel" that would otherwise be dropped in silence.
        for (const auto& item : entry.items()) {
            const std::string& key = item.key();
            if (key != "title" && std::find_if(fields.begin(), fields.end(), [&](const char* f) { return key == f; }) == fields.end())
                catalogueError(path, record, key, "unknown field");
        }
        StoreProduct p;
        if (!entry["productId"].is_string() || entry["productId"].get<std::string>().empty())
            catalogueError(path, record, "productId", "expected a non-empty text");
        p.productId = entry["productId"].get<std::string>();
        const auto kind = entry["kind"].is_string() ? productKindFromName(entry["kind"].get<std::string>()) : std::nullopt;
        if (!kind) catalogueError(path, record, "kind", "expected Consumable, OneTime or Subscription");
        p.kind = *kind;
        if (!entry["priceCents"].is_number_integer() || entry["priceCents"].get<int64_t>() < 0)
            catalogueError(path, record, "priceCents", "expected a whole number of cents, 0 or more");
        p.priceCents = entry["priceCents"].get<int64_t>();
        if (!entry["formattedPrice"].is_string()) catalogueError(path, record, "formattedPrice", "expected a text");
        p.formattedPrice = entry["formattedPrice"].get<std::string>();
        if (entry.contains("title")) {
            if (!entry["title"].is_string()) catalogueError(path, record, "title", "expected a text");
            p.title = entry["title"].get<std::string>();
        }
        // Ids have to be unique because findProduct stops at the first match.
        for (const StoreProduct& earlier : products)
            if (earlier.productId == p.productId) catalogueError(path, record, "productId", "used twice");
        products.push_back(std::move(p));
    }
    state().catalogue = std::move(products);
}

const std::vector<StoreProduct>& Publisher::catalogue() { return state().catalogue; }

void Publisher::autoLogin(std::function<void(int64_t)> onSuccess, std::function<void(const PublisherFailure&)> onFailure) {
    record("autoLogin");
    const bool succeeds = takeScripted(state().scriptedLogins, true);
    later(0, [succeeds, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
        if (!succeeds) {
            if (onFailure) onFailure({"login failed", false});
        } else if (onSuccess) {
            onSuccess(424242);
        }
    });
}

void Publisher::scriptNextLogin(bool succeeds) { state().scriptedLogins.push_back(succeeds); }

void Publisher::setPurchaseListener(PurchaseListener* listener) { state().listener = listener; }

PurchaseListener* Publisher::purchaseListener() { return state().listener; }

void Publisher::queryShopItems(std::function<void(const std::vector<StoreProduct>&)> onSuccess,
                               std::function<void(const PublisherFailure&)> onFailure) {
    record("queryShopItems");
    later(0, [onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
        // Read at delivery, so a catalogue set after the request but before the answer is the one
        // reported. An empty catalogue is a failure, not an empty list.
        const std::vector<StoreProduct>& products = raw().catalogue;
        if (products.empty()) {
            if (onFailure) onFailure({"no products", false});
        } else if (onSuccess) {
            onSuccess(products);
        }
    });
}

// An account without subscriptions answers with an empty list; the failure call-back is never
// called.
void Publisher::querySubscriptions(std::function<void(const std::vector<SubscriptionItem>&)> onSuccess,
                                   std::function<void(const PublisherFailure&)>) {
    record("querySubscriptions");
    later(0, [onSuccess = std::move(onSuccess)] {
        if (onSuccess) onSuccess(raw().subscriptions);
    });
}

// Copies the account as it is now; what is bought or consumed afterwards in this engine is not in
// the copy.
void Publisher::keepAccountForNextEngine() {
    const State& s = state();
    carriedAccount() = Account{s.catalogue, s.unconsumed, s.owned, s.subscriptions, s.nextOrderId};
}

void Publisher::queryUnconsumedPurchases(std::function<void(const std::vector<UnconsumedPurchase>&)> onSuccess,
                                         std::function<void(const PublisherFailure&)>) {
    record("queryUnconsumedPurchases");
    later(0, [onSuccess = std::move(onSuccess)] {
        // Passes a copy because the call-back may call consumePurchase, which erases from the very
        // list it would be walking.
        if (onSuccess) onSuccess(std::vector<UnconsumedPurchase>(raw().unconsumed));
    });
}

void Publisher::queryOwnedOneTimeItems(std::function<void(const std::vector<OwnedOneTimeItem>&)> onSuccess,
                                       std::function<void(const PublisherFailure&)>) {
    record("queryOwnedOneTimeItems");
    later(0, [onSuccess = std::move(onSuccess)] {
        if (onSuccess) onSuccess(raw().owned);
    });
}

void Publisher::setPaymentPrompt(PaymentPrompt prompt) { paymentPrompt() = std::move(prompt); }

namespace {

using PaymentSuccess = std::function<void(int64_t)>;
using PaymentFailure = std::function<void(const PublisherFailure&)>;

// The one end of every payment, whether scripted, answered in the dialog or by the prompt. An
// outcome of Succeed can still fail here, for an unknown product or a one-time item already owned.
// The order of the checks decides the message: cancelling the purchase of an owned item reports
// the cancel. Failures use up no order id.
void finishPayment(const std::string& productId, PaymentOutcome outcome, const PaymentSuccess& onSuccess,
                   const PaymentFailure& onFailure) {
    State& s = raw();
    auto fail = [&](std::string message, bool cancelled) {
        Log::info("Publisher: payment for " + productId + " ended: " + message);
        if (onFailure) onFailure({std::move(message), cancelled});
    };
    const StoreProduct* product = findProduct(productId);
    if (!product) return fail("unknown product", false);
    if (outcome == PaymentOutcome::Cancel) return fail("cancelled by the player", true);
    if (outcome == PaymentOutcome::Fail) return fail("payment declined", false);
    const bool alreadyOwned = std::any_of(s.owned.begin(), s.owned.end(),
                                          [&](const OwnedOneTimeItem& i) { return i.productId == productId; });
    if (product->kind == ProductKind::OneTime && alreadyOwned) return fail("already owned", false);

    const int64_t orderId = s.nextOrderId++;
    // Copied because `product` points into the catalogue, which onSuccess may replace before the
    // kind is used again below.
    const ProductKind kind = product->kind;
    switch (kind) {
    case ProductKind::Consumable: s.unconsumed.push_back({productId, orderId}); break;
    case ProductKind::OneTime: s.owned.push_back({productId}); break;
    case ProductKind::Subscription: {
        auto it = std::find_if(s.subscriptions.begin(), s.subscriptions.end(),
                               [&](const SubscriptionItem& i) { return i.productId == productId; });
        // Buying a subscription again switches the existing entry back on instead of adding a
        // second one.
        if (it == s.subscriptions.end()) s.subscriptions.push_back({productId, true});
        else it->subscribed = true;
        break;
    }
    }
    // Saved before the game hears of the payment. If the program stops before the game has granted
    // the goods, a consumable is still in the file as unconsumed and can be granted next time.
    writeAccount(s);
    Log::info("Publisher: paid " + productId + ", order " + std::to_string(orderId));
    // The payer's call-back comes before the listener, so a purchase it consumes straight away is
    // already gone from the list reported next.
    if (onSuccess) onSuccess(orderId);
    reportOwnership(s, kind);
}

std::optional<PaymentDialog>& openDialog() { return raw().dialog; }

bool& dialogEnabled() {
    static bool enabled = false;
    return enabled;
}

// Slot 0 is the input system and slot 1 the drawing system of the open dialog.
int& dialogSystems(size_t i) { return raw().dialogSystems[i]; }

struct DialogButton {
    const char* label;
    PaymentOutcome outcome;
    Rect rect;
    Color color;
};

constexpr float kDialogWidth = 900, kDialogHeight = 560;
constexpr float kDialogLeft = (kDesignWidth - kDialogWidth) * 0.5f;
constexpr float kDialogBottom = (kDesignHeight - kDialogHeight) * 0.5f;

// Three buttons of 260 with gaps of 20 and margins of 40 fill the panel: 40 + 3 * 260 + 2 * 20 +
// 40 = 900. Drawing and hit testing share these rectangles, so a change moves both.
const std::array<DialogButton, 3>& dialogButtons() {
    static const std::array<DialogButton, 3> buttons{{
        {"Pay", PaymentOutcome::Succeed, {kDialogLeft + 40, kDialogBottom + 40, 260, 130}, {0.25f, 0.62f, 0.3f, 1}},
        {"Decline", PaymentOutcome::Fail, {kDialogLeft + 320, kDialogBottom + 40, 260, 130}, {0.62f, 0.45f, 0.2f, 1}},
        {"Cancel", PaymentOutcome::Cancel, {kDialogLeft + 600, kDialogBottom + 40, 260, 130}, {0.4f, 0.4f, 0.45f, 1}},
    }};
    return buttons;
}

// Removes whatever the dialog installed and zeroes the ids, so a second call, or one with no
// dialog open, changes nothing.
void closeDialog() {
    openDialog().reset();
    for (size_t i = 0; i < 2; ++i) {
        if (dialogSystems(i) && Engine::exists()) Engine::instance().removeSystem(dialogSystems(i));
        dialogSystems(i) = 0;
    }
}

// Needs an open dialog. It is moved out first because closing destroys the stored one while
// finishPayment still uses its product id and call-backs. Closing before finishing lets a
// call-back start a payment that opens its own dialog.
void answerDialog(PaymentOutcome outcome) {
    PaymentDialog dialog = std::move(*openDialog());
    closeDialog();
    record(std::string("payment dialog answered ") +
           (outcome == PaymentOutcome::Succeed ? "Pay" : outcome == PaymentOutcome::Fail ? "Decline" : "Cancel"));
    finishPayment(dialog.product.productId, outcome, dialog.onSuccess, dialog.onFailure);
}

void dialogInput(float) {
    if (!openDialog()) return;
    std::optional<PaymentOutcome> answer;
    // Only a release answers, and the last answer in the frame wins: a release on Pay followed by
    // the back key cancels. A release outside the buttons leaves the dialog open.
    for (const InputEvent& e : Input::frameEvents()) {
        if (e.type == InputEvent::Type::BackKey) answer = PaymentOutcome::Cancel;
        if (e.type != InputEvent::Type::PointerUp) continue;
        for (const DialogButton& b : dialogButtons())
            if (b.rect.contains(e.position)) answer = b.outcome;
    }
    // Modal: nothing of this frame's pointer or back key reaches the game.
    std::vector<InputEvent> kept;
    for (const InputEvent& e : Input::frameEvents())
        if (e.type != InputEvent::Type::PointerDown && e.type != InputEvent::Type::PointerUp &&
            e.type != InputEvent::Type::PointerMove && e.type != InputEvent::Type::BackKey)
            kept.push_back(e);
    // The filtered events replace the frame's input before the answer is handled, so call-backs
    // run by the answer see the filtered input as well.
    Input::beginFrame(std::move(kept));
    if (answer) answerDialog(*answer);
}

void drawDialog(float) {
    if (!openDialog()) return;
    DrawList& list = Engine::instance().drawList();
    list.fillRect({0, 0, kDesignWidth, kDesignHeight}, {0, 0, 0, 0.6f});
    list.fillRect({kDialogLeft, kDialogBottom, kDialogWidth, kDialogHeight}, {0.93f, 0.93f, 0.95f, 1});
    // Rows are measured from the panel's bottom edge: buttons at 40 to 170, price at 220 to 300,
    // product at 300 to 380 and this heading at 430 to 520, out of 560.
    list.text({kDialogLeft, kDialogBottom + kDialogHeight - 130, kDialogWidth, 90}, "Simulated store", {0.1f, 0.1f, 0.15f, 1}, 56);
    const StoreProduct& p = openDialog()->product;
    list.text({kDialogLeft, kDialogBottom + kDialogHeight - 260, kDialogWidth, 80}, "Buy " + (p.title.empty() ? std::string("this item") : p.title),
              {0.15f, 0.15f, 0.2f, 1}, 40);
    list.text({kDialogLeft, kDialogBottom + kDialogHeight - 340, kDialogWidth, 80}, "for " + p.formattedPrice + "?",
              {0.15f, 0.15f, 0.2f, 1}, 44);
    for (const DialogButton& b : dialogButtons()) {
        list.fillRect(b.rect, b.color);
        list.text(b.rect, b.label, {1, 1, 1, 1}, 44);
    }
}

} // namespace

void Publisher::setPaymentDialog(bool enabled) { dialogEnabled() = enabled; }

bool Publisher::isPaymentDialogOpen() { return state().dialog.has_value(); }

// The outcome is chosen in a fixed order: a scripted one, then the dialog if enabled, then the
// prompt, and success if there is none of these. An unknown product skips dialog and prompt and is
// turned down by finishPayment.
void Publisher::startPayment(const std::string& productId, const std::string& gameOrderId,
                             std::function<void(int64_t)> onSuccess, std::function<void(const PublisherFailure&)> onFailure) {
    record("startPayment " + productId);
    State& caller = state();
    // Kept optional so that "nothing scripted" differs from a scripted success; only the former
    // lets the dialog or the prompt decide.
    std::optional<PaymentOutcome> scripted;
    if (!caller.scriptedPayments.empty()) scripted = takeScripted(caller.scriptedPayments, PaymentOutcome::Succeed);
    const double delay = takeScripted(caller.scriptedPaymentDelays, 0.0);
    later(delay, [productId, scripted, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
        const StoreProduct* product = findProduct(productId);
        if (!scripted && product && dialogEnabled() && Engine::exists()) {
            // One dialog at a time: a payment that comes due while another is being asked about is
            // declined at once.
            if (openDialog()) return finishPayment(productId, PaymentOutcome::Fail, onSuccess, onFailure);
            // Holds a copy of the product, so the panel's text stays good if the catalogue changes
            // while it is open.
            openDialog() = PaymentDialog{*product, onSuccess, onFailure};
            Engine& engine = Engine::instance();
            dialogSystems(0) = engine.addSystem(Engine::Phase::Input, Engine::Order::PlatformDialog, dialogInput);
            dialogSystems(1) = engine.addSystem(Engine::Phase::Render, Engine::Order::Overlay, drawDialog);
            return;
        }
        PaymentOutcome outcome = PaymentOutcome::Succeed;
        if (scripted) outcome = *scripted;
        else if (product && paymentPrompt()) outcome = paymentPrompt()(*product);
        finishPayment(productId, outcome, onSuccess, onFailure);
    });
}

// Takes the purchase out of the list at once, but the file follows only at a frame end, through
// consumedUnwritten. An unknown order id is noted and changes nothing.
void Publisher::consumePurchase(int64_t orderId) {
    record("consumePurchase " + std::to_string(orderId));
    State& s = state();
    for (auto it = s.unconsumed.begin(); it != s.unconsumed.end();) {
        if (it->orderId != orderId) {
            ++it;
            continue;
        }
        if (!accountFile().empty()) s.consumedUnwritten.push_back(*it);
        it = s.unconsumed.erase(it);
    }
}

// Without an engine only the path is stored, and the first state() of the next one loads it. With
// an engine running, what the player owns is replaced by the file's content. An empty path stops
// the saving and leaves the account in memory untouched.
void Publisher::keepAccountIn(const std::string& path) {
    accountFile() = path;
    if (path.empty() || !Engine::exists()) return;
    State& s = state();
    s.unconsumed.clear();
    s.owned.clear();
    s.subscriptions.clear();
    s.consumedUnwritten.clear();
    loadAccount(s);
}

// A success tells the listener the one-time items, then subscriptions, then unconsumed purchases,
// all before onComplete runs. A failure tells it nothing and only completes with false.
void Publisher::restorePurchases(std::function<void(bool)> onComplete) {
    record("restorePurchases");
    const bool succeeds = takeScripted(state().scriptedRestores, true);
    later(0, [succeeds, onComplete = std::move(onComplete)] {
        State& s = raw();
        if (succeeds) {
            reportOwnership(s, ProductKind::OneTime);
            reportOwnership(s, ProductKind::Subscription);
            reportOwnership(s, ProductKind::Consumable);
        } else {
            Log::info("Publisher: restore failed");
        }
        if (onComplete) onComplete(succeeds);
    });
}

void Publisher::requestReview(std::function<void(std::optional<ReviewInfo>)> onDone) {
    record("requestReview");
    const bool succeeds = takeScripted(state().scriptedReviewRequests, true);
    std::optional<ReviewInfo> info;
    // Ids are used up by successes only, and start at 1; launchReview can therefore record 0 for
    // "no info".
    if (succeeds) info = ReviewInfo{state().nextReviewId++};
    later(kReviewRequestSeconds, [info, onDone = std::move(onDone)] {
        if (onDone) onDone(info);
    });
}

void Publisher::launchReview(std::optional<ReviewInfo> info, std::function<void(bool)> onDone) {
    record("launchReview " + std::to_string(info ? info->id : 0));
    // The script is read first, so a scripted result is used up even when the missing info makes
    // the launch fail.
    const bool succeeds = takeScripted(state().scriptedReviewLaunches, true) && info.has_value();
    // Counted at launch, before the prompt's time has passed and onDone is called.
    if (succeeds) ++state().reviewPrompts;
    later(succeeds ? kReviewPromptSeconds : 0, [succeeds, onDone = std::move(onDone)] {
        if (onDone) onDone(succeeds);
    });
}

void Publisher::openStorePage(const std::string& address) { record("openStorePage " + address); }

int Publisher::reviewPromptsShown() { return state().reviewPrompts; }

void Publisher::scriptNextReviewRequest(bool succeeds) { state().scriptedReviewRequests.push_back(succeeds); }

void Publisher::scriptNextReviewLaunch(bool succeeds) { state().scriptedReviewLaunches.push_back(succeeds); }

void Publisher::setAdListener(AdKind kind, std::function<void(AdReport, const std::string&)> listener) {
    slot(kind).listener = std::move(listener);
}

// Does nothing, not even a record, while an advert of this kind is loading or waiting to be shown.
void Publisher::loadAd(AdKind kind) {
    AdSlot& ad = slot(kind);
    if (ad.loading || ad.loaded) return;
    record(std::string("loadAd ") + adKindName(kind));
    ad.loading = true;
    const bool succeeds = takeScripted(ad.scriptedLoads, true);
    later(kAdLoadSeconds, [kind, succeeds] {
        AdSlot& loaded = slot(kind);
        // Both flags are settled before the report, so a listener can ask isAdReady or call loadAd
        // again from inside it.
        loaded.loading = false;
        loaded.loaded = succeeds;
        if (succeeds) report(kind, AdReport::LoadSucceeded);
        else report(kind, AdReport::LoadFailed, "no fill");
        // If the listener has already started a new load by then, the retry finds loading or
        // loaded set and returns.
        if (!succeeds && slot(kind).selfLoading) later(Publisher::kAdRetrySeconds, [kind] { Publisher::loadAd(kind); });
    });
}

void Publisher::registerAdListener(AdKind kind, std::function<void(AdReport, const std::string&)> listener) {
    record(std::string("registerAdListener ") + adKindName(kind));
    AdSlot& ad = slot(kind);
    ad.listener = std::move(listener);
    // Banners do not load by themselves; showBanner decides their load when it is called.
    ad.selfLoading = kind != AdKind::Banner;
    if (ad.selfLoading) loadAd(kind);
}

bool Publisher::isAdReady(AdKind kind) { return slot(kind).loaded; }

bool Publisher::isAdShowing() { return state().showing.has_value(); }

void Publisher::showAd(AdKind kind) {
    record(std::string("showAd ") + adKindName(kind));
    State& s = state();
    AdSlot& ad = slot(kind);
    // Taken before the checks, so a scripted outcome is spent even when no advert is loaded or
    // another one is showing.
    const AdShowOutcome outcome = takeScripted(ad.scriptedShows, AdShowOutcome::Watched);
    if (!ad.loaded || s.showing || outcome == AdShowOutcome::ShowFailed) {
        const std::string error = !ad.loaded ? "no advert loaded" : s.showing ? "another advert is showing" : "show failed";
        later(0, [kind, error] { report(kind, AdReport::ShowFailed, error); });
        return;
    }
    // An advert can be shown once; the kind is not ready again until another load succeeds.
    ad.loaded = false;
    s.showing = kind;
    s.showEnds = s.clock + kAdShowSeconds;
    s.renderSystem = Engine::instance().addSystem(Engine::Phase::Render, Engine::Order::Overlay, drawPlaceholder);
    later(0, [kind] { report(kind, AdReport::ShowSucceeded); });
    const double shown = outcome == AdShowOutcome::Watched ? kAdShowSeconds : kAdShowSeconds * 0.5;
    // An advert not watched to the end closes at half time without a reward. The showing ends
    // before the reports, so a listener can show another advert from Closed, and Rewarded always
    // comes before Closed.
    later(shown, [kind, outcome] {
        endShow();
        if (outcome == AdShowOutcome::Watched && kind == AdKind::Rewarded) report(kind, AdReport::Rewarded);
        report(kind, AdReport::Closed);
        if (slot(kind).selfLoading) Publisher::loadAd(kind);
    });
}

// Shows an advert that is ready now. Otherwise it starts no load, and TimedOut is reported once
// timeoutSeconds have passed.
void Publisher::showAppOpenAd(float timeoutSeconds) {
    record("showAppOpenAd " + std::to_string(timeoutSeconds));
    if (slot(AdKind::AppOpen).loaded && !state().showing) {
        showAd(AdKind::AppOpen);
        return;
    }
    later(timeoutSeconds, [] { report(AdKind::AppOpen, AdReport::TimedOut); });
}

// Takes its result from the banner slot's scripted loads but leaves loading and loaded alone, so
// isAdReady says nothing about a banner shown this way.
void Publisher::showBanner() {
    record("showBanner bottom");
    const bool succeeds = takeScripted(slot(AdKind::Banner).scriptedLoads, true);
    later(0, [succeeds] {
        if (!succeeds) return report(AdKind::Banner, AdReport::LoadFailed, "no fill");
        raw().bannerShown = true;
        report(AdKind::Banner, AdReport::LoadSucceeded);
        report(AdKind::Banner, AdReport::ShowSucceeded);
    });
}

void Publisher::hideBanner() {
    record("hideBanner");
    state().bannerShown = false;
}

bool Publisher::isBannerShown() { return state().bannerShown; }

void Publisher::setConsent(bool granted) {
    state().consent = granted;
    record(std::string("consent ") + (granted ? "granted" : "refused"));
}

std::optional<bool> Publisher::consent() { return state().consent; }

void Publisher::startAttribution() {
    State& s = state();
    // An empty consent is not equal to true, so a player who was never asked counts as having
    // refused.
    if (s.consent != true) return record("attribution refused: no consent");
    s.attributionStarted = true;
    record("attribution started");
}

bool Publisher::isAttributionStarted() { return state().attributionStarted; }

void Publisher::setPersonalisedAds(bool personalised) {
    State& s = state();
    // Turning personalised adverts on needs consent; turning them off always works.
    s.personalisedAds = personalised && s.consent == true;
    if (personalised && !s.personalisedAds) record("personalised adverts refused: no consent");
    record(s.personalisedAds ? "adverts personalised" : "adverts not personalised");
}

bool Publisher::arePersonalisedAds() { return state().personalisedAds; }

// Events sent before attribution has started are dropped, not held back for later.
void Publisher::trackAttribution(const std::string& eventName) {
    if (!state().attributionStarted) return record("attribution " + eventName + " dropped: not started");
    record("attribution " + eventName);
}

void Publisher::scriptNextPayment(PaymentOutcome outcome) { state().scriptedPayments.push_back(outcome); }

void Publisher::scriptNextPaymentDelay(double seconds) { state().scriptedPaymentDelays.push_back(seconds); }

void Publisher::scriptNextRestore(bool succeeds) { state().scriptedRestores.push_back(succeeds); }

void Publisher::scriptNextAdLoad(AdKind kind, bool succeeds) { slot(kind).scriptedLoads.push_back(succeeds); }

void Publisher::scriptNextAdShow(AdKind kind, AdShowOutcome outcome) { slot(kind).scriptedShows.push_back(outcome); }

const std::vector<UnconsumedPurchase>& Publisher::unconsumedPurchases() { return state().unconsumed; }

const std::vector<OwnedOneTimeItem>& Publisher::ownedOneTimeItems() { return state().owned; }

const std::vector<SubscriptionItem>& Publisher::subscriptions() { return state().subscriptions; }

const std::vector<std::string>& Publisher::calls() { return state().calls; }

// Clears everything but the installation in the running engine; answers still queued are dropped
// and never run. The carried account goes first, because state() would otherwise take it in on an
// engine not yet used.
void Publisher::reset() {
    carriedAccount().reset();
    State& s = state();
    // Both must run before the state is wiped: they need the system ids in it to remove the
    // drawing and input systems.
    endShow();
    closeDialog();
    const uint64_t serial = s.engineSerial;
    const int system = s.inputSystem;
    s = State();
    // With the serial kept, state() does not take this engine for a new one and install deliver
    // and writeConsumes a second time.
    s.engineSerial = serial;
    s.inputSystem = system;
}

} // namespace Keldo::Engine
