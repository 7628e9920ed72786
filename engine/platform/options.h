#pragma once
// Command-line options: `--name value`, `--name=value` and bare flags
// (`--headless`). Anything else is positional; everything after `--` is
// positional too. Unknown names are kept: the app decides what they mean.
//
// `--name` takes the next argument as its value unless that argument starts
// with "--" (so `--offset -3` works) or the name is listed in `flags`, which
// is how `--headless level.yaml` keeps level.yaml positional.
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Options {
public:
    Options() = default;
    Options(int argc, const char* const* argv, const std::vector<std::string_view>& flags = {});
    // Parsed with the declared flags as `flags`.
    static Options WithDeclared(int argc, const char* const* argv);

    bool Has(std::string_view name) const;
    // A bare flag has the value "". Repeated options: the last one wins.
    std::string Get(std::string_view name, std::string_view def = "") const;
    // `def` when missing or not a whole number (with a warning in the log).
    int GetInt(std::string_view name, int def = 0) const;

    const std::vector<std::string>& Positional() const { return positional_; }
    const std::map<std::string, std::string, std::less<>>& All() const { return values_; }
    const std::string& Program() const { return program_; }

    // The options the game was started with; the app assigns it in main.
    static Options& Global();

    // What an option is, declared by the module that reads it (ENG_OPTION),
    // so the app can tell flags from valued options and list them for help.
    // "N" takes a whole number from 0 up; a file the game writes (`writes`)
    // needs an existing folder; `choices`, when given, lists the only values
    // taken, separated by blanks; `check`, when given, says what a value of
    // its own form must look like ("a size in pixels such as 2340x1080")
    // when it does not, and nullptr when it does.
    struct Info {
        const char* name = "";
        const char* value = "";  // placeholder such as "N" or "FILE"; "" for a bare flag
        const char* help = "";
        bool writes = false;
        const char* choices = "";
        const char* (*check)(const std::string& value) = nullptr;
    };
    static void Declare(Info info);
    // Every declared option, sorted by name.
    static const std::vector<Info>& Declared();

    // What is wrong with this command line against the declared options, as
    // one line naming the argument ("unknown option --bogus"), or "" when
    // nothing is. Output files are checked for their folder.
    std::string Problem() const;
    // The usage line and every declared option with its help line.
    std::string Help() const;

private:
    std::string program_;
    std::map<std::string, std::string, std::less<>> values_;
    std::vector<std::string> positional_;
};

}  // namespace eng

#define ENG_OPTION_CAT2(a, b) a##b
#define ENG_OPTION_CAT(a, b) ENG_OPTION_CAT2(a, b)
// ENG_OPTION({"frames", "N", "stop after N frames"}) in the source file that reads it.
#define ENG_OPTION(...)                                            \
    static const bool ENG_OPTION_CAT(eng_option_, __LINE__) = [] { \
        ::eng::Options::Declare(::eng::Options::Info __VA_ARGS__); \
        return true;                                               \
    }()
