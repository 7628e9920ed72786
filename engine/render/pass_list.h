#pragma once
// Runs the registered screen passes (render module only).
namespace eng::render {
void RunPasses();
}
