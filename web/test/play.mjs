// The web build played in headless Chromium on a phone-sized touch screen: level 1 won by touch gestures
// made from its committed solution script, CONTINUE pressed, the page reloaded, and the progress (level 2,
// a second session) found in the data folder the browser kept; a screenshot of the start screen is saved
// and must not be blank. Sound must start with the first touch and not before, the haptic pulses reach the
// browser's vibrator as the game's configuration says, and a hidden tab pauses.
//   node play.mjs SITE_FOLDER SOLUTION_JSON SCREENSHOT_PNG
// Exits non-zero naming the step that failed.
import fs from 'node:fs';
import { installFrameDriver, launch, phonePage, release, runTo, serve, touch } from './browser.mjs';

const [site, solutionFile, screenshotFile] = process.argv.slice(2);
if (!site || !solutionFile || !screenshotFile) {
  console.error('usage: node play.mjs SITE_FOLDER SOLUTION_JSON SCREENSHOT_PNG');
  process.exit(2);
}
const solution = JSON.parse(fs.readFileSync(solutionFile, 'utf8')).events;
const hapticsOn = JSON.parse(fs.readFileSync(new URL('../../assets/Config/GameConfig.json', import.meta.url), 'utf8'))
  .gameSettings.haptics;

const lines = [];
const fail = (what) => { throw new Error(`${what}\n--- the page's last console lines:\n${lines.slice(-25).join('\n')}`); };

async function waitForLine(text, timeoutMs, from = 0) {
  const start = Date.now();
  for (;;) {
    const index = lines.findIndex((line, i) => i >= from && line.includes(text));
    if (index >= 0) return index;
    if (Date.now() - start > timeoutMs) fail(`no "${text}" in the page's log within ${timeoutMs / 1000} s`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

const readData = (page, name) => page.evaluate((file) => {
  try { return FS.readFile(file, { encoding: 'utf8' }); } catch (e) { return null; }
}, `/data/${name}`);

// The distinct colours of a PNG, counted by the browser's own decoder.
const distinctColours = (page, png) => page.evaluate(async (data) => {
  const image = new Image();
  image.src = `data:image/png;base64,${data}`;
  await image.decode();
  const canvas = new OffscreenCanvas(image.width, image.height);
  const context = canvas.getContext('2d');
  context.drawImage(image, 0, 0);
  const pixels = context.getImageData(0, 0, image.width, image.height).data;
  const seen = new Set();
  for (let i = 0; i < pixels.length; i += 4 * 7) seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
  return seen.size;
}, png.toString('base64'));

const server = await serve(site);
const browser = await launch();
let failed = false;
try {
  const page = await phonePage(browser, lines);
  // The phone's vibrator, as the page sees it.
  await page.evaluateOnNewDocument(() => {
    window.zelboVibrations = [];
    navigator.vibrate = (pattern) => { window.zelboVibrations.push(pattern); return true; };
  });
  // A fixed step of 1/60 s per frame, so the script's gestures land as they did when it was recorded.
  await page.goto(`${server.url}?fixed-delta`);
  await installFrameDriver(page);
  await waitForLine('GameManager: Level Loaded', 120000);
  if (await page.evaluate(() => Boolean(Module.SDL2 && Module.SDL2.audioContext)))
    fail('sound started before the player touched the screen');

  // The level waits for the first press; the script's gestures follow it at their own distances in frames.
  const base = (await page.evaluate(() => window.zelboDriver.frame)) + 30 - solution[0].at;
  for (const event of solution) {
    await runTo(page, base + event.at);
    await touch(page, event.pointer, event.x, event.y);
  }
  await release(page);
  await waitForLine('GameManager: Level Complete', 60000);
  await waitForLine("Sound through SDL's", 1000);
  const sound = await page.evaluate(() => Module.SDL2.audioContext.state);
  if (sound !== 'running') fail(`the sound did not start with the first touch (its audio context is ${sound})`);

  // The game's configuration switches its haptics on or off; the vibrator follows it.
  const vibrations = await page.evaluate(() => window.zelboVibrations);
  if (hapticsOn && (vibrations.length === 0 || vibrations.some((ms) => !(ms > 0))))
    fail(`the level's haptic pulses did not reach the vibrator (${JSON.stringify(vibrations)})`);
  if (!hapticsOn && vibrations.length > 0)
    fail(`the vibrator moved with the game's haptics switched off (${JSON.stringify(vibrations)})`);

  // CONTINUE, once the win screen has counted up, takes the player to level 2.
  await new Promise((resolve) => setTimeout(resolve, 500));
  const frame = await page.evaluate(() => window.zelboDriver.frame);
  await runTo(page, frame + 240);
  await touch(page, 'down', 270, 155);
  await runTo(page, frame + 244);
  await touch(page, 'up', 270, 155);
  await release(page);
  const loaded = lines.length;
  await waitForLine('GameManager: Level Loaded', 60000, loaded);
  // The write of the level reaches the browser's storage a moment later.
  const kept = await page.waitForFunction(() => new Promise((resolve) => {
    const open = indexedDB.open('/data');
    open.onsuccess = () => {
      const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/data/prefs.json');
      get.onsuccess = () => {
        const text = get.result ? new TextDecoder().decode(get.result.contents) : '';
        resolve(/"LEVELKEY": 2/.test(text));
      };
      get.onerror = () => resolve(false);
    };
    open.onerror = () => resolve(false);
  }), { timeout: 20000, polling: 200 }).catch(() => null);
  if (!kept) fail('the browser\'s storage never held level 2');

  // A reload: a second session that starts where the player left off.
  const reloaded = lines.length;
  await page.reload();
  await waitForLine('GameManager: Level Loaded', 120000, reloaded);
  const prefs = JSON.parse((await readData(page, 'prefs.json')) || '{}');
  const save = JSON.parse((await readData(page, 'SaveData')) || '{}');
  if (prefs.int?.LEVELKEY !== 2) fail(`after the reload the stored level is ${prefs.int?.LEVELKEY}, not 2`);
  if (save.sessionNumber !== '2') fail(`after the reload the session count is ${save.sessionNumber}, not 2`);

  // The start screen of level 2, once its intro has played.
  await new Promise((resolve) => setTimeout(resolve, 2000));
  const png = await page.screenshot({ type: 'png' });
  fs.writeFileSync(screenshotFile, png);
  const colours = await distinctColours(page, png);
  if (colours < 20) fail(`the screenshot ${screenshotFile} is blank (${colours} colours)`);
  // A tab sent to the background pauses the game; brought back, it resumes.
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const shown = lines.length;
  await setHidden(true);
  await waitForLine('Paused: the window is hidden', 5000, shown);
  await setHidden(false);
  await waitForLine('Resumed', 5000, shown);
  console.log(`web test: level 1 won by touch, level 2 and session 2 kept over a reload, a hidden tab paused, ` +
              `start screen in ` +
              `${screenshotFile} (${colours} colours)`);
} catch (error) {
  failed = true;
  console.error(`web test: ${error.message}`);
} finally {
  await browser.close();
  await server.close();
}
process.exit(failed ? 1 : 0);
