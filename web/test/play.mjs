// Plays the browser build in headless Chromium (Debian's, driven by
// playwright-core) the way a phone player would: logos, "New Game" tapped,
// the cat walks to a tap, the kitchen door into the garden; then the page is
// reloaded and "Continue" returns to the garden. Once in a landscape phone
// (780 x 360 CSS pixels at a device scale of 3: 2340 x 1080) and once at
// 1024 x 768, both with touch, at the same time. Screenshots go to OUT;
// figures (ms from the page's start, the game's time per frame while the
// cat walks) are printed and written to OUT/figures.json.
//   node web/test/play.mjs URL OUT
import { createRequire } from "node:module";
import { mkdirSync, writeFileSync } from "node:fs";

const require = createRequire(`${process.env.PAWPRINTS_WEB_NODE}/`);
const { chromium } = require("playwright-core");
const [url, out] = process.argv.slice(2);
mkdirSync(out, { recursive: true });

const failures = [];
function check(ok, what) {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures.push(what);
}

// Where the game draws: the camera keeps 5 units of half height up to 16:9
// and the 16:9 middle on squarer screens; the title's buttons sit at a
// fixed share of the screen height.
function layout(view) {
  const w = view.width, h = view.height;
  const unit = Math.min(h / 10, w / (160 / 9));  // CSS pixels per world unit
  return {
    world: (x, y) => ({ x: w / 2 + x * unit, y: h / 2 - y * unit }),
    share: (x, y) => ({ x: w * x, y: h * y }),
  };
}

async function play(browser, name, options) {
  const context = await browser.newContext({ ...options, hasTouch: true, isMobile: options.deviceScaleFactor > 1 });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
  const at = layout(options.viewport);
  const shot = async (label) => {
    const file = `${out}/${name}_${label}.png`;
    const png = await page.screenshot({ path: file });
    return png;
  };
  // The share of a grid of points over a screenshot's lower right quarter
  // that is not black: a game drawn at the page's CSS size into a canvas of
  // the device's pixels fills only its upper left corner. The page's own
  // browser decodes the picture.
  const litShare = (png) =>
    page.evaluate(async (data) => {
      const img = new Image();
      img.src = `data:image/png;base64,${data}`;
      await img.decode();
      const c = document.createElement("canvas");
      c.width = img.width;
      c.height = img.height;
      const g = c.getContext("2d");
      g.drawImage(img, 0, 0);
      const pixels = g.getImageData(0, 0, img.width, img.height).data;
      let lit = 0;
      for (let i = 0; i < 8; i++)
        for (let j = 0; j < 8; j++) {
          const x = Math.floor(img.width * (0.5 + (0.45 * i) / 7)), y = Math.floor(img.height * (0.5 + (0.45 * j) / 7));
          const at = (y * img.width + x) * 4;
          if (pixels[at] + pixels[at + 1] + pixels[at + 2] > 30) lit++;
        }
      return lit / 64;
    }, png.toString("base64"));
  // Resolves with the time (ms from the page's start) the scene came up.
  const sceneShown = (scene, seconds) =>
    page.evaluate(({ scene, seconds }) => new Promise((resolve) => {
      if (window.Module && Module.scene === scene) return resolve(performance.now());
      const timer = setTimeout(() => resolve(-1), seconds * 1000);
      window.addEventListener("pawprints-scene", (e) => {
        if (e.detail.scene === scene) { clearTimeout(timer); resolve(e.detail.at); }
      });
    }), { scene, seconds });
  const tap = async (p) => { await page.touchscreen.tap(p.x, p.y); };

  const figures = {};
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.scene !== undefined, null, { timeout: 60000 });
  figures.firstLogoMs = await sceneShown("Logo", 30);
  check(figures.firstLogoMs > 0, `${name}: the logos`);
  await page.waitForTimeout(1500);
  await shot("logos");
  figures.titleMs = await sceneShown("0", 30);
  check(figures.titleMs > 0, `${name}: the title after the logos`);
  await page.waitForTimeout(1000);
  const title = await shot("title");
  const { width, height } = options.viewport, scale = options.deviceScaleFactor;
  const drawn = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  const lit = await litShare(title);
  check(drawn[0] === width * scale && drawn[1] === height * scale && lit > 0.9,
        `${name}: the game draws the whole window at the device's pixels (${drawn.join(" x ")}, ${Math.round(lit * 100)} % of the lower right lit)`);

  await page.tap("#fullscreen");
  check(await page.evaluate(() => !!document.fullscreenElement), `${name}: fullscreen on request`);
  await page.evaluate(() => document.exitFullscreen());
  await page.waitForTimeout(500);

  await tap(at.share(0.5, 0.556));  // "New Game"
  check((await sceneShown("1", 20)) > 0, `${name}: "New Game" opens the kitchen`);
  await page.waitForTimeout(1500);
  const before = await shot("kitchen");
  await page.evaluate(() => { Module.frameTimes = []; });
  await tap(at.world(2, -3.6));  // the floor across the kitchen
  await page.waitForTimeout(3000);
  const walk = await page.evaluate(() => Module.frameTimes.slice());
  const after = await shot("kitchen_walked");
  check(!before.equals(after), `${name}: the cat walked to the tap`);
  walk.sort((a, b) => a - b);
  figures.walkFrameMedianMs = walk[Math.floor(walk.length / 2)];
  figures.walkFrameP90Ms = walk[Math.floor(walk.length * 0.9)];
  figures.walkFrames = walk.length;

  await tap(at.world(7.2, 0.5));  // the kitchen door
  check((await sceneShown("2", 20)) > 0, `${name}: the door opens into the garden`);
  await page.waitForTimeout(1500);
  await shot("garden");
  // The autosave runs every 5 s; the browser's storage takes it after.
  await page.waitForTimeout(7000);

  await page.reload();
  await page.waitForFunction(() => window.Module && Module.scene !== undefined, null, { timeout: 60000 });
  check((await sceneShown("0", 40)) > 0, `${name}: the title again after a reload`);
  await page.waitForTimeout(1000);
  await shot("title_continue");
  await tap(at.share(0.5, 0.708));  // "Continue"
  check((await sceneShown("2", 20)) > 0, `${name}: "Continue" returns to the garden`);
  await page.waitForTimeout(1500);
  await shot("garden_continued");

  // Held upright the page asks to turn the phone; turned back, the game
  // fills the window again.
  const turnShown = () => page.evaluate(() => getComputedStyle(document.getElementById("turn")).display !== "none");
  await page.setViewportSize({ width: height, height: width });
  await page.waitForTimeout(500);
  check(await turnShown(), `${name}: held upright, "Turn your phone"`);
  await shot("portrait");
  await page.setViewportSize({ width, height });
  await page.waitForTimeout(1000);
  const again = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  check(!(await turnShown()) && again[0] === width * scale && again[1] === height * scale,
        `${name}: turned back, the game fills the window`);
  check(errors.length === 0, `${name}: no errors on the page${errors.length ? ": " + errors.join(" | ") : ""}`);
  await context.close();
  return figures;
}

const browser = await chromium.launch({
  executablePath: process.env.PAWPRINTS_CHROMIUM || "/usr/bin/chromium",
  // WebGL in software, and sound without a first tap.
  args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--autoplay-policy=no-user-gesture-required"],
});
const results = {};
try {
  // Side by side: each page mostly waits for the game's own timing.
  [results.phone, results.tablet] = await Promise.all([
    play(browser, "phone", { viewport: { width: 780, height: 360 }, deviceScaleFactor: 3 }),
    play(browser, "1024x768", { viewport: { width: 1024, height: 768 }, deviceScaleFactor: 1 }),
  ]);
} catch (e) {
  failures.push(String(e));
  console.log(`FAIL ${e}`);
} finally {
  await browser.close();
}
writeFileSync(`${out}/figures.json`, JSON.stringify(results, null, 2) + "\n");
console.log(JSON.stringify(results));
process.exit(failures.length ? 1 : 0);
