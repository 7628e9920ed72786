#include "game/text/ng_text_mesh_mgr.h"

#include <charconv>
#include <string_view>

#include "engine/objects/field_io.h"
#include "engine/objects/resources.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/text/font.h"
#include "engine/platform/utf8.h"

namespace {

// Scene files may name the ids as well as give their numbers.
template <class E> bool RegisterIdNames(const char* prefix, int count) {
    std::vector<std::pair<std::string, E>> names{{"None", E::None}};
    for (int i = 1; i <= count; ++i) names.emplace_back(prefix + std::to_string(i), static_cast<E>(i));
    return eng::RegisterEnum<E>(std::move(names));
}
const bool kDialogNames = RegisterIdNames<DialogIndex>("DialogIndex", 165);
const bool kPropertyNames = RegisterIdNames<PropertyLanguageIndex>("PropertyLanguadeIndex", 100);

// One table line that cannot be stored; its text is the log message.
struct LineError {
    const char* message;
};

// Calls `row` with the fields of every line that holds table data. A
// carriage return before the line feed stays in the last field.
template <class Row> void ForEachRow(std::string_view text, Row row) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark some editors write
    std::vector<std::string_view> fields;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.find('*') == std::string_view::npos || line.starts_with("0") || line.starts_with("id"))
            continue;  // blank, a note, an unused "0" row or the header
        fields.clear();
        for (size_t from = 0;;) {
            size_t star = line.find('*', from);
            fields.push_back(line.substr(from, star - from));
            if (star == std::string_view::npos) break;
            from = star + 1;
        }
        try {
            row(fields);
        } catch (const LineError& e) {
            // A very long bad line is cut, so a broken file cannot flood the log.
            eng::Log::Error(std::string(e.message) + " " + eng::ShortenUtf8(line, 200));
        }
    }
}

std::string_view TableText(const char* resource, std::shared_ptr<eng::TextAsset>& keep) {
    keep = eng::Resources::Load<eng::TextAsset>(resource);
    return keep ? std::string_view(keep->text) : std::string_view{};  // the loader has logged a missing table
}

std::string_view LanguageField(const std::vector<std::string_view>& fields, int languageIndex) {
    size_t column = 2 + static_cast<size_t>(languageIndex);
    if (languageIndex < 0 || column >= fields.size()) throw LineError{"文本行缺少语言列"};
    return fields[column];
}

// A table line cannot hold a line break, so texts write it as "\n".
std::string WithLineBreaks(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 1 < field.size() && field[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += field[i];
        }
    }
    return out;
}

int SentenceNumber(std::string_view field) {
    int n = 0;
    auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), n);
    if (ec != std::errc() || end != field.data() + field.size()) throw LineError{"句子序号不是数字"};
    if (n < 1 || n > NgTextMeshMgr::kSentences) throw LineError{"句子序号超出范围"};
    return n;
}

// Characters, not bytes, so a Chinese sentence is not counted three times over.
size_t Length(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

void NgTextMeshMgr::Init(int languageIndex) {
    InitDialog(languageIndex);
    InitProperty(languageIndex);
}

NgTextMeshMgr::DialogTable NgTextMeshMgr::ReadDialogTable(std::string_view text, int languageIndex) {
    DialogTable table;
    ForEachRow(text, [&](const std::vector<std::string_view>& f) {
        if (f.size() < 2) throw LineError{"文本行缺少句子序号"};
        int n = SentenceNumber(f[1]);
        std::string_view sentence = LanguageField(f, languageIndex);
        table[std::string(f[0])][n - 1] = WithLineBreaks(sentence);
    });
    return table;
}

NgTextMeshMgr::PropertyTable NgTextMeshMgr::ReadPropertyTable(std::string_view text, int languageIndex) {
    PropertyTable table;
    ForEachRow(text, [&](const std::vector<std::string_view>& f) {
        table[std::string(f[0])] = WithLineBreaks(LanguageField(f, languageIndex));
    });
    return table;
}

void NgTextMeshMgr::InitDialog(int languageIndex) {
    std::shared_ptr<eng::TextAsset> asset;
    dialogCache = ReadDialogTable(TableText("Language", asset), languageIndex);
}

void NgTextMeshMgr::InitProperty(int languageIndex) {
    std::shared_ptr<eng::TextAsset> asset;
    propertyCache = ReadPropertyTable(TableText("Property", asset), languageIndex);
}

const NgTextMeshMgr::DialogTable& NgTextMeshMgr::DialogCache() {
    if (!dialogCache) {
        LanguageType = 0;
        InitDialog(0);
    }
    return *dialogCache;
}

const NgTextMeshMgr::PropertyTable& NgTextMeshMgr::PropertyCache() {
    if (!propertyCache) InitProperty(0);
    return *propertyCache;
}

void NgTextMeshMgr::ChangeLanguage(int language) {
    if (LanguageType == -1) {
        LanguageType = language;
        return;
    }
    if (LanguageType == language) return;
    LanguageType = language;
    OnChangeLanguageHandle.Invoke(language);
}

std::vector<std::string> NgTextMeshMgr::GetText(DialogIndex dialogIndex, std::string& longestText) {
    const auto& table = DialogCache();
    auto it = table.find(std::to_string(static_cast<int>(dialogIndex)));
    if (it == table.end()) {
        eng::Log::Error("对话文本缺失 " + std::to_string(static_cast<int>(dialogIndex)));
        return {};
    }
    const Sentences& all = it->second;
    // From the last sentence back, so of two equally long ones the later wins.
    size_t longest = Length(longestText);
    for (size_t i = all.size(); i-- > 0;) {
        if (!all[i] || all[i]->empty()) continue;
        if (size_t n = Length(*all[i]); n > longest) {
            longestText = *all[i];
            longest = n;
        }
    }
    std::vector<std::string> out;
    for (const auto& s : all)
        if (s && !s->empty() && *s != "\r") out.push_back(*s);
    return out;
}

std::string NgTextMeshMgr::GetText(PropertyLanguageIndex dialogIndex) {
    const auto& table = PropertyCache();
    auto it = table.find(std::to_string(static_cast<int>(dialogIndex)));
    if (it != table.end()) return it->second;
    eng::Log::Error("属性文本缺失 " + std::to_string(static_cast<int>(dialogIndex)));
    return {};
}

std::shared_ptr<eng::Font> NgTextMeshMgr::font() {
    if (!_font) {
        _font = eng::Resources::Load<eng::Font>("UI/font");
        if (!_font) _font = eng::Font::Default();  // text still shows, in the shared font
    }
    return _font;
}

eng::Camera* NgTextMeshMgr::cameraMain() {
    if (!_camera) _camera = eng::Camera::main();
    return _camera.get();
}

void NgTextMeshMgr::Internal_Reset() {
    OnChangeLanguageHandle.Clear();
    LanguageType = -1;
    picSize = {505, 170};
    dialogCache.reset();
    propertyCache.reset();
    _font.reset();
    _camera.reset();
}
