#pragma once
// The input script of --input-script, played from the first frame, and the
// recording of --record-input, written when input closes.
namespace eng::input_detail {

// A script that does not load quits the game with status 1.
void StartScriptSession();
void StopScriptSession();

}  // namespace eng::input_detail
