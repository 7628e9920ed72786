#pragma once
// Asks the player about save-data trouble through the pop-up window: a
// broken main save that the boot replaced by a backup (confirm deletes the
// broken copy kept aside, cancel keeps it), and a save that could not be
// written (confirm tries again).
class BaseSaveData;

namespace save_error_prompts {
// Subscribes to the container's save errors and asks about a recovery the
// load made. The game manager calls it once it has the default container.
void Install(BaseSaveData& save);
}  // namespace save_error_prompts
