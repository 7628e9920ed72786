#pragma once
// A small HTTPS service for trying the game's web features without the real
// services: it answers every GET and POST from files under a folder, over
// TLS with a certificate of our own test CA (make_certs.sh makes them).
//
// For a request to /a/b it serves, under the folder:
//   a/b.json   the reply body as JSON (or a/b.txt as plain text)
//   a/b.status the status code (default 200; 404 when there is no body file)
//   a/b.delay  milliseconds to wait before answering
// A JSON reply may echo the request: "${body.cardNo}" becomes the text of
// the request body's "cardNo".
// The files are read at each request, so a test can change them between
// requests. Paths with anything but letters, digits, '_', '-', '.' and '/'
// (or with "..") get 404.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace test_service {

struct Request {
    std::string method, path, body;
    std::map<std::string, std::string> headers;  // names as sent
};

class Service {
public:
    Service();
    ~Service();  // stops
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // Listens on host:port (0: a free port) in a thread of its own. False,
    // with the reason, when the certificate or the port does not work.
    bool Start(const std::string& root, const std::string& certFile, const std::string& keyFile,
               const std::string& host, int port, std::string* error);
    void Stop();
    int port() const { return port_; }

    // The last request to a path and how many came, for tests.
    Request LastRequest(const std::string& path) const;
    int RequestCount(const std::string& path) const;
    // Called for every request (the by-hand service prints a line).
    void SetObserver(std::function<void(const Request&, int status)> fn) { observer_ = std::move(fn); }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
    std::function<void(const Request&, int)> observer_;
};

}  // namespace test_service
