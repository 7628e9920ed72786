// The page around the game: the loading bar while its files arrive, the
// window size it starts at, and fullscreen on request.
(function () {
  var progress = document.getElementById("progress");
  var status = document.getElementById("status");
  var loading = document.getElementById("loading");
  var canvas = document.getElementById("canvas");
  var fullscreen = document.getElementById("fullscreen");

  window.Module = {
    canvas: canvas,
    // Start at the window's size; SDL follows it from then on.
    arguments: ["--window", Math.max(1, innerWidth) + "x" + Math.max(1, innerHeight)],
    // Emscripten reports "Downloading data... (got/total)" while the files come.
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || "");
      if (!m) return;
      var got = Number(m[1]), total = Math.max(1, Number(m[2]));
      progress.style.width = (100 * got / total) + "%";
      status.textContent = "Loading… " + (got / 1e6).toFixed(1) + " of " + (total / 1e6).toFixed(1) + " MB";
    },
    monitorRunDependencies: function (left) {
      if (left === 0) progress.style.width = "100%";
    },
    onRuntimeInitialized: function () {
      loading.classList.add("done");
      canvas.focus();
    },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
  };
  window.addEventListener("pawprints-quit", function () { document.getElementById("ended").classList.add("shown"); });
  window.addEventListener("error", function () { status.textContent = "The game could not start."; });

  var root = document.documentElement;
  if (!root.requestFullscreen) fullscreen.classList.add("unsupported");
  fullscreen.addEventListener("click", function () {
    root.requestFullscreen({ navigationUI: "hide" }).then(function () {
      // A phone in fullscreen keeps to landscape where it can.
      if (screen.orientation && screen.orientation.lock) screen.orientation.lock("landscape").catch(function () {});
    }).catch(function () {});
    canvas.focus();
  });
})();
