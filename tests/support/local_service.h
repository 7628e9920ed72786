#pragma once
// The local HTTPS test service for tests: certificates made by openssl in a
// temporary folder (once per test program), a service on a free port of
// 127.0.0.1 answering from the files of its own temporary folder, and
// frame stepping bounded in wall-clock time.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/app/app.h"
#include "support/temp_dir.h"
#include "tools/test_service/test_service.h"

namespace testing_support {

class TestCerts {
public:
    // The folder of make_certs.sh's files; empty (and a test failure) when
    // openssl could not make them.
    static const std::string& Dir() {
        static TempDir dir("pawprints-certs-");
        static bool made = [] {
            std::string cmd = std::string("bash '") + PAWPRINTS_SOURCE_DIR + "/tools/test_service/make_certs.sh' '" +
                              dir.path() + "'";
            return std::system(cmd.c_str()) == 0;
        }();
        static const std::string none;
        EXPECT_TRUE(made) << "make_certs.sh failed";
        return made ? dir.path() : none;
    }
    static std::string File(const std::string& name) { return Dir() + "/" + name; }
    static std::string CaFile() { return File("ca.pem"); }
};

class LocalService {
public:
    // `cert` names one of make_certs.sh's server certificates.
    explicit LocalService(const std::string& cert = "server") {
        std::string error;
        started_ = service_.Start(root_.path(), TestCerts::File(cert + ".pem"), TestCerts::File(cert + ".key"),
                                  "127.0.0.1", 0, &error);
        EXPECT_TRUE(started_) << error;
    }
    std::string Url(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(service_.port()) + path;
    }
    // What a path answers: its body, and optionally a status and a delay.
    void Reply(const std::string& path, const std::string& json, int status = 200, int delayMs = 0) const {
        root_.Write(path.substr(1) + ".json", json);
        root_.Write(path.substr(1) + ".status", std::to_string(status));
        root_.Write(path.substr(1) + ".delay", std::to_string(delayMs));
    }
    void ReplyText(const std::string& path, const std::string& text) const {
        root_.Write(path.substr(1) + ".txt", text);
    }
    test_service::Service& service() { return service_; }
    test_service::Request LastRequest(const std::string& path) const { return service_.LastRequest(path); }
    int RequestCount(const std::string& path) const { return service_.RequestCount(path); }

private:
    TempDir root_{"pawprints-service-"};
    test_service::Service service_;
    bool started_ = false;
};

// A free port of 127.0.0.1 that nothing listens on (connections are refused).
inline int ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    close(fd);
    return port;
}

// Runs frames until `done` holds, for at most `seconds` of wall-clock time
// (frames are yielded a little so a transfer has time to move).
inline bool RunFramesUntil(const std::function<bool()>& done, double seconds = 10) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        eng::App::RunFrames(1);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

}  // namespace testing_support
