#pragma once
// Web requests over HTTPS (libcurl; in a browser, the browser's fetch). A
// request never blocks a frame: Send starts it, and each Step moves the
// transfer on as far as it can without waiting, so a timed routine steps it
// once a frame:
//
//   auto req = WebRequest::Post(url, body, "application/json");
//   req->Send();
//   co_await req->Wait();
//   if (req->failed()) Log::Error(req->url() + ": " + req->error());
//
// Only https addresses are accepted, redirects are not followed (a browser
// follows them itself), and the server's certificate and host name are
// checked against the system's trust store (or a CA file of our own, for a
// test service; a browser uses its own store).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/routines/routine.h"

namespace eng {

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError };

    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    static constexpr float kDefaultTimeout = 30.0f;

    // Before Send.
    void SetRequestHeader(std::string name, std::string value);
    void SetTimeout(float seconds) { timeout_ = seconds; }           // the whole transfer; <= 0: the default
    void SetCaFile(std::string path) { caFile_ = std::move(path); }  // empty: the system's trust store

    // Starts the transfer (once). A bad address fails at once.
    void Send();
    // Moves the transfer on without waiting; true once it has finished.
    bool Step();
    // For a routine: resumes once the request has finished.
    WaitUntil Wait();

    bool isDone() const { return result_ != Result::InProgress; }
    Result result() const { return result_; }
    // A network failure or an HTTP status of 400 and above.
    bool failed() const { return result_ == Result::ConnectionError || result_ == Result::ProtocolError; }
    // Why it failed ("" on success): curl's reason, or the status line.
    const std::string& error() const { return error_; }
    long responseCode() const { return code_; }
    const std::string& text() const { return text_; }
    const std::string& url() const { return url_; }
    float timeout() const { return timeout_; }

private:
    WebRequest();
    void Finish(Result result, std::string error);
    // The back end's part of Send: the transfer begun, once the address passed.
    void Start();
    // Fails the request when its address is not https (true then).
    bool RefuseAddress();
    void Collect();

    std::string url_, method_, body_, caFile_;
    std::vector<std::pair<std::string, std::string>> headers_;
    float timeout_ = kDefaultTimeout;
    bool sent_ = false;
    Result result_ = Result::InProgress;
    std::string error_, text_, statusLine_;
    long code_ = 0;
    // The back end's transfer, deleted by the back end that knows it.
    struct Transfer;
    struct EndTransfer {
        void operator()(Transfer* t) const;
    };
    std::unique_ptr<Transfer, EndTransfer> transfer_;
};

// Whether the device has a network besides its own loopback, as a phone
// reports it before a request is worth trying. Tests can force the answer.
class Network {
public:
    static bool IsReachable();
    static void SetReachableOverride(int reachable);  // 1 yes, 0 no, -1 ask the device

private:
    static bool DeviceHasNetwork();  // the back end's answer
};

}  // namespace eng
