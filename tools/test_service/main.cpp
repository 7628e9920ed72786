// The local HTTPS test service as a program, for trying the game's web
// features by hand (see the README):
//   test_service --root DIR --cert server.pem --key server.key [--port N]
// Prints the address it listens on, then one line per request (method,
// path and status; never the bodies, which may hold personal data).
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "tools/test_service/test_service.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
    std::string root = ".", cert, key, host = "127.0.0.1";
    int port = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string name = argv[i], value = argv[i + 1];
        if (name == "--root") root = value;
        else if (name == "--cert") cert = value;
        else if (name == "--key") key = value;
        else if (name == "--host") host = value;
        else if (name == "--port") port = std::atoi(value.c_str());
        else {
            std::fprintf(stderr, "test_service: unknown option %s\n", name.c_str());
            return 2;
        }
    }
    if (cert.empty() || key.empty()) {
        std::fprintf(stderr, "usage: test_service --root DIR --cert FILE --key FILE [--host H] [--port N]\n");
        return 2;
    }
    test_service::Service service;
    service.SetObserver([](const test_service::Request& r, int status) {
        std::printf("%s %s -> %d\n", r.method.c_str(), r.path.c_str(), status);
        std::fflush(stdout);
    });
    std::string error;
    if (!service.Start(root, cert, key, host, port, &error)) {
        std::fprintf(stderr, "test_service: %s\n", error.c_str());
        return 1;
    }
    std::printf("listening on https://%s:%d/ serving %s\n", host.c_str(), service.port(), root.c_str());
    std::fflush(stdout);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!g_stop) pause();
    service.Stop();
    return 0;
}
