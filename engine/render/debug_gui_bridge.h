#pragma once
// Render-module side of the debug GUI.
namespace eng::render {
// Ends the GUI's context before the window goes (safe when never started).
void ShutdownDebugGui();
// A window of the GUI is open (it draws straight to the device, every frame).
bool DebugGuiOpen();
}  // namespace eng::render
