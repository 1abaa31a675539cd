// How fast the phone answers: plays level 1 by touch in headless Chromium, with each touch given time to settle,
// once at full speed and once with the processor slowed fourfold. Prints how long a touch takes to reach the frame
// that shows it, and how many frames the first panel's slide shows.
//
//   node tests/web/bench.js [SLOWDOWN...]
//
// PELLIX_SITE names another build of the site to measure, such as one of an earlier version.

import { readFileSync } from 'node:fs';
import { setTimeout as sleep } from 'node:timers/promises';

import { openPhone, root, Twin } from './phone.js';

const settleMs = 400;  // after each touch, so that no touch waits for the one before
const slideMs = 500;  // how long level 1's panels take to slide in

/** Runs in the page: notes when each touch ends, and when the main thread is done with each frame that paints. */
function watch() {
  window.bench = { touches: [], frames: [] };
  addEventListener('pointerup', (event) => bench.touches.push(event.timeStamp), true);
  const drawImage = CanvasRenderingContext2D.prototype.drawImage;
  let start = null;
  CanvasRenderingContext2D.prototype.drawImage = function (...args) {
    if (start === null && this.canvas === document.querySelector('canvas')) {
      start = performance.now();
      const after = new MessageChannel();  // a task that runs once the frame has been handed on
      after.port1.onmessage = () => {
        bench.frames.push([start, performance.now()]);
        start = null;
      };
      after.port2.postMessage(null);
    }
    return drawImage.apply(this, args);
  };
}

const percentile = (values, share) => values.sort((a, b) => a - b)[Math.floor(share * (values.length - 1))];

async function measure(slowdown) {
  const cleanUps = [];
  try {
    const phone = await openPhone({ after: (cleanUp) => cleanUps.push(cleanUp) }, { before: watch });
    const twin = new Twin({ after: (cleanUp) => cleanUps.push(cleanUp) }, phone);
    const lines = readFileSync(`${root}tests/walkthroughs/level1.txt`, 'utf8').split('\n');
    // Slowed from the start, headless Chromium was seen to fall into drawing about a frame a second.
    await twin.ask(lines.find((it) => it.startsWith('wait ')));
    await twin.agree('bench-title');
    const cdp = await phone.page.context().newCDPSession(phone.page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
    let slideStart = null;
    for (const line of lines.slice(lines.indexOf('tap play_btn')).filter((it) => it.trim() && !it.startsWith('#'))) {
      const answer = await twin.ask(line);
      for (const point of answer.taps ?? []) {
        await phone.touch('touchStart', point);
        await phone.touch('touchEnd');
        await sleep(settleMs);
      }
      if (line === 'tap obj1') slideStart = await phone.page.evaluate(() => bench.touches.at(-1));
      if (line.startsWith('wait ')) await sleep(Number(line.split(' ')[1]));
    }
    const { touches, frames } = await phone.page.evaluate(() => window.bench);
    const delays = touches.flatMap((touch, index) => {
      const frame = frames.find(([start]) => start >= touch && start < (touches[index + 1] ?? Infinity));
      return frame ? [frame[1] - touch] : [];
    });
    const slide = frames.filter(([start]) => start >= slideStart && start < slideStart + slideMs);
    const busy = frames.map(([start, end]) => end - start);
    console.log(`slowed ${slowdown}x: touch to frame ${percentile(delays, 0.5).toFixed(0)} ms at the median, ` +
                `${percentile(delays, 0.95).toFixed(0)} ms p95 (${delays.length} touches); ` +
                `${slide.length} frames in a ${slideMs} ms slide; a frame keeps the main thread ` +
                `${percentile(busy, 0.5).toFixed(0)} ms at the median`);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    await twin.agree(`bench-${slowdown}`);  // the play has gone as it should
  } finally {
    for (const cleanUp of cleanUps.reverse()) await cleanUp();
  }
}

for (const slowdown of process.argv.length > 2 ? process.argv.slice(2).map(Number) : [1, 4]) await measure(slowdown);
