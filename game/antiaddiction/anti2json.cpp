/*
 * Turns the component's two setting parts into JSON text, singly or joined in one AntiSettingData,
 * and hands each result to ToClipboard, which puts it on the clipboard and logs a message.
 */
#include "game/antiaddiction/anti2json.h"

#include "engine/input/clipboard.h"
#include "engine/objects/registry.h"
#include "engine/platform/log.h"

ENG_COMPONENT(Anti2Json)

namespace {
void ToClipboard(const std::string& json) {
    eng::Clipboard::SetText(json);
    eng::Log::Message("已将数据复制到剪贴板");
}
}  // namespace

void Anti2Json::CopyProjectDataToJson() { ToClipboard(AntiToJsonText(projectSettingData)); }
void Anti2Json::CopyGeneralDataToJson() { ToClipboard(AntiToJsonText(generalSettingData)); }
void Anti2Json::CopyAllToJson() {
    ToClipboard(AntiToJsonText(AntiSettingData{projectSettingData, generalSettingData}));
}
