#include "engine/platform/options.h"

#include <algorithm>
#include <charconv>

#include "engine/platform/log.h"

namespace eng {

Options::Options(int argc, const char* const* argv,
                 const std::vector<std::string_view>& flags) {
    if (argc > 0 && argv[0]) program_ = argv[0];
    auto isFlag = [&](std::string_view name) {
        return std::find(flags.begin(), flags.end(), name) != flags.end();
    };
    bool onlyPositional = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i] ? argv[i] : "";
        if (onlyPositional || arg.size() <= 2 || !arg.starts_with("--")) {
            if (!onlyPositional && arg == "--") {
                onlyPositional = true;
                continue;
            }
            positional_.emplace_back(arg);
            continue;
        }
        arg.remove_prefix(2);
        if (auto eq = arg.find('='); eq != std::string_view::npos) {
            values_.insert_or_assign(std::string(arg.substr(0, eq)), std::string(arg.substr(eq + 1)));
            continue;
        }
        std::string name(arg);
        if (!isFlag(name) && i + 1 < argc && argv[i + 1] &&
            !std::string_view(argv[i + 1]).starts_with("--")) {
            values_.insert_or_assign(std::move(name), std::string(argv[++i]));
        } else {
            values_.insert_or_assign(std::move(name), std::string());
        }
    }
}

bool Options::Has(std::string_view name) const { return values_.contains(name); }

std::string Options::Get(std::string_view name, std::string_view def) const {
    auto it = values_.find(name);
    return it == values_.end() ? std::string(def) : it->second;
}

int Options::GetInt(std::string_view name, int def) const {
    auto it = values_.find(name);
    if (it == values_.end()) return def;
    const std::string& text = it->second;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        Log::Warning("Option --" + std::string(name) + " expects a whole number, got '" + text +
                     "'; using " + std::to_string(def));
        return def;
    }
    return value;
}

namespace {
std::vector<Options::Info>& DeclaredList() {
    static std::vector<Options::Info> list;
    return list;
}
}  // namespace

void Options::Declare(Info info) {
    auto& list = DeclaredList();
    auto at = std::lower_bound(list.begin(), list.end(), info, [](const Info& a, const Info& b) {
        return std::string_view(a.name) < std::string_view(b.name);
    });
    list.insert(at, info);
}

const std::vector<Options::Info>& Options::Declared() { return DeclaredList(); }

Options& Options::Global() {
    static Options options;
    return options;
}

}  // namespace eng
