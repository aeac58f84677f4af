/*
 * Runs HTTP downloads on one network thread and reports them on the main thread. send puts a
 * shared transfer into the service's incoming queue; the worker takes it, drives it with curl,
 * fills in the response and puts it into the completed queue, from which an Input-phase system
 * calls the callback. The transfer is held by shared pointers on both sides, so a request can be
 * destroyed while the worker still uses it. Cancelling is a flag that the worker notices by
 * itself.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/EngineService.h"

namespace Keldo::Engine {

namespace Detail {
// Fields without an atomic belong to one thread at a time. Passing through the locked queues is
// what hands them over, so the main thread must not touch the response or the body file between
// send and delivery.
struct HttpTransfer {
    std::string url;
    HttpOptions options;
    std::atomic<bool> cancelled{false};
    std::atomic<uint64_t> received{0};
    std::atomic<uint64_t> total{0};
    // Written by the network thread until it hands the transfer back under the service's lock.
    HttpResponse response;
    // Main thread only.
    HttpRequest::Callback onDone;
    bool sent = false;
    bool done = false;
    // Set before send; then network thread only.
    int bodyFd = -1;
    uint64_t bodyBytes = 0;
    bool overLimit = false;
    int writeErrno = 0;
    CURL* easy = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};

    // Resetting to -1 makes a repeated call, such as the destructor's, do nothing.
    void closeBodyFile() {
        if (bodyFd >= 0) ::close(bodyFd);
        bodyFd = -1;
    }
    ~HttpTransfer() { closeBodyFile(); }
};
} // namespace Detail

namespace {

using Transfer = Detail::HttpTransfer;
using TransferPtr = std::shared_ptr<Transfer>;

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    // The check below subtracts from the limit instead of adding to the count, so it cannot
    // overflow. With maxBytes 100 and 90 bytes received, 10 more are accepted and 11 set
    // overLimit.
    const size_t n = size * count;
    // Returning less than n makes curl end the transfer with a write error.
    if (n > t->options.maxBytes - std::min(t->bodyBytes, t->options.maxBytes)) {
        t->overLimit = true;
        return 0;
    }
    t->bodyBytes += n;
    if (t->bodyFd < 0) {
        t->response.body.insert(t->response.body.end(), data, data + n);
        return n;
    }
    // write may take only part of the data, so it is repeated from where it stopped. An
    // interrupted call is tried again; a result of 0 is reported as EIO, since errno says nothing
    // then.
    for (size_t written = 0; written < n;) {
        ssize_t w = ::write(t->bodyFd, data + written, n - written);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            t->writeErrno = w < 0 ? errno : EIO;
            return 0;
        }
        written += size_t(w);
    }
    return n;
}

int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    t->total.store(uint64_t(std::max<curl_off_t>(total, 0)));
    t->received.store(uint64_t(std::max<curl_off_t>(now, 0)));
    // A nonzero result makes curl end the transfer, so an abort takes effect in the middle of a
    // download.
    return t->cancelled.load() ? 1 : 0;
}

// One network thread per engine, driving every request through one curl multi handle.
class HttpService {
public:
    HttpService() {
        // curl's global setup is per process, while a service is made anew for each engine.
        static std::once_flag globalInit;
        std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi_ = curl_multi_init();
        // Started last: run uses multi_ and the queues at once.
        worker_ = std::thread([this] { run(); });
    }

    ~HttpService() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            for (auto& t : incoming_) t->cancelled = true;
        }
        // Cuts the worker's wait short so that join returns soon. The multi handle is freed only
        // after the join, when the worker has removed its transfers from it. Requests still open
        // at this point get no callback.
        curl_multi_wakeup(multi_);
        worker_.join();
        curl_multi_cleanup(multi_);
    }

    void submit(TransferPtr t) {
        inFlight_.push_back(t);
        {
            std::lock_guard lock(mutex_);
            incoming_.push_back(std::move(t));
        }
        // Without the wakeup a new request could sit until the poll in run times out, up to a
        // second.
        curl_multi_wakeup(multi_);
    }

    void wake() { curl_multi_wakeup(multi_); }

    size_t pending() const {
        // An aborted transfer stays listed until the worker hands it back, so it is left out of
        // the count here.
        return size_t(std::count_if(inFlight_.begin(), inFlight_.end(), [](const TransferPtr& t) { return !t->cancelled; }));
    }

    void deliver() {
        std::vector<TransferPtr> finished;
        {
            std::lock_guard lock(mutex_);
            // Swapped out so that the callbacks run without the lock: a callback may send another
            // request, which takes the same mutex.
            finished.swap(completed_);
        }
        std::erase_if(inFlight_, [&finished](const TransferPtr& t) {
            return std::find(finished.begin(), finished.end(), t) != finished.end();
        });
        for (auto& t : finished) {
            // Looked at per transfer, not once for the batch, so a callback can still abort a
            // request that finished alongside its own.
            if (t->cancelled) continue;
            // Set before the callback, so that response can be read through the request inside it.
            t->done = true;
            // Moved to a local, so whatever the callback captured is released once it has run,
            // even if the request object lives on.
            auto callback = std::move(t->onDone);
            t->onDone = nullptr;
            if (!callback) continue;
            try {
                callback(t->response);
            } catch (const std::exception& e) {
                Log::error(str("the callback of the request for ", t->url, " threw: ", e.what()));
            }
        }
    }

private:
    void run() {
        std::vector<TransferPtr> active;
        while (true) {
            std::vector<TransferPtr> fresh;
            {
                std::lock_guard lock(mutex_);
                if (stopping_) break;
                fresh.swap(incoming_);
            }
            for (auto& t : fresh) begin(t, active);
            // Aborted transfers are ended here even when curl has no progress to report for them.
            for (auto it = active.begin(); it != active.end();) {
                if ((*it)->cancelled) {
                    finish(*it, CURLE_ABORTED_BY_CALLBACK);
                    it = active.erase(it);
                } else {
                    ++it;
                }
            }
            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                auto it = std::find_if(active.begin(), active.end(), [msg](const TransferPtr& t) { return t->easy == msg->easy_handle; });
                if (it == active.end()) continue;
                // The result is passed by value: finish removes the handle from the multi handle,
                // after which msg may no longer be read.
                finish(*it, msg->data.result);
                active.erase(it);
            }
            // Sleeps until there is network activity, a wakeup or one second has passed. A wakeup
            // sent before the poll begins is kept by curl, so a request queued just after the swap
            // above is not missed.
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        // On shutdown nothing is handed back, as the main thread is waiting in the join and will
        // not deliver again.
        for (auto& t : active) {
            t->cancelled = true;
            curl_multi_remove_handle(multi_, t->easy);
            curl_easy_cleanup(t->easy);
            t->easy = nullptr;
            t->closeBodyFile();
        }
    }

    void begin(const TransferPtr& t, std::vector<TransferPtr>& active) {
        CURL* e = curl_easy_init();
        // The transfer never becomes active, so it is handed back directly and the caller still
        // gets a callback, with ok left as it was.
        if (!e) {
            t->closeBodyFile();
            t->response.error = "the request could not be created";
            handBack(t);
            return;
        }
        t->easy = e;
        curl_easy_setopt(e, CURLOPT_URL, t->url.c_str());
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        // Only the web: a URL from data must not read local files or reach other services.
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        // Keeps curl from using signals for its timeouts, which does not go with threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        // Options are in seconds and curl wants whole milliseconds: 2.5 becomes 2500.
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(t->options.connectTimeout * 1000));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(t->options.timeout * 1000));
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        // Refuses early what announces itself too large; onBody counts what actually arrives.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(std::min<uint64_t>(t->options.maxBytes, INT64_MAX)));
        curl_easy_setopt(e, CURLOPT_USERAGENT, "Keldo");
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
        // curl holds plain pointers into the transfer, for this, the error text and the progress
        // call. The entry in active keeps it alive until finish has freed the handle.
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, onProgress);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
        if (curl_multi_add_handle(multi_, e) != CURLM_OK) {
            finish(t, CURLE_FAILED_INIT);
            return;
        }
        active.push_back(t);
    }

    void finish(const TransferPtr& t, CURLcode result) {
        HttpResponse& r = t->response;
        long status = 0;
        // Read before the cleanup below, which frees the handle that knows the status.
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        curl_multi_remove_handle(multi_, t->easy);
        curl_easy_cleanup(t->easy);
        t->easy = nullptr;
        // Closed before the hand-back, so the callback finds the file complete and no longer held
        // open here.
        t->closeBodyFile();
        // The two causes recorded by onBody come first, because curl itself reports both only as a
        // write error.
        if (t->overLimit || result == CURLE_FILESIZE_EXCEEDED) {
            r.ok = false;
            r.tooLarge = true;
            r.status = status;
            r.body.clear();
            r.error = str("the response is larger than the limit of ", t->options.maxBytes, " bytes");
        } else if (t->writeErrno != 0) {
            r.ok = false;
            r.status = status;
            r.error = str("the response cannot be written: ", std::strerror(t->writeErrno));
        } else if (result != CURLE_OK) {
            r.ok = false;
            // Zero marks a failure of the transfer itself, even if a status line had already
            // arrived.
            r.status = 0;
            r.error = t->errorText[0] ? std::string(t->errorText) : std::string(curl_easy_strerror(result));
        } else {
            r.status = status;
            // A 404 is a finished transfer with ok false, and its body is kept for the caller. A
            // 204 is ok.
            r.ok = status < 400;
            if (!r.ok) r.error = str("HTTP status ", status);
        }
        handBack(t);
    }

    void handBack(const TransferPtr& t) {
        std::lock_guard lock(mutex_);
        completed_.push_back(t);
    }

    CURLM* multi_ = nullptr;
    std::thread worker_;
    // Guards stopping_, incoming_ and completed_; inFlight_ needs no lock as only the main thread
    // uses it.
    std::mutex mutex_;
    bool stopping_ = false;
    std::vector<TransferPtr> inFlight_; // main thread: sent and not yet handed back
    std::vector<TransferPtr> incoming_;
    std::vector<TransferPtr> completed_;
};

EngineService<HttpService> gService;

// Does not make a service, so asking for the pending count or aborting never starts the network
// thread.
HttpService* currentService() { return Engine::exists() ? gService.current() : nullptr; }

HttpService& service() {
    KELDO_ASSERT(Engine::exists(), "HTTP requests need a running engine");
    // The system holds the only owning reference: destroying the engine stops and joins the thread.
    return gService.getOrMake(
        Engine::Phase::Input, Engine::Order::Http, [] { return std::make_shared<HttpService>(); },
        [](HttpService& s, float) { s.deliver(); });
}

const std::string& emptyUrl() {
    static const std::string empty;
    return empty;
}

} // namespace

HttpRequest::HttpRequest(std::string url, HttpOptions options) : transfer_(std::make_shared<Transfer>()) {
    KELDO_ASSERT(options.connectTimeout > 0 && options.timeout > 0, "HTTP timeouts must be above 0");
    KELDO_ASSERT(options.maxBytes > 0, "an HTTP size limit must be above 0");
    transfer_->url = std::move(url);
    transfer_->options = options;
}

// Destroying the request cancels it, so the owner must keep it until the callback has come.
HttpRequest::~HttpRequest() { abort(); }

// The moved-from request is left without a transfer, which is why the members below test for null.
HttpRequest::HttpRequest(HttpRequest&& o) noexcept : transfer_(std::move(o.transfer_)) {}

HttpRequest& HttpRequest::operator=(HttpRequest&& o) noexcept {
    if (this != &o) {
        // The request being replaced is cancelled first and its callback is never called.
        abort();
        transfer_ = std::move(o.transfer_);
    }
    return *this;
}

// Takes over the descriptor: it is closed when the transfer ends or is destroyed, and one given
// earlier is closed here. The body then goes to the file and response().body stays empty.
void HttpRequest::writeBodyTo(int fd) {
    KELDO_ASSERT(transfer_ && !transfer_->sent, "the body file is given before the request is sent");
    transfer_->closeBodyFile();
    transfer_->bodyFd = fd;
}

void HttpRequest::send(Callback onDone) {
    KELDO_ASSERT(transfer_ && !transfer_->sent, "a request is sent once");
    transfer_->sent = true;
    transfer_->onDone = std::move(onDone);
    service().submit(transfer_);
}

bool HttpRequest::sent() const { return transfer_ && transfer_->sent; }
bool HttpRequest::isDone() const { return transfer_ && transfer_->done; }

const HttpResponse& HttpRequest::response() const {
    KELDO_ASSERT(isDone(), "the response is read once the request is done");
    return transfer_->response;
}

const std::string& HttpRequest::url() const { return transfer_ ? transfer_->url : emptyUrl(); }

uint64_t HttpRequest::downloadedBytes() const { return transfer_ ? transfer_->received.load() : 0; }

// Reads 1 once done, even after a failure, and 0 while the size is unknown. With 50 of 200 bytes
// received it gives 0.25.
float HttpRequest::downloadProgress() const {
    if (!transfer_) return 0.f;
    if (transfer_->done) return 1.f;
    uint64_t total = transfer_->total.load();
    return total ? std::min(1.f, float(double(transfer_->received.load()) / double(total))) : 0.f;
}

// Does nothing once the request is done. Otherwise the callback is dropped at once and isDone
// stays false for good; the wakeup lets the worker close the connection without waiting out its
// poll.
void HttpRequest::abort() {
    if (!transfer_ || transfer_->done || transfer_->cancelled) return;
    transfer_->cancelled = true;
    transfer_->onDone = nullptr;
    if (HttpService* s = currentService()) s->wake();
}

// The callback cannot run before this returns, since delivery waits for an Input phase. The result
// must be kept: dropping it aborts the request.
HttpRequest Http::get(std::string url, HttpRequest::Callback onDone, HttpOptions options) {
    HttpRequest request(std::move(url), options);
    request.send(std::move(onDone));
    return request;
}

size_t Http::pending() {
    HttpService* s = currentService();
    return s ? s->pending() : 0;
}

} // namespace Keldo::Engine
