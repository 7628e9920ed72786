#pragma once
// Channel statistics for the studio's tracking service: which distribution
// channel this installation came from. The service answers with a client
// tag, kept in the preferences and sent with every later request. The
// module is a plain object whose requests run as timed routines of a host
// component; nothing in this build starts it.
//
// Its settings come from the asset "TrackingPoint" (YAML): `curChannel`,
// `url` (the service's https base address, ending with "/") and `caFile`
// (a CA file under the assets folder, for a test service; empty: the
// system's trust store).
#include <functional>
#include <memory>
#include <string>

#include "engine/objects/handle.h"
#include "engine/routines/routine.h"

namespace eng {
class Component;
}

struct TrackingConfig {
    static constexpr const char* CHANNEL_STATISTICS = "channel_statistics";
};

struct BaseEventParm {};

struct EventParam : BaseEventParm {
    std::string channelName;
    std::string projectName;
};

struct TrackingPointData {
    EventParam eventParams;
    std::string projectName;
    std::string eventId;
};

struct BaseResponse {
    int code = 0;
    std::string message;
};

struct TrackingPointResponse : BaseResponse {
    struct Data {
        std::string clientTag;
    };
    Data data;
};

// The "TrackingPoint" settings asset, loaded on first use.
class ChannelName {
public:
    std::string curChannel = "NONE";
    std::string url;
    std::string caFile;

    // nullptr (and the error "项目未设置TrackingPoint") when the asset is missing.
    static ChannelName* Instance();
    const std::string& GetChannel() const { return curChannel; }
    void SetChannel(std::string channel) { curChannel = std::move(channel); }
    static void Internal_Reset();  // tests: read the asset again
};

class TrackingPointModule {
public:
    using SuccessHandle = std::function<void(const TrackingPointResponse&)>;
    using FailHandle = std::function<void(const BaseResponse&)>;

    std::string url;
    std::string method = "plat/track/data/submitTrackData";
    std::string commonProjectName = "LINNETGAME_SERVICE";

    TrackingPointModule();  // takes `url` from the settings asset

    // Keeps the host and the project name and reports the channel.
    void Init(eng::Component* host, std::string projectName);
    void PostChannel(const std::string& channelName, SuccessHandle successHandle, FailHandle failHandle);
    void PostTracking(const std::string& method, const TrackingPointData& data, SuccessHandle successHandle,
                      FailHandle failHandle);
    void SetProjectName(std::string name) { projectName_ = std::move(name); }

    // The stored client tag ("" when none).
    static std::string ClientTag();
    static void SetClientTag(const std::string& tag);

    static std::string ToJson(const TrackingPointData& data);
    static TrackingPointResponse FromJson(const std::string& text);

private:
    std::string GetProjectName() const;
    static eng::Routine PostData(std::string url, std::string method, std::string body, std::string caFile,
                                 SuccessHandle successHandle, FailHandle failHandle);

    std::string projectName_;
    static inline eng::Handle<eng::Component> host_;
};
