#pragma once
// What the puzzles read besides the pointer: the pad and the keyboard. The
// keyboard stands in for the pad wherever a puzzle takes the pad: the arrow
// keys drive the first stick's axes, Enter and Space are its confirm.
class gameManager;

namespace puzzles {

// The pad's confirm button or the keyboard's (Enter, keypad Enter, Space).
bool ConfirmDown();
// The stronger of the two sticks (or direction pad) on one axis, past the
// dead zone: `second` is "Horizontal2" or "Vertical2", `first` the first
// stick's axis of the same direction, which the arrow keys also drive.
float EitherStick(const char* second, const char* first);
// The player steers with the pad or the keyboard rather than the pointer.
bool PadOrKeys(gameManager* gm);

}  // namespace puzzles
