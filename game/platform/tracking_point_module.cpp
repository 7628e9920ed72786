/*
 * Reports events to a tracking service as JSON over HTTP POST and keeps the client tag it answers
 * with. Init stores the host and project name and posts the channel; PostChannel fills the event,
 * PostTracking starts PostData as a routine on the host, and PostData sends, waits and calls the
 * matching handler if one was given. The settings are loaded on first use and shared, and the host
 * is shared between modules too, so Init must come before a post.
 */
#include "game/platform/tracking_point_module.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "engine/net/web_request.h"
#include "engine/objects/component.h"
#include "engine/objects/resources.h"
#include "engine/objects/yaml.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"

namespace {

constexpr const char* kClientTagKey = "LinnetGame_ClientTag";

std::optional<ChannelName>& Loaded() {
    static std::optional<ChannelName> c;
    return c;
}
// Tells "not tried yet" from "tried and failed", so a missing or malformed asset is read once and
// not again on later calls.
bool g_looked = false;

}  // namespace

ChannelName* ChannelName::Instance() {
    if (!g_looked) {
        g_looked = true;
        if (auto asset = eng::Resources::Load<eng::TextAsset>("TrackingPoint")) {
            try {
                eng::Yaml y = eng::Yaml::Parse(asset->text);
                // Filled apart from Loaded(), so a YamlError leaves no half-read settings behind.
                // A key that is not a scalar keeps its default, such as "NONE" for the channel.
                ChannelName c;
                if (y["curChannel"].IsScalar()) c.curChannel = y["curChannel"].Scalar();
                if (y["url"].IsScalar()) c.url = y["url"].Scalar();
                if (y["caFile"].IsScalar()) c.caFile = y["caFile"].Scalar();
                Loaded() = c;
            } catch (const eng::YamlError& e) {
                eng::Log::Error(std::string("TrackingPoint: ") + e.what());
            }
        }
    }
    if (!Loaded()) {
        eng::Log::Error("项目未设置TrackingPoint");
        return nullptr;
    }
    // Points into the static optional: edits made through it are seen by later callers, and
    // Internal_Reset ends its validity.
    return &*Loaded();
}

void ChannelName::Internal_Reset() {
    Loaded().reset();
    g_looked = false;
}

TrackingPointModule::TrackingPointModule() {
    if (ChannelName* c = ChannelName::Instance()) url = c->url;
}

void TrackingPointModule::Init(eng::Component* host, std::string projectName) {
    host_ = host;
    projectName_ = std::move(projectName);
    ChannelName* c = ChannelName::Instance();
    // Without the asset the channel is unknown: report the asset's default.
    PostChannel(
        c ? c->curChannel : ChannelName{}.curChannel,
        [](const TrackingPointResponse& r) {
            eng::Log::Message("baseResponse:" + r.message);
            // PostData stores a tag only when none is kept; this handler also overwrites a kept
            // one, so the channel report can replace an old tag.
            if (!r.data.clientTag.empty()) SetClientTag(r.data.clientTag);
        },
        nullptr);
}

void TrackingPointModule::PostChannel(const std::string& channelName, SuccessHandle successHandle,
                                      FailHandle failHandle) {
    TrackingPointData data;
    data.eventParams.channelName = channelName;
    data.eventParams.projectName = GetProjectName();
    data.projectName = commonProjectName;
    data.eventId = TrackingConfig::CHANNEL_STATISTICS;
    PostTracking(method, data, std::move(successHandle), std::move(failHandle));
}

void TrackingPointModule::PostTracking(const std::string& method, const TrackingPointData& data,
                                       SuccessHandle successHandle, FailHandle failHandle) {
    // Without a host neither handler is called; the log is the only sign.
    if (!host_) {
        eng::Log::Error("TrackingPointModule: no host component to run the request on");
        return;
    }
    ChannelName* c = ChannelName::Instance();
    host_->StartRoutine(
        PostData(url, method, ToJson(data), c ? c->caFile : "", std::move(successHandle), std::move(failHandle)));
}

std::string TrackingPointModule::GetProjectName() const {
    // Only logs: the report still goes out, with an empty project name.
    if (projectName_.empty()) eng::Log::Error("项目名称没有设置");
    return projectName_;
}

std::string TrackingPointModule::ClientTag() { return eng::Prefs::GetString(kClientTagKey, ""); }

void TrackingPointModule::SetClientTag(const std::string& tag) {
    eng::Prefs::SetString(kClientTagKey, tag);
    eng::Prefs::Save();
}

std::string TrackingPointModule::ToJson(const TrackingPointData& data) {
    // Keeps the order of insertion, where plain json would sort the keys: eventParams,
    // projectName, eventId.
    nlohmann::ordered_json j;
    j["eventParams"] = {{"channelName", data.eventParams.channelName}, {"projectName", data.eventParams.projectName}};
    j["projectName"] = data.projectName;
    j["eventId"] = data.eventId;
    return j.dump();
}

TrackingPointResponse TrackingPointModule::FromJson(const std::string& text) {
    // Only code, message and data.clientTag are read; anything else, or a
    // reply that is not JSON, leaves the defaults.
    TrackingPointResponse r;
    // The false turns exceptions off: bad text gives a discarded value, which is not an object, so
    // the defaults are returned.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return r;
    if (auto it = j.find("code"); it != j.end() && it->is_number_integer()) r.code = it->get<int>();
    if (auto it = j.find("message"); it != j.end() && it->is_string()) r.message = it->get<std::string>();
    if (auto d = j.find("data"); d != j.end() && d->is_object())
        if (auto it = d->find("clientTag"); it != d->end() && it->is_string())
            r.data.clientTag = it->get<std::string>();
    return r;
}

// Takes its strings by value because they must outlive the caller: the coroutine frame keeps them
// across the wait, whereas references could dangle.
eng::Routine TrackingPointModule::PostData(std::string url, std::string method, std::string body, std::string caFile,
                                           SuccessHandle successHandle, FailHandle failHandle) {
    auto request = eng::WebRequest::Post(url + method, body, "application/json;charset=utf-8");
    if (!caFile.empty()) request->SetCaFile(eng::Resources::FullPath(caFile));
    if (std::string tag = ClientTag(); !tag.empty()) request->SetRequestHeader("Client-Tag", tag);
    request->Send();
    co_await request->Wait();
    if (request->failed()) {
        eng::Log::Error(request->url() + ": " + request->error());
        if (failHandle) failHandle(BaseResponse{static_cast<int>(request->responseCode()), request->error()});
        co_return;
    }
    eng::Log::Message("上报成功");
    // The reply is parsed only when there is a handler to receive it, so a tag is stored only
    // then. It is stored before the handler runs, which can thus already read it through
    // ClientTag.
    if (successHandle) {
        TrackingPointResponse response = FromJson(request->text());
        if (ClientTag().empty() && !response.data.clientTag.empty()) SetClientTag(response.data.clientTag);
        successHandle(response);
    }
}
