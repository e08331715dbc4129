// What the browser test and the bench share: the site served on 127.0.0.1, Debian's Chromium started
// headless with WebGL 2 on SwiftShader, and a page on a phone-sized touch screen.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
};

/// Serves `folder` on 127.0.0.1 at a free port; resolves to { url, close }.
export function serve(folder) {
  const root = path.resolve(folder);
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    const file = path.join(root, name === '/' ? 'index.html' : name);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((done) => server.close(done)),
  })));
}

/// Chromium from ZELBO_CHROMIUM or the PATH.
export function chromiumPath() {
  if (process.env.ZELBO_CHROMIUM) return process.env.ZELBO_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error('no chromium on the PATH (set ZELBO_CHROMIUM)');
}

export async function launch() {
  const args = [
    '--headless=new', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--ignore-gpu-blocklist', '--autoplay-policy=user-gesture-required',
  ];
  // Chromium refuses to start as root with its sandbox; users are not root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromiumPath(), headless: true, args });
}

/// A page on a phone's screen: 360 × 640 CSS pixels at a device pixel ratio of 2, with touch.
export async function phonePage(browser, lines) {
  const page = await browser.newPage();
  await page.setViewport({ width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  page.on('console', (message) => lines.push(message.text()));
  page.on('pageerror', (error) => lines.push(`pageerror: ${error.message}`));
  return page;
}

/// Counts the game's frames and holds the frame loop between frames when asked (the page's own hooks of
/// Emscripten's main loop), so that input lands on the frame a script names.
export async function installFrameDriver(page) {
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun, { timeout: 120000 });
  await page.evaluate(() => {
    const driver = (window.zelboDriver = { frame: 0, holdAt: -1, held: null });
    Module.preMainLoop = () => driver.holdAt < 0 || driver.frame < driver.holdAt;
    Module.postMainLoop = () => {
      driver.frame++;
      if (driver.frame === driver.holdAt && driver.held) driver.held();
    };
  });
}

/// Runs frames until `frame` frames have run since the driver was installed, then holds the loop there.
export async function runTo(page, frame) {
  await page.evaluate((target) => new Promise((resolve) => {
    const driver = window.zelboDriver;
    driver.holdAt = target;
    if (driver.frame >= target) resolve();
    else driver.held = resolve;
  }), frame);
}

/// Lets the frames run freely again.
export async function release(page) {
  await page.evaluate(() => { window.zelboDriver.holdAt = -1; window.zelboDriver.held = null; });
}

// Where a point of the game's 540 × 960 window (script positions, from its bottom left) is on the page.
async function pagePoint(page, x, y) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  return { x: box.left + (x / 540) * box.width, y: box.top + (1 - y / 960) * box.height };
}

/// One finger on the touch screen, at a point of the game's window: "down", "move" or "up" (a script's
/// pointer actions).
export async function touch(page, action, x, y) {
  const p = await pagePoint(page, x, y);
  if (action === 'down') await page.touchscreen.touchStart(p.x, p.y);
  else if (action === 'move') await page.touchscreen.touchMove(p.x, p.y);
  else await page.touchscreen.touchEnd();
}
