// Web requests through libcurl.
#include "engine/net/web_request.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cmath>
#include <mutex>

namespace eng {

namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// Keeps the last status line ("HTTP/1.1 500 Internal Server Error") for the
// error text of a failed status.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    std::string line(data, size * count);
    if (line.starts_with("HTTP/")) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        *static_cast<std::string*>(user) = line;
    }
    return size * count;
}

}  // namespace

struct WebRequest::Transfer {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (multi && easy) curl_multi_remove_handle(multi, easy);
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }
};

WebRequest::WebRequest() = default;
WebRequest::~WebRequest() = default;

void WebRequest::Finish(Result result, std::string error) {
    result_ = result;
    error_ = std::move(error);
    transfer_.reset();
}

void WebRequest::Send() {
    if (sent_) return;
    sent_ = true;
    if (RefuseAddress()) return;
    GlobalInit();
    transfer_ = std::make_unique<Transfer>();
    Transfer& t = *transfer_;
    t.multi = curl_multi_init();
    t.easy = curl_easy_init();
    if (!t.multi || !t.easy) {
        Finish(Result::ConnectionError, "could not start a transfer");
        return;
    }
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile_.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, caFile_.c_str());
    float seconds = timeout_ > 0 ? timeout_ : kDefaultTimeout;
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::lround(seconds * 1000.0f)));
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &text_);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &statusLine_);
    if (method_ == "POST") {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, body_.c_str());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
    }
    for (auto& [name, value] : headers_) t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
    // curl would otherwise add "Expect: 100-continue" and wait for it.
    t.headers = curl_slist_append(t.headers, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    curl_multi_add_handle(t.multi, e);
    Step();
}

bool WebRequest::Step() {
    if (!sent_) Send();  // Send steps once itself
    if (isDone()) return true;
    int running = 0;
    if (CURLMcode mc = curl_multi_perform(transfer_->multi, &running); mc != CURLM_OK) {
        Finish(Result::ConnectionError, curl_multi_strerror(mc));
        return true;
    }
    if (running == 0) Collect();
    return isDone();
}

void WebRequest::Collect() {
    Transfer& t = *transfer_;
    int left = 0;
    CURLcode rc = CURLE_OK;
    bool found = false;
    while (CURLMsg* msg = curl_multi_info_read(t.multi, &left))
        if (msg->msg == CURLMSG_DONE) {
            rc = msg->data.result;
            found = true;
        }
    if (!found) return;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code_);
    if (rc != CURLE_OK) {
        std::string reason = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(rc);
        Finish(Result::ConnectionError, reason);
    } else if (code_ >= 400) {
        Finish(Result::ProtocolError, statusLine_.empty() ? "HTTP " + std::to_string(code_) : statusLine_);
    } else {
        Finish(Result::Success, {});
    }
}

bool Network::DeviceHasNetwork() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return true;  // cannot tell: let the request decide
    bool any = false;
    for (ifaddrs* a = list; a && !any; a = a->ifa_next)
        any = a->ifa_addr && (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return any;
}

}  // namespace eng
