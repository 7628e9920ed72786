// Web requests through libcurl, opened on the first request.
#include "engine/net/web_request.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <dlfcn.h>

#include <cmath>
#include <type_traits>

namespace eng {

namespace {

// libcurl is opened on the first request rather than linked: linked, it and
// the two dozen libraries it brings (TLS, Kerberos, LDAP...) were loaded and
// set up at every start of the game, a fifth of the start-up, and most runs
// never make a request. None when the library is missing.
struct CurlApi {
    // decltype takes each type from curl's own header without calling the function, so calls
    // through the table are type-checked and nothing has to be linked.
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_strerror) multi_strerror = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
};

// The lambda runs once, on the first call, and its result is kept, null included: a missing
// library is not looked for again. The library is never unloaded, since the table points into it.
const CurlApi* Curl() {
    static const CurlApi* api = []() -> const CurlApi* {
        // RTLD_NOW makes unresolved symbols fail here, not in the middle of a request; RTLD_LOCAL
        // keeps curl's symbols from satisfying other libraries' lookups.
        void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!lib) return nullptr;
        static CurlApi a;
        bool ok = true;
        // Looks up one symbol and casts it to the field's own type. One missing symbol is enough
        // to make the whole table unusable.
        auto get = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
            ok = ok && fn;
        };
        get(a.global_init, "curl_global_init");
        get(a.easy_init, "curl_easy_init");
        get(a.easy_setopt, "curl_easy_setopt");
        get(a.easy_getinfo, "curl_easy_getinfo");
        get(a.easy_strerror, "curl_easy_strerror");
        get(a.easy_cleanup, "curl_easy_cleanup");
        get(a.multi_init, "curl_multi_init");
        get(a.multi_add_handle, "curl_multi_add_handle");
        get(a.multi_remove_handle, "curl_multi_remove_handle");
        get(a.multi_perform, "curl_multi_perform");
        get(a.multi_info_read, "curl_multi_info_read");
        get(a.multi_strerror, "curl_multi_strerror");
        get(a.multi_cleanup, "curl_multi_cleanup");
        get(a.slist_append, "curl_slist_append");
        get(a.slist_free_all, "curl_slist_free_all");
        // `ok` is tested first because global_init may itself be the missing symbol.
        if (!ok || a.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
        return &a;
    }();
    return api;
}

// curl calls this once per piece of the body, so it appends. Returning anything but the full byte
// count would make curl abort the transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// Keeps the last status line ("HTTP/1.1 500 Internal Server Error") for the
// error text of a failed status.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    // The data has no terminating zero, so the length must be given. A later status line replaces
    // an earlier one, such as that of an interim 100 response.
    std::string line(data, size * count);
    if (line.starts_with("HTTP/")) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        *static_cast<std::string*>(user) = line;
    }
    return size * count;
}

}  // namespace

// Owns everything curl needs for one request. The error buffer lives here because curl keeps its
// address as long as the easy handle exists.
struct WebRequest::Transfer {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // The easy handle leaves the multi handle before either is cleaned up, and the header list
    // goes last because the easy handle refers to it. The tests cover a Start that got only one of
    // the two handles. Curl() is not null here, as Start makes no Transfer without it.
    ~Transfer() {
        if (multi && easy) Curl()->multi_remove_handle(multi, easy);
        if (easy) Curl()->easy_cleanup(easy);
        if (multi) Curl()->multi_cleanup(multi);
        Curl()->slist_free_all(headers);
    }
};

// Defined here because the header only declares Transfer, and deleting it needs the full type.
void WebRequest::EndTransfer::operator()(Transfer* t) const { delete t; }

// curl is given the addresses of members such as text_ and statusLine_, so the request must not
// move while it runs. transfer_ is declared last in the class and so destroyed first, before the
// strings curl points to.
void WebRequest::Start() {
    if (!Curl()) {
        Finish(Result::ConnectionError, "libcurl could not be loaded");
        return;
    }
    transfer_.reset(new Transfer());
    Transfer& t = *transfer_;
    t.multi = Curl()->multi_init();
    t.easy = Curl()->easy_init();
    if (!t.multi || !t.easy) {
        // Finish deletes the Transfer, so `t` dangles from here on.
        Finish(Result::ConnectionError, "could not start a transfer");
        return;
    }
    CURL* e = t.easy;
    Curl()->easy_setopt(e, CURLOPT_URL, url_.c_str());
    Curl()->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https");
    // easy_setopt is variadic and reads these values as long, hence the L; a plain int would be
    // the wrong type.
    Curl()->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    Curl()->easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl()->easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile_.empty()) Curl()->easy_setopt(e, CURLOPT_CAINFO, caFile_.c_str());
    // Zero or less means the default, since curl would take 0 as no limit at all. 2.5 seconds
    // becomes 2500 ms.
    float seconds = timeout_ > 0 ? timeout_ : kDefaultTimeout;
    Curl()->easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::lround(seconds * 1000.0f)));
    // Keeps curl from using signals for its time limits, which is unsafe in a program with several
    // threads.
    Curl()->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    Curl()->easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    Curl()->easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    Curl()->easy_setopt(e, CURLOPT_WRITEDATA, &text_);
    Curl()->easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    Curl()->easy_setopt(e, CURLOPT_HEADERDATA, &statusLine_);
    if (method_ == "POST") {
        Curl()->easy_setopt(e, CURLOPT_POST, 1L);
        // curl does not copy the body, so body_ must stay unchanged until the transfer ends. The
        // explicit size lets a body containing zero bytes go out whole.
        Curl()->easy_setopt(e, CURLOPT_POSTFIELDS, body_.c_str());
        Curl()->easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
    }
    // The append copies the text, so the temporary string may go.
    for (auto& [name, value] : headers_) t.headers = Curl()->slist_append(t.headers, (name + ": " + value).c_str());
    // curl would otherwise add "Expect: 100-continue" and wait for it.
    t.headers = Curl()->slist_append(t.headers, "Expect:");
    Curl()->easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    Curl()->multi_add_handle(t.multi, e);
    // The first step can already finish the request and delete the Transfer, so `t` and `e` must
    // not be used after it.
    Step();
}

bool WebRequest::Step() {
    // Send sets sent_ before Start, so the Step inside Start does not come back here. Send may
    // also finish the request and leave transfer_ null, which is why isDone is tested before it is
    // used.
    if (!sent_) Send();  // Send steps once itself
    if (isDone()) return true;
    int running = 0;
    if (CURLMcode mc = Curl()->multi_perform(transfer_->multi, &running); mc != CURLM_OK) {
        Finish(Result::ConnectionError, Curl()->multi_strerror(mc));
        return true;
    }
    // No transfer is running any more, so the outcome should be waiting in curl's message queue.
    if (running == 0) Collect();
    return isDone();
}

void WebRequest::Collect() {
    Transfer& t = *transfer_;
    int left = 0;
    CURLcode rc = CURLE_OK;
    bool found = false;
    while (CURLMsg* msg = Curl()->multi_info_read(t.multi, &left))
        if (msg->msg == CURLMSG_DONE) {
            rc = msg->data.result;
            found = true;
        }
    // Without a final message the request stays in progress, and the next Step asks again.
    if (!found) return;
    // Read before Finish, which deletes the easy handle.
    Curl()->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code_);
    // curl's own result is judged before the status: a transfer that times out halfway through a
    // 200 response is a ConnectionError, with code_ still 200.
    if (rc != CURLE_OK) {
        // The buffer holds the more detailed reason when curl wrote one. It is copied to a string
        // because Finish deletes the buffer.
        std::string reason = t.errorBuffer[0] ? t.errorBuffer : Curl()->easy_strerror(rc);
        Finish(Result::ConnectionError, reason);
    } else if (code_ >= 400) {
        // A 404 gives the server's line, such as "HTTP/1.1 404 Not Found", or "HTTP 404" if none
        // was kept.
        Finish(Result::ProtocolError, statusLine_.empty() ? "HTTP " + std::to_string(code_) : statusLine_);
    } else {
        // Redirects are not followed, so a 302 also ends here as a success; callers that care must
        // look at responseCode.
        Finish(Result::Success, {});
    }
}

bool Network::DeviceHasNetwork() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return true;  // cannot tell: let the request decide
    // One interface that is up, running, has an address and is not loopback is enough. That shows
    // a network, not that any server can be reached.
    bool any = false;
    for (ifaddrs* a = list; a && !any; a = a->ifa_next)
        any = a->ifa_addr && (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return any;
}

}  // namespace eng
