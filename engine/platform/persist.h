#pragma once
// Keeps what was written to the persistent data folder beyond this run.
// The desktop's writes are on disk once synced, so this does nothing there;
// a browser keeps the folder in memory, and this copies its changes to the
// browser's own storage (IndexedDB), so a closed tab loses no more than a
// closed window would.
namespace eng {

class Persist {
public:
    // After every write, rename or removal in the data folder.
    static void AfterWrite();
};

}  // namespace eng
