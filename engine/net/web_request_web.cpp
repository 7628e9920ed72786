// Web requests through the browser's fetch. The browser checks the
// certificate against its own trust store (a CA file is not used) and
// follows redirects itself; the time limit is the same as on the desktop.
#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cmath>
#include <cstring>

#include "engine/net/web_request.h"

namespace eng {

namespace {
// The request may be gone when the browser answers: the answer goes to it
// only while it lives.
struct Pending {
    std::weak_ptr<WebRequest> request;
    std::function<void(emscripten_fetch_t*)> deliver;
};

void OnAnswer(emscripten_fetch_t* fetch) {
    auto* pending = static_cast<Pending*>(fetch->userData);
    if (!pending->request.expired()) pending->deliver(fetch);
    delete pending;
    emscripten_fetch_close(fetch);
}
}  // namespace

struct WebRequest::Transfer {
    std::vector<const char*> headers;  // name, value, ..., nullptr
};

void WebRequest::EndTransfer::operator()(Transfer* t) const { delete t; }

void WebRequest::Start() {
    transfer_.reset(new Transfer());
    for (auto& [name, value] : headers_) {
        transfer_->headers.push_back(name.c_str());
        transfer_->headers.push_back(value.c_str());
    }
    transfer_->headers.push_back(nullptr);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strncpy(attr.requestMethod, method_.c_str(), sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.requestHeaders = transfer_->headers.data();
    if (method_ == "POST") {
        attr.requestData = body_.data();
        attr.requestDataSize = body_.size();
    }
    float seconds = timeout_ > 0 ? timeout_ : kDefaultTimeout;
    attr.timeoutMSecs = static_cast<unsigned>(std::lround(seconds * 1000.0f));
    auto* pending =
        new Pending{weak_from_this(), [this](emscripten_fetch_t* f) {
                        code_ = f->status;
                        text_.assign(f->data ? f->data : "", f->numBytes);
                        if (f->status == 0)
                            Finish(Result::ConnectionError,
                                   "the request could not be made (network, "
                                   "certificate or time limit)");
                        else if (f->status >= 400)
                            Finish(Result::ProtocolError, "HTTP " + std::to_string(f->status) + " " + f->statusText);
                        else Finish(Result::Success, {});
                    }};
    attr.userData = pending;
    attr.onsuccess = OnAnswer;
    attr.onerror = OnAnswer;
    emscripten_fetch(&attr, url_.c_str());
}

bool WebRequest::Step() {
    if (!sent_) Send();
    // The browser answers between frames.
    return isDone();
}

// clang-format off
EM_JS(int, BrowserOnline, (), { return navigator.onLine ? 1 : 0; });
// clang-format on

bool Network::DeviceHasNetwork() { return BrowserOnline() != 0; }

}  // namespace eng
