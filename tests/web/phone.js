// A touch phone in headless Chromium, with the built site served under a path of its own.

import { execFileSync, spawn } from 'node:child_process';
import { mkdirSync, readdirSync, readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { createInterface } from 'node:readline';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const root = fileURLToPath(new URL('../../', import.meta.url));
export const site = process.env.PELLIX_SITE ?? `${root}build/web/site/`;  // a folder that ends in a slash
export const shots = `${root}build/web/shots/`;
export const onItsSide = { width: 844, height: 390 };
export const upright = { width: 390, height: 844 };
const density = 3;
const types = { html: 'text/html', js: 'text/javascript', wasm: 'application/wasm' };

/**
 * `serve(file, bytes, response)` may answer a request its own way, and then returns true. The page is opened once it
 * has loaded, or at the moment named by `waitUntil` as the browser names it. The phone's `touch` takes points of the
 * stage and touches where they are drawn: on a page taller than wide, a quarter turn clockwise.
 */
export async function openPhone(test, { serve, before, size = onItsSide, waitUntil = 'load' } = {}) {
  const server = createServer((request, response) => {
    const file = request.url.replace('/some/where/', '') || 'index.html';
    const bytes = readFileSync(site + file);
    response.setHeader('content-type', types[file.split('.').pop()] ?? 'application/octet-stream');
    if (!serve?.(file, bytes, response)) response.end(bytes);
  });
  await new Promise((listening) => server.listen(0, '127.0.0.1', listening));
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? execFileSync('which', ['chromium']).toString().trim(),
    args: ['--disable-quic'],
  });
  test.after(async () => {
    await browser.close();
    server.closeAllConnections();
    server.close();
  });

  const context = await browser.newContext({
    viewport: size, deviceScaleFactor: density, hasTouch: true, isMobile: true,
  });
  const page = await context.newPage();
  const address = `http://127.0.0.1:${server.address().port}/some/where/`;
  const complaints = [];
  page.on('console', (message) => message.type() === 'error' && complaints.push(message.text()));
  page.on('pageerror', (error) => complaints.push(error.message));
  const own = [address, `blob:${new URL(address).origin}/`];  // the site, and what the page made of its bytes
  page.on('request', (request) => own.some((url) => request.url().startsWith(url)) ||
      complaints.push(`fetched ${request.url()}`));
  if (before) await page.addInitScript(before);
  await page.goto(address, { waitUntil });

  const session = await context.newCDPSession(page);
  const phone = { page, complaints, size };
  const onPage = ([x, y]) => {
    const { width, height } = phone.size;
    if (height > width) return { x: width - y * width / 700, y: x * height / 1400 };
    return { x: x * width / 1400, y: y * height / 700 };
  };
  phone.touch = (type, ...points) => session.send('Input.dispatchTouchEvent', {
    type,
    touchPoints: points.map(onPage),
  });
  /**
   * Turns the phone, or gives its page another shape, and lets the page see that before the next touch. The screen
   * turns too: left as it was, it would be smaller than the page, which then takes touches near its edge for scrolls.
   */
  phone.resize = async (to) => {
    phone.size = to;
    await page.setViewportSize(to);
    const turned = to.height > to.width;
    await session.send('Emulation.setDeviceMetricsOverride', {
      ...to, mobile: true, deviceScaleFactor: density, screenWidth: to.width, screenHeight: to.height,
      screenOrientation: turned ? { type: 'portraitPrimary', angle: 0 } : { type: 'landscapePrimary', angle: 90 },
    });
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  };
  return phone;
}

/** The most resident memory that each process started by this one has held, in MB, added up: browsers and drivers. */
export function peakMemory() {
  const children = new Map();
  const read = (file) => {
    try {
      return readFileSync(file, 'utf8');
    } catch {
      return '';  // a process that has ended meanwhile
    }
  };
  for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    const stat = read(`/proc/${pid}/stat`);
    const parent = stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1];  // after the name, which may hold anything
    children.set(parent, [...children.get(parent) ?? [], pid]);
  }
  let kilobytes = 0;
  for (const pending = [...children.get(String(process.pid)) ?? []]; pending.length > 0;) {
    const pid = pending.pop();
    pending.push(...children.get(pid) ?? []);
    kilobytes += Number(/VmHWM:\s*(\d+)/.exec(read(`/proc/${pid}/status`))?.[1] ?? 0);
  }
  return kilobytes / 1024;
}

/** Plays driver commands on the phone by real touches, with pellix-drive beside it to say where and what to expect. */
export class Twin {
  constructor(test, phone, options = []) {
    this.phone = phone;
    this.driver = spawn(`${root}build/pellix-drive`, options);
    this.answers = createInterface({ input: this.driver.stdout })[Symbol.asyncIterator]();
    test.after(() => this.driver.kill());
  }

  async ask(command) {
    this.driver.stdin.write(`${command}\n`);
    const answer = JSON.parse((await this.answers.next()).value);
    if (!answer.ok) throw new Error(`${command}: ${answer.error}`);
    return answer;
  }

  async run(...commands) {
    for (const command of commands.filter((line) => line.trim() && !line.startsWith('#'))) {
      const [verb, ...rest] = command.split(' ');
      const numbers = rest.map(Number);
      for (const point of (await this.ask(command)).taps ?? []) {
        await this.phone.touch('touchStart', point);
        await this.phone.touch('touchEnd');
      }
      if (verb === 'wait') await sleep(numbers[0] + 50);
      if (verb === 'down') await this.phone.touch('touchStart', numbers);
      if (verb === 'move') await this.phone.touch('touchMove', numbers);
      if (verb === 'up') await this.phone.touch('touchEnd');
      if (verb === 'back') await this.phone.page.evaluate(() => history.back());
    }
  }

  /** Waits until the phone's screen shows what the driver does, and keeps a screenshot of it in build/web/shots. */
  async agree(name) {
    mkdirSync(shots, { recursive: true });
    await this.ask(`shot ${shots}${name}-expected.png`);
    let difference;
    for (let tries = 0; tries < 60 && !(difference < alike); ++tries) {
      await sleep(250);
      difference = await screenDifference(this.phone, name, name);
    }
    if (!(difference < alike)) throw new Error(`the phone does not show "${name}": a difference of ${difference}`);
  }
}

/** Below this, the screen shows the driver's picture (see worstBlockDifference). */
export const alike = 24;

/**
 * Keeps a screenshot of the phone as `name` in build/web/shots, and says how far it is from what the driver showed
 * when it was last asked to agree on `expected`.
 */
export async function screenDifference(phone, expected, name) {
  const picture = readFileSync(`${shots}${expected}-expected.png`).toString('base64');
  const shown = await phone.page.screenshot({ path: `${shots}${name}.png` });
  return phone.page.evaluate(worstBlockDifference, [picture, shown.toString('base64')]);
}

/**
 * Runs in the page: the largest difference in brightness, out of 255, between any two blocks of 25 by 25 of the
 * stage, as the driver draws it and as the screen shows it, turned back if it stands upright.
 */
async function worstBlockDifference(pngs) {
  const [expected, shown] = await Promise.all(pngs.map(
      (png) => createImageBitmap(new Blob([Uint8Array.from(atob(png), (c) => c.charCodeAt(0))]))));
  const blocksOf = (image) => {
    const pen = new OffscreenCanvas(1400, 700).getContext('2d');
    const { width, height } = image;
    if (height > width) pen.setTransform(0, -700 / width, 1400 / height, 0, 0, 700);
    else pen.setTransform(1400 / width, 0, 0, 700 / height, 0, 0);
    pen.drawImage(image, 0, 0);
    const blocks = new Array(56 * 28).fill(0);
    const { data } = pen.getImageData(0, 0, 1400, 700);
    for (let pixel = 0; pixel < 1400 * 700; ++pixel) {
      const block = Math.floor(pixel / 1400 / 25) * 56 + Math.floor(pixel % 1400 / 25);
      blocks[block] += (data[4 * pixel] + data[4 * pixel + 1] + data[4 * pixel + 2]) / 3 / 625;
    }
    return blocks;
  };
  const onScreen = blocksOf(shown);
  return Math.max(...blocksOf(expected).map((block, index) => Math.abs(block - onScreen[index])));
}
