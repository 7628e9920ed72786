#pragma once
// A temporary folder for benchmark assets and data, removed with it.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

class BenchFolder {
public:
    BenchFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "pawprints-bench-XXXXXX").string();
        path_ = mkdtemp(tmpl.data()) ? tmpl : std::string();
    }
    ~BenchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::string& path() const { return path_; }
    // Writes a file below the folder, making its folders.
    void Write(const std::string& rel, const std::string& text) const {
        auto full = std::filesystem::path(path_) / rel;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << text;
    }

private:
    std::string path_;
};
