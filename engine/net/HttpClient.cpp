/*
 * Fetches http and https addresses in two ways. Get queues a request under a mutex, and a network
 * thread, started on first need, moves it into a libcurl multi handle. Finished responses go
 * through MainThreadQueue to Deliver, which decides there whether the callback still runs. Send
 * performs one transfer on the calling thread and returns its response. Both share Transfer, which
 * sets the options, gathers headers and body and turns the outcome into an HttpResponse. Shutdown
 * sets closed, wakes the thread and joins it; Get throws afterwards.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/net/HttpRequestState.h"
#include "engine/platform/MainThreadQueue.h"

namespace Engine {

namespace {

constexpr long kMaxRedirects = 5;
// Only an upper bound: new requests and shutdown wake the network thread at once.
constexpr int kIdlePollMs = 1000;
// Applied to redirects as well as to the first address, so a server cannot redirect a transfer to
// another scheme such as file.
constexpr const char* kAllowedProtocols = "http,https";

// libcurl's global setup has to come before the first handle. call_once keeps it to a single run
// however many clients are made.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() > prefix.size() &&
           std::ranges::equal(text.substr(0, prefix.size()), prefix, [](unsigned char a, unsigned char b) {
               return std::tolower(a) == std::tolower(b);
           });
}

bool IsWebAddress(std::string_view url) {
    return StartsWithIgnoringCase(url, "http://") || StartsWithIgnoringCase(url, "https://");
}

// A refusal is a response with an error text, not an exception, so callers handle it like a failed
// transfer.
HttpResponse Refused(std::string_view url) {
    HttpResponse response;
    response.error = "refused '" + std::string(url) + "': only http and https addresses are allowed";
    Log::Error("HTTP: " + response.error);
    return response;
}

// Throws for caller mistakes, before anything is queued or sent. Only capital letters pass, so
// "get" is rejected, and so is a method holding a space or line break that would alter the request
// line.
void CheckArguments(std::string_view method, int timeoutMs) {
    if (timeoutMs < 0) {
        throw std::logic_error("HttpClient: a timeout cannot be negative");
    }
    if (method.empty() || !std::ranges::all_of(method, [](char c) { return c >= 'A' && c <= 'Z'; })) {
        throw std::logic_error("HttpClient: '" + std::string(method) + "' is not an HTTP method");
    }
}

// Returns a view into the given text, valid only as long as that text's buffer is.
std::string_view Trimmed(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && space(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// One easy handle with its settings and what it has collected so far.
class Transfer {
public:
    // Send passes no request, so Request() is null there; only the network thread's code may
    // dereference it.
    explicit Transfer(std::size_t maxBodyBytes, std::shared_ptr<HttpRequestState> request = nullptr)
        : _easy(curl_easy_init()), _maxBodyBytes(maxBodyBytes), _request(std::move(request)) {
        if (_easy == nullptr) {
            throw std::runtime_error("HttpClient: libcurl could not make a transfer");
        }
    }
    ~Transfer() { curl_easy_cleanup(_easy); }
    // libcurl keeps pointers to this object and to _errorText, so a Transfer must stay at one
    // address. That is why the active list holds unique_ptrs.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* Easy() const { return _easy; }
    const std::shared_ptr<HttpRequestState>& Request() const { return _request; }

    void Configure(std::string_view method, const std::string& url, int timeoutMs) {
        // libcurl copies string options, so the url and method strings may be temporaries.
        curl_easy_setopt(_easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
        curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Timeouts by signal would hit whichever thread the signal lands on.
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs));
        // A timeout of 0 puts no limit on the whole transfer, but leaves libcurl's default limit
        // on connecting in place.
        if (timeoutMs > 0) {
            curl_easy_setopt(_easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeoutMs));
        }
        // A declared length over the limit stops the transfer before the body arrives.
        curl_easy_setopt(_easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_maxBodyBytes));
        curl_easy_setopt(_easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(_easy, CURLOPT_USERAGENT, "Tilefleet/" TILEFLEET_VERSION);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(_easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(_easy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _errorText);
        curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
        if (method == "GET") {
            curl_easy_setopt(_easy, CURLOPT_HTTPGET, 1L);
        } else if (method == "HEAD") {
            // With HEAD as a mere custom verb, libcurl would wait for the body that the headers
            // announce. NOBODY tells it none will come.
            curl_easy_setopt(_easy, CURLOPT_NOBODY, 1L);
        } else {
            // Replaces only the verb; no request body is set up.
            curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, std::string(method).c_str());
        }
    }

    // Call once, as the response is moved out. The size check comes first because an abort by
    // OnBody arrives as a generic write error. A status outside 200 to 299 keeps its body and uses
    // the status line as the error, for example "HTTP/1.1 404 Not Found".
    HttpResponse Finish(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        if (_tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            _response.body.clear();
            _response.error =
                "the response body is larger than the limit of " + std::to_string(_maxBodyBytes) + " bytes";
        } else if (code != CURLE_OK) {
            _response.body.clear();
            _response.error = curl_easy_strerror(code);
            if (_errorText[0] != '\0') {
                _response.error += std::string(": ") + _errorText;
            }
        } else if (status < 200 || status >= 300) {
            _response.error = _statusLine.empty() ? "HTTP " + std::to_string(status) : _statusLine;
        } else {
            _response.ok = true;
        }
        return std::move(_response);
    }

private:
    // Catches bodies that declare no length. The check precedes the append, so the limit is never
    // passed: with a limit of 10 and 8 bytes held, 2 more fit, while 4 more make 12 and abort.
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        const std::size_t length = size * count;
        if (transfer._response.body.size() + length > transfer._maxBodyBytes) {
            transfer._tooLarge = true;
            return 0;  // anything but `length` aborts the transfer
        }
        transfer._response.body.append(data, length);
        return length;
    }

    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        const std::size_t length = size * count;
        const std::string_view line = Trimmed(std::string_view(data, length));
        if (line.starts_with("HTTP/")) {
            // Each response of a redirect chain starts over: only the last one's headers count.
            transfer._statusLine = line;
            transfer._response.headers.clear();
        } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            transfer._response.headers.push_back(
                {std::string(Trimmed(line.substr(0, colon))), std::string(Trimmed(line.substr(colon + 1)))});
        }
        return length;
    }

    CURL* _easy;
    std::size_t _maxBodyBytes;
    std::shared_ptr<HttpRequestState> _request;
    HttpResponse _response;
    std::string _statusLine;
    char _errorText[CURL_ERROR_SIZE] = {};
    bool _tooLarge = false;
};

}  // namespace

// What the client shares with its network thread and with the deliveries it posts, which may
// outlive the client itself.
struct HttpClient::Network {
    explicit Network(std::size_t maxBody) : maxBodyBytes(maxBody), multi(curl_multi_init()) {
        if (multi == nullptr) {
            throw std::runtime_error("HttpClient: libcurl could not start");
        }
    }
    ~Network() { curl_multi_cleanup(multi); }
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    static void Run(const std::shared_ptr<Network>& self) { self->Loop(self); }

    // The posted job holds the network and the request by shared_ptr, so both live until it has
    // run, even if the client and the Transfer are gone.
    void Post(const std::shared_ptr<Network>& self, std::shared_ptr<HttpRequestState> request,
              HttpResponse response) {
        MainThreadQueue::Post([self, request = std::move(request), response = std::move(response)] {
            self->Deliver(*request, response);
        });
    }

    // Main thread.
    void Deliver(HttpRequestState& request, const HttpResponse& response) {
        // Judged at delivery, not when the transfer ended, so a cancel, a Shutdown or the owner's
        // end while the job was queued still suppresses the callback.
        const bool wanted = !closed && !request.cancelled && (!request.hasOwner || request.owner);
        request.settled = true;
        // Moved out even when unwanted, so whatever the callback captured is released when this
        // call returns. The request already counts as settled while the callback runs.
        const Callback callback = std::move(request.callback);
        request.callback = nullptr;
        if (wanted && callback) {
            callback(response);
        }
    }

    std::size_t maxBodyBytes;
    CURLM* multi;
    // Guards incoming only. closed is atomic, and curl_multi_wakeup is the one multi call libcurl
    // allows from another thread during a poll.
    std::mutex mutex;
    std::vector<std::shared_ptr<HttpRequestState>> incoming;
    std::atomic<bool> closed = false;

private:
    // New requests are taken and cancelled ones dropped before the transfers advance, and results
    // are collected before the wait so that they are not held up by it.
    void Loop(const std::shared_ptr<Network>& self) {
        std::vector<std::unique_ptr<Transfer>> active;
        while (!closed) {
            TakeIncoming(active);
            DropCancelled(active);
            int running = 0;
            curl_multi_perform(multi, &running);
            CollectFinished(self, active);
            // A wakeup sent before this call is not lost: it makes the poll return at once.
            curl_multi_poll(multi, nullptr, 0, kIdlePollMs, nullptr);
        }
        // On closing, unfinished requests are settled without a callback. Handles leave the multi
        // handle before the Transfers clean them up, the order libcurl requires.
        for (const auto& transfer : active) {
            transfer->Request()->settled = true;
            curl_multi_remove_handle(multi, transfer->Easy());
        }
        std::lock_guard lock(mutex);
        for (const auto& request : incoming) {
            request->settled = true;
        }
    }

    // Swapping the list out keeps the lock short; Get never waits while transfers are being set
    // up.
    void TakeIncoming(std::vector<std::unique_ptr<Transfer>>& active) {
        std::vector<std::shared_ptr<HttpRequestState>> taken;
        {
            std::lock_guard lock(mutex);
            taken.swap(incoming);
        }
        for (auto& request : taken) {
            auto transfer = std::make_unique<Transfer>(maxBodyBytes, request);
            transfer->Configure("GET", request->url, request->timeoutMs);
            curl_multi_add_handle(multi, transfer->Easy());
            active.push_back(std::move(transfer));
        }
    }

    // Nothing is posted for a cancelled request, so its callback does not run.
    void DropCancelled(std::vector<std::unique_ptr<Transfer>>& active) {
        std::erase_if(active, [this](const std::unique_ptr<Transfer>& transfer) {
            if (!transfer->Request()->cancelled) {
                return false;
            }
            transfer->Request()->settled = true;
            curl_multi_remove_handle(multi, transfer->Easy());
            return true;
        });
    }

    void CollectFinished(const std::shared_ptr<Network>& self,
                         std::vector<std::unique_ptr<Transfer>>& active) {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            // The message dies with the handle's removal: read it first.
            CURL* const easy = message->easy_handle;
            const CURLcode code = message->data.result;
            const auto it = std::ranges::find_if(active, [easy](const auto& t) { return t->Easy() == easy; });
            curl_multi_remove_handle(multi, easy);
            if (it == active.end()) {
                continue;
            }
            // Request and response must be taken before the erase destroys the Transfer.
            Post(self, (*it)->Request(), (*it)->Finish(code));
            active.erase(it);
        }
    }
};

// The global setup must precede Network, whose constructor already calls libcurl. No thread starts
// here.
HttpClient::HttpClient(std::size_t maxBodyBytes) : _maxBodyBytes(maxBodyBytes) {
    InitCurlOnce();
    _network = std::make_shared<Network>(maxBodyBytes);
}

HttpClient::~HttpClient() {
    Shutdown();
}

HttpRequestHandle HttpClient::Get(std::string url, int timeoutMs, Callback callback, Ref<Object> owner) {
    CheckArguments("GET", timeoutMs);
    if (_network->closed) {
        throw std::logic_error("HttpClient: a request after Shutdown");
    }
    auto request = std::make_shared<HttpRequestState>();
    request->timeoutMs = timeoutMs;
    request->callback = std::move(callback);
    // Separates "no owner was given" from "the owner is gone": only in the second case does
    // Deliver drop the callback.
    request->hasOwner = owner.Id() != ObjectId{};
    request->owner = owner;
    if (!IsWebAddress(url)) {
        // Takes the same queue as a finished transfer, so a refusal also reaches the callback
        // through Deliver and respects cancelling and ownership.
        _network->Post(_network, request, Refused(url));
        return HttpRequestHandle(request);
    }
    request->url = std::move(url);
    {
        std::lock_guard lock(_network->mutex);
        _network->incoming.push_back(request);
    }
    // _thread has no lock, so calls to Get and Shutdown must not overlap.
    if (!_thread.joinable()) {
        _thread = std::thread(&Network::Run, _network);
    }
    curl_multi_wakeup(_network->multi);
    return HttpRequestHandle(request);
}

// Blocks until the transfer ends. It uses neither the network thread nor the closed flag, so it
// also works after Shutdown.
HttpResponse HttpClient::Send(std::string_view method, std::string_view url, int timeoutMs) {
    CheckArguments(method, timeoutMs);
    if (!IsWebAddress(url)) {
        return Refused(url);
    }
    Transfer transfer(_maxBodyBytes);
    transfer.Configure(method, std::string(url), timeoutMs);
    return transfer.Finish(curl_easy_perform(transfer.Easy()));
}

// closed is set before the wakeup, so the woken loop sees it and ends. A second call finds no
// thread to join, which lets the destructor follow an explicit Shutdown.
void HttpClient::Shutdown() {
    _network->closed = true;
    if (_thread.joinable()) {
        curl_multi_wakeup(_network->multi);
        _thread.join();
    }
}

}  // namespace Engine
