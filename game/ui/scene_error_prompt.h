#pragma once
// Tells the player when a room could not be opened (its scene is missing
// or its file does not load): the game goes back to where the change began,
// and without a word the player would keep pressing a button that does
// nothing.
namespace scene_error_prompt {
// Once per run; installing again replaces the earlier listener.
void Install();
}  // namespace scene_error_prompt
