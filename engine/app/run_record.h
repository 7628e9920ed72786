#pragma once
// A text record a command-line option asks for (`--state-hash FILE`,
// `--timings FILE`): lines gathered during the run and written atomically
// at exit, so a run cut short leaves no half-written file.
#include <string>
#include <string_view>

namespace eng {

class RunRecord {
public:
    // Starts an empty record when the option names a file; false otherwise.
    bool Open(std::string_view option);
    bool isOpen() const { return !path_.empty(); }
    void AddLine(std::string_view line);
    // Writes the file (a failure is logged under `what`) and closes.
    void Close(std::string_view what);

private:
    std::string path_, lines_;
};

}  // namespace eng
