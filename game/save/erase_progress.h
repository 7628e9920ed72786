#pragma once
// Erasing the player's progress: every container's table in memory (the
// main save holds the progress and the slot copies) and the files under
// the save folder: saves, slot files, thumbnails, backups and broken
// copies kept aside. The preferences (settings, language, the compliance
// module's records) are a file of their own and stay.

// The number of files removed; files that could not be removed are logged.
int EraseAllProgress();
