#include "tools/test_service/test_service.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace test_service {

namespace {

bool SafePath(const std::string& p) {
    if (p.empty() || p[0] != '/' || p.find("..") != std::string::npos) return false;
    for (char c : p)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == '/'))
            return false;
    return true;
}

bool ReadFile(const std::filesystem::path& p, std::string& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

int ReadInt(const std::filesystem::path& p, int def) {
    std::string text;
    if (!ReadFile(p, text)) return def;
    try {
        return std::stoi(text);
    } catch (...) {
        return def;
    }
}

// "${body.KEY}" in a reply becomes the text of KEY in the request's JSON
// body (empty when missing), so a reply can echo what was sent.
std::string FillFromBody(std::string reply, const std::string& body) {
    if (reply.find("${body.") == std::string::npos) return reply;
    // With exceptions turned off, a body that fails to parse gives a value that is not an object,
    // so its placeholders become empty text.
    auto j = nlohmann::json::parse(body, nullptr, false);
    size_t at = 0;
    while ((at = reply.find("${body.", at)) != std::string::npos) {
        size_t end = reply.find('}', at);
        if (end == std::string::npos) break;
        // The prefix is 7 characters long. For "${body.id}" at 0, end is 9, the key is 2
        // characters and 10 characters are replaced.
        std::string key = reply.substr(at + 7, end - at - 7), value;
        if (j.is_object() && j.contains(key) && j[key].is_string()) value = j[key].get<std::string>();
        reply.replace(at, end - at + 1, value);
        // Moving past the inserted text keeps a value that itself contains "${body." from being
        // expanded again.
        at += value.size();
    }
    return reply;
}

}  // namespace

struct Service::Impl {
    std::unique_ptr<httplib::SSLServer> server;
    std::thread thread;
    std::string root;
    mutable std::mutex mutex;
    std::condition_variable stopping;
    bool stopped = false;
    std::map<std::string, Request> last;
    std::map<std::string, int> counts;
};

Service::Service() : impl_(std::make_unique<Impl>()) {}
Service::~Service() { Stop(); }

bool Service::Start(const std::string& root, const std::string& certFile, const std::string& keyFile,
                    const std::string& host, int port, std::string* error) {
    Stop();
    impl_ = std::make_unique<Impl>();
    Impl& im = *impl_;
    im.root = root;
    im.server = std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str());
    if (!im.server->is_valid()) {
        if (error) *error = "the certificate or key does not load: " + certFile + ", " + keyFile;
        return false;
    }
    auto handle = [this](const httplib::Request& req, httplib::Response& res) {
        Impl& im = *impl_;
        Request r{req.method, req.path, req.body, {}};
        for (auto& [k, v] : req.headers) r.headers[k] = v;
        {
            std::lock_guard lock(im.mutex);
            im.last[req.path] = r;
            ++im.counts[req.path];
        }
        int status = 404;
        if (SafePath(req.path)) {
            std::filesystem::path base = std::filesystem::path(im.root) / req.path.substr(1);
            std::string body;
            auto with = [&](const char* ext) { return std::filesystem::path(base.string() + ext); };
            if (ReadFile(with(".json"), body)) {
                res.set_content(FillFromBody(body, req.body), "application/json; charset=utf-8");
                status = 200;
            } else if (ReadFile(with(".txt"), body)) {
                res.set_content(body, "text/plain; charset=utf-8");
                status = 200;
            }
            status = ReadInt(with(".status"), status);
            if (int delay = ReadInt(with(".delay"), 0); delay > 0) {
                std::unique_lock lock(im.mutex);
                im.stopping.wait_for(lock, std::chrono::milliseconds(delay), [&] { return im.stopped; });
            }
        }
        res.status = status;
        if (observer_) observer_(r, status);
    };
    im.server->Get(R"(/.*)", handle);
    im.server->Post(R"(/.*)", handle);
    port_ = port == 0 ? im.server->bind_to_any_port(host) : (im.server->bind_to_port(host, port) ? port : -1);
    if (port_ <= 0) {
        if (error) *error = "cannot listen on " + host + ":" + std::to_string(port);
        port_ = 0;
        return false;
    }
    im.thread = std::thread([&im] { im.server->listen_after_bind(); });
    // Stop only reaches a server that is already running.
    for (int i = 0; i < 5000 && !im.server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void Service::Stop() {
    if (!impl_ || !impl_->server) return;
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopped = true;
    }
    impl_->stopping.notify_all();
    impl_->server->stop();
    // The thread uses the server object, so it must finish before the server is destroyed.
    if (impl_->thread.joinable()) impl_->thread.join();
    impl_->server.reset();
    port_ = 0;
}

Request Service::LastRequest(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->last.find(path);
    return it == impl_->last.end() ? Request{} : it->second;
}

int Service::RequestCount(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->counts.find(path);
    return it == impl_->counts.end() ? 0 : it->second;
}

}  // namespace test_service
