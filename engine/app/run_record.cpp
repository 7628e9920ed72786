/*
 * Collects lines in memory and writes them in one go on Close, with a non-empty path_ as the sign
 * that a record is open.
 */
#include "engine/app/run_record.h"

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/options.h"

namespace eng {

bool RunRecord::Open(std::string_view option) {
    path_ = Options::Global().Get(option, "");
    lines_.clear();
    return isOpen();
}

void RunRecord::AddLine(std::string_view line) {
    lines_ += line;
    lines_ += '\n';
}

void RunRecord::Close(std::string_view what) {
    if (!isOpen()) return;
    std::string error;
    if (!Files::WriteAllAtomic(path_, lines_, &error))
        Log::Error(std::string(what) + ": could not write " + path_ + ": " + error);
    // Emptied even after a failed write, so a second Close does nothing.
    path_.clear();
    lines_.clear();
}

}  // namespace eng
