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
    Options(int argc, const char* const* argv, std::initializer_list<std::string_view> flags = {});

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

private:
    std::string program_;
    std::map<std::string, std::string, std::less<>> values_;
    std::vector<std::string> positional_;
};

}  // namespace eng
