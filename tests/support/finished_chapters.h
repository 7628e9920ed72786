#pragma once
// What a finished chapter leaves in the game-state table, for the runs and
// benchmarks that start a later chapter on its own.
#include <utility>

namespace finished_chapters {

// Chapter one, the demo's rooms 3 to 12, played to its end.
inline constexpr std::pair<int, int> kChapterOne[] = {
    {1, 1},  {2, 2},  {3, 1},  {4, 3},  {6, 3},  {7, 2},   {10, 2},  {11, 3},  {12, 3},
    {14, 2}, {15, 3}, {18, 3}, {19, 2}, {20, 2}, {105, 1}, {110, 2}, {245, 1},
};

}  // namespace finished_chapters
