/*
 * Runs HTTP requests on one curl multi handle: Send adds a Transfer, and each Poll lets curl move
 * the transfers on, then reports those that have ended. A Transfer ends through End, when curl is
 * done with it, or through Fail, when it is refused or breaks off; both only fill in the response
 * and set hasEnded. Handlers run from Poll alone, so even a request refused within Send gets its
 * answer at the next poll.
 */
#include "host/system/CurlWeb.h"

#include <algorithm>

#include <curl/curl.h>

namespace zelkor {
namespace {

constexpr long kMostRedirects = 5;
constexpr int kFirstErrorStatus = 400;

bool BreaksHeaderLine(const std::pair<std::string, std::string>& header)
{
    // A line break in a name or value would end the header early and let the rest pass for a
    // header of its own.
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

} // namespace

class CurlWeb::Transfer {
public:
    Transfer(CURLM* multi, const WebRequest& request, Handler<const WebResponse&> whenDone)
        : multi(multi), whenDone(std::move(whenDone))
    {
        if (!IsHttpUrl(request.url))
            Fail("Not an HTTP address");
        else if (std::ranges::any_of(request.headers, BreaksHeaderLine))
            Fail("A header holds a line break");
        else
            Start(request);
    }

    Transfer(const Transfer&) = delete;

    ~Transfer()
    {
        // The handle leaves the multi handle before it is freed, and the header list goes last
        // because curl uses it without copying it. After a refused request both are still null,
        // which these calls tolerate.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    bool Is(const CURL* handle) const { return easy == handle; }
    bool HasEnded() const { return hasEnded; }
    void Report() const { whenDone(response); }

    void End(CURLcode result)
    {
        if (result != CURLE_OK)
            return Fail(result == CURLE_WRITE_ERROR ? "The response is too long" : curl_easy_strerror(result));

        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = int(status);
        // Unlike Fail, this keeps the status and the body, so a handler can still read what the
        // server said about a 404.
        if (status >= kFirstErrorStatus)
            response.error = fmt::format("HTTP {}", status);
        hasEnded = true;
    }

private:
    void Start(const WebRequest& request)
    {
        easy = curl_easy_init();
        if (!easy)
            return Fail("Cannot start a request");

        // Rounded up, since curl takes 0 for no limit: 0.4 ms becomes 1 ms rather than endless. A
        // negative time-out becomes zero, so none.
        const auto timeout = std::chrono::ceil<std::chrono::milliseconds>(std::max(request.timeout, TimeSpan::zero()));
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(timeout.count()));
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Or a time-out would hold the frame until a stuck name look-up returns.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        // curl keeps this address, which holds because list nodes never move, not even when
        // spliced.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);

        // curl sends a header without a value only when it is written as "Name;", and would drop
        // "Name:".
        for (const auto& [name, value] : request.headers)
            headers = curl_slist_append(headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

        if (request.method == WebRequest::Method::Post) {
            // The size must be set before the copy, or curl would measure the body up to its first
            // zero byte. The copy is needed because the request is gone once Send returns.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
        if (const CURLMcode result = curl_multi_add_handle(multi, easy); result != CURLM_OK)
            Fail(curl_multi_strerror(result));
    }

    /// An answer that broke off counts as none, so that nobody takes half a body for a whole one.
    void Fail(std::string error)
    {
        response = {.error = std::move(error)};
        hasEnded = true;
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* target)
    {
        auto& body = *static_cast<std::string*>(target);
        if (body.size() + count > kMostResponseBytes)
            return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    CURLM* multi;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    Handler<const WebResponse&> whenDone;
    WebResponse response;
    bool hasEnded = false;
};

CurlWeb::CurlWeb()
{
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK || !(multi = curl_multi_init()))
        throw Error("Cannot start the HTTP client");
}

CurlWeb::~CurlWeb()
{
    // Each transfer takes its handle off the multi handle, which must therefore still exist.
    // Requests still under way are dropped without an answer.
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

void CurlWeb::Send(WebRequest request, Handler<const WebResponse&> whenDone)
{
    transfers.emplace_back(multi, request, std::move(whenDone));
}

void CurlWeb::Poll()
{
    if (transfers.empty())
        return;

    int remaining = 0;
    curl_multi_perform(multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
        for (Transfer& transfer : transfers) {
            if (transfer.Is(message->easy_handle))
                transfer.End(message->data.result);
        }
    }

    // Taken out first: what a handler sends belongs to a later poll.
    std::list<Transfer> ended;
    for (auto next = transfers.begin(); next != transfers.end();) {
        // Stepped on before the splice, which moves the node into the other list and would carry
        // the loop along with it.
        if (const auto transfer = next++; transfer->HasEnded())
            ended.splice(ended.end(), transfers, transfer);
    }
    for (const Transfer& transfer : ended)
        Guarded([&] { transfer.Report(); });
}

} // namespace zelkor
