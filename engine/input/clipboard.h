#pragma once
// The system clipboard as UTF-8 text. Without a video back end (headless
// runs, tests) it is a value kept in the process.
#include <string>

namespace eng {

class Clipboard {
public:
    static std::string GetText();
    static void SetText(const std::string& utf8);
};

}  // namespace eng
