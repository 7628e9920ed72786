// Runs inside the program before main: where the game finds its files, and
// the saves folder kept in IndexedDB, read in before the game starts.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.PAWPRINTS_ASSETS = "/assets";
  ENV.PAWPRINTS_BUILT_ASSETS = "/built";
  // The desktop's default data folder ($HOME/.local/share/pawprints).
  var data = "/home/web_user/.local/share";
  FS.mkdirTree(data);
  FS.mount(IDBFS, {}, data);
  addRunDependency("data-folder");
  FS.syncfs(true, function (err) {
    if (err) console.error("saves: could not read the data folder: " + err);
    removeRunDependency("data-folder");
  });
});
