#pragma once
// A development component for preparing the settings service's documents:
// it holds a project part and a general part and writes their JSON, in the
// service's key order, to the clipboard.
#include "engine/objects/component.h"
#include "game/antiaddiction/anti_setting_data.h"

class Anti2Json : public eng::Component {
public:
    AntiProjectSettingData projectSettingData;
    AntiGeneralSettingData generalSettingData;

    void CopyProjectDataToJson();
    void CopyGeneralDataToJson();
    void CopyAllToJson();

    template <class B> static void Describe(B& b) {
        b.method("CopyProjectDataToJson", &Anti2Json::CopyProjectDataToJson)
            .method("CopyGeneralDataToJson", &Anti2Json::CopyGeneralDataToJson)
            .method("CopyAllToJson", &Anti2Json::CopyAllToJson);
    }
};
