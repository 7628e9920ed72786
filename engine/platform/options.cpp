/*
 * Splits a command line into a program name, named values and positional arguments, and keeps a
 * process-wide list of declared options to judge it by. Declarations run during static
 * initialisation, so by main the list can tell WithDeclared which names are bare flags; the
 * constructor needs that to know whether the next argument is a value. Parsing refuses nothing:
 * Problem later compares the stored values with the list and returns the first complaint, while
 * Help prints the same list.
 */
#include "engine/platform/options.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "engine/platform/log.h"

namespace eng {

Options::Options(int argc, const char* const* argv, const std::vector<std::string_view>& flags) {
    if (argc > 0 && argv[0]) program_ = argv[0];
    auto isFlag = [&](std::string_view name) { return std::find(flags.begin(), flags.end(), name) != flags.end(); };
    bool onlyPositional = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i] ? argv[i] : "";
        // Anything of two characters or fewer is positional, so a lone "-" or an empty argument
        // lands there, and "--" is caught below instead of becoming an option with an empty name.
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
        // `--frames 10` stores "10" and the ++i skips it; `--frames --help` stores "" for frames,
        // and --help is parsed in the next round.
        if (!isFlag(name) && i + 1 < argc && argv[i + 1] && !std::string_view(argv[i + 1]).starts_with("--")) {
            values_.insert_or_assign(std::move(name), std::string(argv[++i]));
        } else {
            values_.insert_or_assign(std::move(name), std::string());
        }
    }
}

Options Options::WithDeclared(int argc, const char* const* argv) {
    std::vector<std::string_view> flags;
    for (const auto& info : Declared())
        if (!*info.value) flags.emplace_back(info.name);
    return Options(argc, argv, flags);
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
    // from_chars stops at the first character it cannot use, so "12px" leaves `end` before the end
    // of the text, and a number too big for int sets `ec`; both fall back to `def`.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        Log::Warning("Option --" + std::string(name) + " expects a whole number, got '" + text + "'; using " +
                     std::to_string(def));
        return def;
    }
    return value;
}

namespace {
std::vector<Options::Info>& DeclaredList() {
    // A local static exists from its first use, so declarations made by static initialisers in
    // other source files work in whatever order those run.
    static std::vector<Options::Info> list;
    return list;
}
}  // namespace

void Options::Declare(Info info) {
    auto& list = DeclaredList();
    // Compared as string_view because comparing the raw pointers would order addresses, not text.
    // A repeated name goes in front of the earlier one, so FindDeclared returns the newer.
    auto at = std::lower_bound(list.begin(), list.end(), info, [](const Info& a, const Info& b) {
        return std::string_view(a.name) < std::string_view(b.name);
    });
    list.insert(at, info);
}

const std::vector<Options::Info>& Options::Declared() { return DeclaredList(); }

ENG_OPTION({"help", "", "list the options and exit"});

namespace {
const Options::Info* FindDeclared(std::string_view name) {
    for (const auto& info : Options::Declared())
        if (name == info.name) return &info;
    return nullptr;
}

bool IsCount(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size() && value >= 0;
}

bool IsChoice(std::string_view choices, std::string_view value) {
    for (size_t from = 0; from <= choices.size();) {
        size_t end = choices.find(' ', from);
        if (end == std::string_view::npos) end = choices.size();
        if (choices.substr(from, end - from) == value) return true;
        from = end + 1;
    }
    return false;
}

// A file the game will write needs its folder; better said at start than
// found out at quit, with the run's results gone.
std::string OutputProblem(const std::string& name, const std::string& file) {
    namespace fs = std::filesystem;
    fs::path folder = fs::path(file).parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    // With `ec` a path that cannot be examined gives false, not an exception, and is reported like
    // a missing folder.
    if (fs::is_directory(folder, ec)) return {};
    return "--" + name + " " + file + ": the folder " + folder.string() + " does not exist";
}
}  // namespace

std::string Options::Problem() const {
    if (!positional_.empty()) return "unexpected argument '" + positional_.front() + "' (try --help)";
    // The map is sorted, so with several mistakes the first name in sort order is reported, not
    // the first typed.
    for (const auto& [name, value] : values_) {
        const Info* info = FindDeclared(name);
        if (!info) return "unknown option --" + name + " (try --help)";
        if (!*info->value) {
            if (!value.empty()) return "option --" + name + " takes no value, got '" + value + "'";
            continue;
        }
        if (value.empty()) return "option --" + name + " needs a value (" + info->value + ")";
        if (std::string_view(info->value) == "N" && !IsCount(value))
            return "option --" + name + " expects a whole number from 0 up, got '" + value + "'";
        if (*info->choices && !IsChoice(info->choices, value)) {
            std::string list = info->choices;
            // For "low mid high" the last blank gives "low mid or high", then the loop gives "low,
            // mid or high"; at + 2 steps over the blank just inserted.
            if (size_t last = list.rfind(' '); last != std::string::npos) list.replace(last, 1, " or ");
            for (size_t at = list.find(' '); at != std::string::npos && at < list.rfind(" or ");
                 at = list.find(' ', at + 2))
                list.replace(at, 1, ", ");
            return "option --" + name + " expects " + list + ", got '" + value + "'";
        }
        if (info->check) {
            if (const char* wants = info->check(value))
                return "option --" + name + " expects " + wants + ", got '" + value + "'";
        }
        if (info->writes) {
            if (std::string why = OutputProblem(name, value); !why.empty()) return why;
        }
    }
    return {};
}

std::string Options::Help() const {
    std::string out = "usage: " + (program_.empty() ? std::string("game") : program_) + " [options]\n";
    size_t width = 0;
    // The 3 covers the two dashes and the blank before the placeholder, so `width` is at least as
    // long as each `left` and the padding count below stays positive.
    for (const auto& info : Declared())
        width = std::max(width, std::string_view(info.name).size() + std::string_view(info.value).size() + 3);
    for (const auto& info : Declared()) {
        std::string left = std::string("--") + info.name + (*info.value ? std::string(" ") + info.value : "");
        out += "  " + left + std::string(width + 2 - left.size(), ' ') + info.help + "\n";
    }
    return out;
}

Options& Options::Global() {
    static Options options;
    return options;
}

}  // namespace eng
