// What web requests share on every platform; the transfer itself is the
// back end's (libcurl on the desktop, the browser's fetch in a browser).
#include "engine/net/web_request.h"

#include <strings.h>

namespace eng {

namespace {
int g_reachableOverride = -1;
}  // namespace

WebRequest::WebRequest() = default;
WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    std::shared_ptr<WebRequest> r(new WebRequest());
    r->url_ = std::move(url);
    r->method_ = "GET";
    return r;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    std::shared_ptr<WebRequest> r(new WebRequest());
    r->url_ = std::move(url);
    r->method_ = "POST";
    r->body_ = std::move(body);
    if (!contentType.empty()) r->headers_.emplace_back("Content-Type", std::move(contentType));
    return r;
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    for (auto& [n, v] : headers_)
        if (strcasecmp(n.c_str(), name.c_str()) == 0) {
            v = std::move(value);
            return;
        }
    headers_.emplace_back(std::move(name), std::move(value));
}

void WebRequest::Send() {
    if (sent_) return;
    sent_ = true;
    if (!RefuseAddress()) Start();
}

// The error comes by value, so a text built from the Transfer's buffer survives the reset.
void WebRequest::Finish(Result result, std::string error) {
    result_ = result;
    error_ = std::move(error);
    transfer_.reset();
}

bool WebRequest::RefuseAddress() {
    // Personal data and keys travel in these requests: never in the clear.
    if (url_.size() >= 9 && strncasecmp(url_.c_str(), "https://", 8) == 0) return false;
    Finish(Result::ConnectionError, url_.empty() ? "no address" : "only https addresses are allowed");
    return true;
}

WaitUntil WebRequest::Wait() {
    // Holds the request alive until the routine has resumed.
    auto self = shared_from_this();
    // Each check of the condition steps the transfer, and Step sends an unsent request, so waiting
    // alone is enough to run it.
    return WaitUntil{[self] { return self->Step(); }};
}

bool Network::IsReachable() {
    if (g_reachableOverride >= 0) return g_reachableOverride == 1;
    return DeviceHasNetwork();
}

void Network::SetReachableOverride(int reachable) { g_reachableOverride = reachable; }

}  // namespace eng
