/*
 * Fills the module's post and get services with functions that build a request and pass it to
 * Send. Send applies the settings, starts the request and hands it to a routine on the addiction
 * system, which waits for the end and then calls done or fail.
 */
#include "game/antiaddiction/anti_web_client.h"

#include "engine/objects/resources.h"
#include "game/antiaddiction/anti_addiction_system.h"
#include "game/antiaddiction/anti_setting.h"

namespace {

// Parameters are taken by value so that the coroutine itself keeps the request and callbacks alive
// while it is suspended. Either callback may be empty.
eng::Routine Transfer(std::shared_ptr<eng::WebRequest> request, AntiWebClient::Done done, AntiWebClient::Fail fail) {
    co_await request->Wait();
    if (request->failed()) {
        if (fail) fail(request->error());
    } else if (done) {
        done(request->text());
    }
}

// Initialising this constant runs Install during static initialisation, so AntiServices::Current()
// must already work at that stage.
const bool kInstalled = (AntiWebClient::Install(), true);

}  // namespace

void CertHandler::Apply(eng::WebRequest& request) {
    AntiSetting* s = AntiSetting::Instance();
    // Without settings the request keeps its own defaults.
    if (!s) return;
    if (!s->caFile.empty()) request.SetCaFile(eng::Resources::FullPath(s->caFile));
    request.SetTimeout(s->requestTimeout);
}

void AntiWebClient::Install() {
    (void)kInstalled;
    auto& web = AntiServices::Current();
    web.post = [](const std::string& url, const std::string& body, AntiServices::Done done, AntiServices::Fail fail) {
        Send(eng::WebRequest::Post(url, body, "application/json"), std::move(done), std::move(fail));
    };
    web.get = [](const std::string& url, AntiServices::Done done, AntiServices::Fail fail) {
        Send(eng::WebRequest::Get(url), std::move(done), std::move(fail));
    };
}

void AntiWebClient::Send(std::shared_ptr<eng::WebRequest> request, Done done, Fail fail) {
    // The certificate file and timeout must be set before the request starts.
    CertHandler::Apply(*request);
    request->Send();
    AntiAddictionSystem::Instance().StartRoutine(Transfer(std::move(request), std::move(done), std::move(fail)));
}
