#pragma once
// The module's web client: its settings, holiday and privacy-text requests
// go over HTTPS (engine/net), each stepped by a timed routine of the
// module's component, so no frame waits for the network. Every request
// checks the server's certificate (CertHandler) and gives up after the
// settings' `requestTimeout` (30 s).
#include <functional>
#include <memory>
#include <string>

#include "engine/net/web_request.h"

// Applies the module's certificate rule and time limit to a request: the
// system's trust store, or the CA file named in the settings.
struct CertHandler {
    static void Apply(eng::WebRequest& request);
};

class AntiWebClient {
public:
    using Done = std::function<void(const std::string& text)>;
    using Fail = std::function<void(const std::string& error)>;

    // Plugs the client into the module's services (done at start; tests
    // that replaced them put it back with this).
    static void Install();
    // Sends a prepared request and steps it on the module's component;
    // exactly one of the callbacks runs, with the reply or the reason.
    static void Send(std::shared_ptr<eng::WebRequest> request, Done done, Fail fail);
};
