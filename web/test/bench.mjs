// The web build's bench: frames per second of level 1 in headless Chromium (WebGL 2 on SwiftShader, the
// phone-sized page of the browser test, the game on the browser's own clock) while its committed solution
// is played, beside the rate of the same page held on an empty frame (the browser's own ceiling on this
// machine); and the download a player's browser fetches (page, icon, script, wasm and packaged assets), gzipped.
//   node bench.mjs SITE_FOLDER SOLUTION_JSON
// The last line is the bench's JSON report.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { installFrameDriver, launch, phonePage, release, serve, touch } from './browser.mjs';

const [site, solutionFile] = process.argv.slice(2);
if (!site || !solutionFile) {
  console.error('usage: node bench.mjs SITE_FOLDER SOLUTION_JSON');
  process.exit(2);
}
const solution = JSON.parse(fs.readFileSync(solutionFile, 'utf8')).events;

const download = {};
for (const name of ['index.html', 'icon.png', 'app.js', 'app.wasm', 'app.data']) {
  const bytes = fs.readFileSync(path.join(site, name));
  download[name] = { bytes: bytes.length, gzipped: zlib.gzipSync(bytes, { level: 9 }).length };
}
const gzipped = Object.values(download).reduce((sum, f) => sum + f.gzipped, 0);

const lines = [];
const server = await serve(site);
const browser = await launch();
let fps = 0, ceiling = 0;
try {
  const page = await phonePage(browser, lines);
  await page.goto(`${server.url}?scene=1`);
  await installFrameDriver(page);
  const start = Date.now();
  while (!lines.some((l) => l.includes('GameManager: Level Loaded'))) {
    if (Date.now() - start > 120000) throw new Error('level 1 did not load');
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  // The rate with the game's frames skipped: what requestAnimationFrame gives this page here.
  const rate = (ms) => page.evaluate((span) => new Promise((resolve) => {
    const driver = window.zelboDriver, first = driver.frame, t0 = performance.now();
    setTimeout(() => resolve(((driver.frame - first) * 1000) / (performance.now() - t0)), span);
  }), ms);
  await page.evaluate(() => { Module.preMainLoop = () => { window.zelboDriver.frame++; return false; }; });
  ceiling = await rate(3000);
  await page.evaluate(() => {
    window.zelboDriver.frame = 0;
    Module.preMainLoop = () => true;
  });
  await release(page);
  // The solution's gestures at their times on the game's 60 frames a second, the rate counted meanwhile.
  const played = rate(8000);
  const t0 = Date.now();
  for (const event of solution) {
    const due = t0 + (event.at * 1000) / 60;
    if (due > Date.now()) await new Promise((resolve) => setTimeout(resolve, due - Date.now()));
    await touch(page, event.pointer, event.x, event.y);
  }
  fps = await played;
} finally {
  await browser.close();
  await server.close();
}

for (const [name, f] of Object.entries(download))
  console.log(`${name.padEnd(10)} ${(f.bytes / 1048576).toFixed(2).padStart(6)} MB, gzipped ${(f.gzipped / 1048576).toFixed(2)} MB`);
console.log(`level 1: ${fps.toFixed(1)} frames/s; the page's frame ceiling here: ${ceiling.toFixed(1)} frames/s`);
console.log(JSON.stringify({
  bench: 'web',
  figures: {
    level1Fps: Number(fps.toFixed(1)),
    frameCeilingFps: Number(ceiling.toFixed(1)),
    level1FpsRatioToCeiling: Number((fps / ceiling).toFixed(3)),
    downloadGzippedMB: Number((gzipped / 1048576).toFixed(3)),
    wasmGzippedMB: Number((download['app.wasm'].gzipped / 1048576).toFixed(3)),
    assetsGzippedMB: Number((download['app.data'].gzipped / 1048576).toFixed(3)),
  },
  goals: { downloadGzippedMB: { max: 4 } },
}));
