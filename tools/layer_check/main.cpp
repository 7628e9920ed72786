// The folder-level include graph of engine/ and game/: every folder is a
// floor, an edge runs from a folder to each other folder whose headers its
// files include. A cycle means two floors stand on each other; the check
// prints one cycle with the files that make it and fails.
//
//   layer_check [--graph] <project folder>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// "engine/render/video.cpp" -> "engine/render"; a puzzle's subfolder
// belongs to game/puzzles. Empty outside engine/ and game/'s folders.
std::string FolderOf(const std::string& path) {
    auto first = path.find('/');
    if (first == std::string::npos) return {};
    std::string top = path.substr(0, first);
    if (top != "engine" && top != "game") return {};
    auto second = path.find('/', first + 1);
    if (second == std::string::npos) return {};
    return path.substr(0, second);
}

using Graph = std::map<std::string, std::map<std::string, std::set<std::string>>>;  // from -> to -> files

Graph Read(const fs::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    Graph graph;
    for (const char* top : {"engine", "game"}) {
        if (!fs::is_directory(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::string file = fs::relative(entry.path(), root).generic_string();
            std::string from = FolderOf(file);
            if (from.empty()) continue;
            graph[from];
            std::ifstream in(entry.path());
            std::string line;
            std::smatch m;
            while (std::getline(in, line)) {
                if (!std::regex_search(line, m, include)) continue;
                // A relative include climbs just as well: resolve it.
                std::string target = m[1].str();
                if (target.rfind("engine/", 0) != 0 && target.rfind("game/", 0) != 0)
                    target = (fs::path(file).parent_path() / target).lexically_normal().generic_string();
                std::string to = FolderOf(target);
                if (!to.empty() && to != from) graph[from][to].insert(file);
            }
        }
    }
    return graph;
}

// One cycle as a closed path (first == last), or empty.
std::vector<std::string> FindCycle(const Graph& graph) {
    std::map<std::string, int> state;  // 1 on the path, 2 done
    std::vector<std::string> path;
    std::vector<std::string> cycle;
    auto visit = [&](auto&& self, const std::string& node) -> bool {
        state[node] = 1;
        path.push_back(node);
        if (auto it = graph.find(node); it != graph.end())
            for (const auto& [next, files] : it->second) {
                if (state[next] == 1) {
                    cycle.assign(std::find(path.begin(), path.end(), next), path.end());
                    cycle.push_back(next);
                    return true;
                }
                if (state[next] == 0 && self(self, next)) return true;
            }
        path.pop_back();
        state[node] = 2;
        return false;
    };
    for (const auto& [node, edges] : graph)
        if (state[node] == 0 && visit(visit, node)) break;
    return cycle;
}

}  // namespace

int main(int argc, char** argv) {
    bool printGraph = false;
    fs::path root = ".";
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--graph") printGraph = true;
        else root = arg;
    }
    Graph graph = Read(root);
    if (graph.empty()) {
        std::cerr << "layer_check: no engine/ or game/ folders under " << root << "\n";
        return 2;
    }
    if (printGraph)
        for (const auto& [from, edges] : graph)
            for (const auto& [to, files] : edges)
                std::cout << from << " -> " << to << " (" << files.size() << " files)\n";
    auto cycle = FindCycle(graph);
    if (!cycle.empty()) {
        std::cout << "layer_check: folder cycle";
        for (size_t i = 0; i < cycle.size(); ++i) std::cout << (i ? " -> " : " ") << cycle[i];
        std::cout << "\n";
        for (size_t i = 0; i + 1 < cycle.size(); ++i) {
            std::cout << "  " << cycle[i] << " -> " << cycle[i + 1] << ":";
            for (const auto& file : graph.at(cycle[i]).at(cycle[i + 1])) std::cout << " " << file;
            std::cout << "\n";
        }
        return 1;
    }
    std::cout << "layer_check: " << graph.size() << " folders, no cycle\n";
    return 0;
}
