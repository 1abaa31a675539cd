// A phone held upright: the stage is drawn a quarter turn round, and the page may change its shape at any time.

import assert from 'node:assert/strict';
import { mkdirSync, readFileSync } from 'node:fs';
import { test } from 'node:test';

import { alike, onItsSide, openPhone, root, screenDifference, shots, Twin, upright } from './phone.js';

/** The canvas's size, and a digest of what it holds. */
const canvasPixels = (page) => page.evaluate(async () => {
  const canvas = document.querySelector('canvas');
  const { width, height } = canvas;
  const { data } = canvas.getContext('2d').getImageData(0, 0, width, height);
  const digest = [...new Uint8Array(await crypto.subtle.digest('SHA-256', data))];
  return { width, height, digest: digest.map((byte) => byte.toString(16).padStart(2, '0')).join('') };
});

/** Checks that the canvas holds what painting it all anew does, which a change of the page's shape brings about. */
async function paintedAsAWhole(phone, twin, name) {
  await twin.agree(name);
  const painted = await canvasPixels(phone.page);
  const { width, height } = phone.size;
  await phone.resize({ width: width + 1, height });
  const laidAnew = (wider) => document.querySelector('canvas').getBoundingClientRect().width === wider;
  await phone.page.waitForFunction(laidAnew, width + 1);
  assert.equal((await canvasPixels(phone.page)).digest, painted.digest);
}

test('a level is played by touch on a phone held upright, and turned wide in the middle of a drag', async (t) => {
  const phone = await openPhone(t, { size: upright });
  const twin = new Twin(t, phone);
  await twin.ask('wait 2700');
  await twin.agree('turned-title');

  const lines = readFileSync(`${root}tests/walkthroughs/level3.txt`, 'utf8').split('\n');
  const secondDrag = lines.indexOf('down 727 278');
  await twin.run(...lines.slice(lines.indexOf('tap play_btn'), secondDrag));
  await twin.agree('turned-pointer-dragged');

  // Half way through the next drag, the page turns wide. The pointer stays where the finger had taken it, and the
  // finger moves it no more: the driver's finger is simply lifted there.
  await twin.run('down 727 278', 'move 640 428');
  await phone.resize(onItsSide);
  await twin.ask('up 640 428');
  await phone.touch('touchMove', [467, 428]);
  await phone.touch('touchEnd');
  await twin.agree('pointer-left-half-way');
  const { width, height } = await canvasPixels(phone.page);
  assert.deepEqual([width, height], [2100, 1050]);

  await twin.run('down 640 428', 'move 467 428', 'up 467 428');

  // The page stands upright again while the cupboard's key turns.
  const keyTurned = lines.indexOf('tap self_mc') + 1;
  await twin.run(...lines.slice(secondDrag + 3, keyTurned));
  await phone.resize(upright);
  await twin.run(lines[keyTurned]);
  await twin.agree('turned-again');
  const door = lines.indexOf('# The door.');
  await twin.run(...lines.slice(keyTurned + 1, door));

  // Since the page last changed its shape, only what changed has been painted, from one view and panel to another
  // and in the strip.
  await paintedAsAWhole(phone, twin, 'turned-before-the-door');

  await twin.run(...lines.slice(door));
  await twin.agree('turned-level-select');
  assert.deepEqual(phone.complaints, []);
});

test('a panel that slides in under the strip is painted only where it moves, as if painted anew', async (t) => {
  const phone = await openPhone(t);
  const twin = new Twin(t, phone);
  const lines = readFileSync(`${root}tests/walkthroughs/level1.txt`, 'utf8').split('\n');
  await twin.run(...lines.slice(0, lines.indexOf('tap obj1') + 2));
  await paintedAsAWhole(phone, twin, 'panel-slid-in');
});

/** Where a paint finds the page and the canvas on it, as the page of that size lays the stage. */
const laidFor = ({ width, height }) => ({ page: [width, height], canvas: [width, height], turned: height > width });

// The phone turns, once or twice, while a view's pictures are held back from decoding; then a finger touches the
// stage as it lies by then, and the pictures are let go.
for (const [name, turns] of [['once', [upright]], ['and back', [upright, onItsSide]]]) {
  test(`a page that turns while a view's pictures are decoded shows the picture it had at once: ${name}`, async (t) => {
    const phone = await openPhone(t, {
      before: () => {
        // The game's pictures wait to be decoded while `held` is a list (the screenshots compared with the driver's
        // are not held), and each paint notes how the canvas lies over the page.
        window.held = null;
        const decode = createImageBitmap;
        window.createImageBitmap = (...args) => {
          const bitmap = decode(...args);
          return held && args[0].type === 'image/webp' ? new Promise((done) => held.push(() => done(bitmap))) : bitmap;
        };
        window.paints = [];
        const drawImage = CanvasRenderingContext2D.prototype.drawImage;
        CanvasRenderingContext2D.prototype.drawImage = function (...args) {
          if (this.canvas === document.querySelector('canvas')) {
            const { width, height } = this.canvas.getBoundingClientRect();
            const { clientWidth, clientHeight } = document.documentElement;
            const turned = this.canvas.style.transform !== 'none';
            paints.push({ page: [clientWidth, clientHeight], canvas: [width, height], turned });
          }
          return drawImage.apply(this, args);
        };
      },
    });
    const twin = new Twin(t, phone);
    await twin.run('wait 2700', 'tap play_btn', 'tap levl1');
    await twin.agree('first-view');
    await phone.page.evaluate(() => { window.held = []; });
    await twin.run('tap hit2');
    await phone.page.waitForFunction(() => held.length > 0);
    for (const [turn, size] of turns.entries()) {
      await phone.page.evaluate(() => { paints.length = 0; });
      await phone.resize(size);
      // Before the next view's pictures come, the first view is laid for the page and painted whole.
      const shot = `turned-while-decoding-${name}-${turn}`;
      const difference = await screenDifference(phone, 'first-view', shot);
      assert.ok(difference < alike, `the first view is not shown as the page lies: a difference of ${difference}`);
      const laid = await phone.page.evaluate(() => paints);
      assert.ok(laid.length > 0);
      for (const paint of laid) assert.deepEqual(paint, laidFor(size));
    }
    // A touch finds the stage as the canvas lies by now; the view that it opens follows the one held back.
    await twin.run('tap kit_mc');
    await phone.page.evaluate(() => {
      paints.length = 0;
      const decodes = held;
      held = null;
      decodes.forEach((decoded) => decoded());
    });
    await twin.agree(`turned-while-decoding-${name}`);
    const paints = await phone.page.evaluate(() => paints);
    assert.ok(paints.length > 0);
    for (const paint of paints) assert.deepEqual(paint, laidFor(turns.at(-1)));
  });
}

/** The notice as it lies on the page: its box, and where its text stands and which way it reads. */
const noticeLaid = (page) => page.evaluate(() => {
  const notice = document.getElementById('notice');
  const { width, height, transform } = getComputedStyle(notice);
  const text = document.createRange();
  text.selectNodeContents(notice);
  const box = text.getBoundingClientRect();
  return {
    width, height, transform,
    centre: [Math.round(box.x + box.width / 2), Math.round(box.y + box.height / 2)],
    readsDown: box.height > box.width,
  };
});

/** As the stage lies: a quarter turn clockwise on a page strictly taller than wide. */
const laidAsTheStage = ({ width, height }) => ({
  ...height > width
    ? { width: `${height}px`, height: `${width}px`, transform: `matrix(0, 1, -1, 0, ${width}, 0)` }
    : { width: `${width}px`, height: `${height}px`, transform: 'none' },
  centre: [width / 2, height / 2],
  readsDown: height > width,
});

const held = (bytes, response, late) => late.push(() => response.end(bytes));
const missing = (bytes, response) => response.writeHead(404).end();
for (const [name, size, text, answer] of [
  ['late', upright, 'Lighting the lamps', held],
  ['missing', upright, 'could not be loaded', missing],
  ['missing-square', { width: 600, height: 600 }, 'could not be loaded', missing],
]) {
  test(`the notice lies as the stage does before the page's script has run: ${name}`, async (t) => {
    const late = [];
    const { page } = await openPhone(t, {
      size, waitUntil: 'commit', serve: (file, ...rest) => file === 'main.js' && answer(...rest, late),
    });
    await page.locator('#notice', { hasText: text }).waitFor();
    assert.equal(await page.locator('#notice').getAttribute('style'), null);  // the script has not laid it
    const laid = await noticeLaid(page);
    assert.deepEqual(laid, laidAsTheStage(size));
    mkdirSync(shots, { recursive: true });
    await page.screenshot({ path: `${shots}notice-${name}.png` });

    // The script, once it comes, lays it just so.
    late.forEach((arrive) => arrive());
    if (!late.length) return;
    await page.waitForFunction(() => document.getElementById('notice').style.transform);
    assert.deepEqual(await noticeLaid(page), laid);
  });
}
