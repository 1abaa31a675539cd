import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';

import { openPhone, peakMemory, root, site, Twin } from './phone.js';
import { misspelt, reworked } from './rework.js';

const notice = (page, text) => page.locator('#notice', { hasText: text }).waitFor();

/** Makes a picture's header claim 16383 by 16383 pixels, and leaves what followed it. */
function claimVastSize(picture) {
  picture.write('VP8L', 12);
  picture.writeUInt32LE(picture.length - 20, 16);
  picture.writeUInt8(0x2f, 20);
  picture.writeUInt32LE(16382 | 16382 << 14, 21);
  return true;
}

/**
 * Makes the music an hour of one sample that claims the 54 s of the game's own, as tests/support/endless.flac is:
 * its signature, its stream's information and the header of an empty padding, which here fills the entry up to the
 * frames at its end.
 */
function endlessMusic(music) {
  const endless = readFileSync(`${root}tests/support/endless.flac`);
  const framesAt = 46;
  music.fill(0);
  endless.copy(music, 0, 0, framesAt);
  music.writeUIntBE(music.length - endless.length, framesAt - 3, 3);
  endless.copy(music, music.length - (endless.length - framesAt), framesAt);
  return true;
}

/** Reads MessagePack, with each real number as where its bytes lie, and a map as an array of its pairs. */
function readMessagePack(bytes) {
  let at = 0;
  const skip = (width) => (at += width) - width;
  const count = (width) => bytes.readUIntBE(skip(width), width);
  const many = (length, read) => Array.from({ length }, read);
  const pair = () => [value(), value()];
  const text = (length) => bytes.toString('utf8', skip(length), at);
  const value = () => {
    const type = bytes[at++];
    if (type < 0x80) return type;
    if (type < 0x90) return many(type & 0x0f, pair);
    if (type < 0xa0) return many(type & 0x0f, value);
    if (type < 0xc0) return text(type & 0x1f);
    if (type >= 0xe0) return type - 0x100;
    if (type === 0xca || type === 0xcb) {
      const width = type === 0xca ? 4 : 8;
      return { real: skip(width), width };
    }
    const width = 2 ** (type & 3);
    if (type >= 0xcc && type <= 0xcf) return width > 4 ? Number(bytes.readBigUInt64BE(skip(8))) : count(width);
    if (type >= 0xd0 && type <= 0xd3) {
      return width > 4 ? Number(bytes.readBigInt64BE(skip(8))) : bytes.readIntBE(skip(width), width);
    }
    if (type >= 0xd9 && type <= 0xdb) return text(count(2 ** (type - 0xd9)));
    if (type === 0xdc || type === 0xdd) return many(count(type === 0xdc ? 2 : 4), value);
    if (type === 0xde || type === 0xdf) return many(count(type === 0xde ? 2 : 4), pair);
    return { 0xc0: null, 0xc2: false, 0xc3: true }[type];
  };
  return value();
}

/**
 * Stretches every picture of a scene far beyond the stage each way, in place, so that each covers all that its clip
 * shows. A clip is [name, x, y, rotation, visible, blocks, frame count, labels, window, font, parts] and a part
 * [kind, frames, picture, box or clip]; the kind of a picture is 0 and of a clip 2.
 */
function coverTheStage(scene) {
  const stretch = (clip) => clip[10].forEach(([kind, , , shape]) => {
    if (kind === 2) stretch(shape);
    if (kind !== 0) return;
    shape.forEach(({ real, width }, side) => {
      const value = side < 2 ? -5e4 : 1e5;
      if (width === 4) scene.writeFloatBE(value, real);
      else scene.writeDoubleBE(value, real);
    });
  });
  stretch(readMessagePack(scene));
  return true;
}

async function atTitle(t, phone, options) {
  const twin = new Twin(t, phone, options);
  await twin.ask('wait 2700');
  await twin.agree('title');
  return twin;
}

test('a level with pointers to drag is played by touch, and its score outlasts a reload beside others\' keys', async (t) => {
  // 4,500 short keys of others, 58 KB as they stand, which would no longer be read if the game wrote them indented.
  const others = { clé: 'été' };
  for (let key = 10000; key < 14500; ++key) others[`k${key}`] = 123;
  const phone = await openPhone(t, { before: `localStorage.Pellix ??= ${JSON.stringify(JSON.stringify(others))};` });
  const twin = await atTitle(t, phone);
  const lines = readFileSync(`${root}tests/walkthroughs/level3.txt`, 'utf8').split('\n');
  const firstDrop = lines.findIndex((line) => line.startsWith('up '));
  await twin.run(...lines.slice(lines.indexOf('tap play_btn'), firstDrop));
  await twin.agree('pointer-dragged');
  await twin.run(...lines.slice(firstDrop));
  await twin.agree('level-select');

  // Closing the later levels, and leaving the rest as the game wrote it, makes it show after the reload that the game
  // has read its store.
  const written = await phone.page.evaluate(() => localStorage.Pellix);
  const { gameScore3, timeCount3, ...kept } = JSON.parse(written);
  assert.equal(gameScore3, Math.floor(5e6 / timeCount3));
  assert.deepEqual(kept, others);
  const edited = `{"selectCnt":1,${written.slice(1)}`;
  await phone.page.evaluate((text) => { localStorage.Pellix = text; }, edited);
  const folder = mkdtempSync(`${tmpdir()}/pellix-`);
  t.after(() => rmSync(folder, { recursive: true }));
  writeFileSync(`${folder}/Pellix.json`, edited);

  await phone.page.reload();
  const again = await atTitle(t, phone, ['--store', folder]);
  await again.run('tap play_btn');
  await again.agree('after-reload');
  assert.equal(await phone.page.evaluate(() => localStorage.Pellix), edited);
  assert.equal(await phone.page.evaluate(() => localStorage['Pellix.damaged1']), undefined);
  assert.deepEqual(phone.complaints, []);
});

test('music, stillness, links, a cancelled touch, the back key and quitting', async (t) => {
  const phone = await openPhone(t, {
    before: () => {
      window.seen = { links: [], loops: 0, draws: 0 };
      window.open = (url, target) => seen.links.push([url, target]);
      const count = (owner, method, counter, by) => {
        const real = owner.prototype[method];
        owner.prototype[method] = function (...args) {
          seen[counter] += by;
          return real.apply(this, args);
        };
      };
      count(HTMLMediaElement, 'play', 'loops', 1);
      count(HTMLMediaElement, 'pause', 'loops', -1);
      count(CanvasRenderingContext2D, 'drawImage', 'draws', 1);
    },
  });
  const seen = () => phone.page.evaluate(() => window.seen);
  const twin = await atTitle(t, phone);
  assert.equal((await seen()).loops, 0);

  await phone.touch('touchStart', (await twin.ask('get more_btn')).origin);
  await phone.touch('touchCancel');
  await twin.run('tap more_btn');
  await phone.page.waitForFunction(() => seen.loops === 1);
  const before = await seen();
  assert.deepEqual(before.links, [['https://example.org/games', '_blank']]);
  await sleep(1000);
  assert.equal((await seen()).draws, before.draws);

  await twin.run('back');
  await twin.agree('confirmation');
  await twin.run('tap no_btn', 'wait 700', 'back');
  await twin.agree('confirmation');
  await twin.run('tap yes_btn');
  await notice(phone.page, 'has closed');
  assert.equal((await seen()).loops, 0);
  assert.deepEqual(phone.complaints, []);
});

test('music that decodes to an hour is played as it is decoded, in little memory', async (t) => {
  const phone = await openPhone(t, {
    serve: (file, bytes, response) =>
      file === 'pellix.pack' && response.end(reworked(bytes, (entry, name) => name === 'bgSound' && endlessMusic(entry))),
    before: () => {
      const play = HTMLMediaElement.prototype.play;
      HTMLMediaElement.prototype.play = function () {
        window.music = this;
        return play.call(this);
      };
    },
  });
  const twin = await atTitle(t, phone);
  const before = peakMemory();
  await twin.run('tap play_btn');
  const played = () => phone.page.evaluate(() => window.music?.currentTime ?? 0);
  for (let tries = 0; tries < 50 && await played() < 3; ++tries) await sleep(100);
  // Decoded whole, the hour would take over 600 MB.
  const grown = peakMemory() - before;
  assert.ok(grown < 200, `${grown} MB more`);
  assert.ok(await played() >= 3);
  assert.ok(await phone.page.evaluate(() => window.music.loop));
  assert.deepEqual(phone.complaints, []);
});

test('the loading screen shows, and waits, while the package is on its way', async (t) => {
  let finish;
  const serve = (file, bytes, response) => {
    if (file !== 'pellix.pack') return false;
    response.write(bytes.subarray(0, -100));
    finish = () => response.end(bytes.subarray(-100));
    return true;
  };
  const twin = new Twin(t, await openPhone(t, { serve }));
  await sleep(4000);
  await twin.agree('loading');
  finish();
  await twin.ask('wait 2700');
  await twin.agree('title');
});

for (const [name, victim, answer] of [
  ['a missing core', 'core.wasm', (bytes, response) => response.writeHead(404).end()],
  ['a missing package', 'pellix.pack', (bytes, response) => response.writeHead(404).end()],
  ['a cut package', 'pellix.pack', (bytes, response) => response.end(bytes.subarray(0, bytes.length / 2))],
  ['a damaged package', 'pellix.pack', (bytes, response) => response.end(bytes.fill(7, 900000, 900100))],
  ['a package whose pictures claim a vast size', 'pellix.pack',
    (bytes, response) => response.end(reworked(bytes, (entry, name) => !name && claimVastSize(entry)))],
]) {
  test(`${name} is told plainly`, async (t) => {
    const { page } = await openPhone(t, { serve: (file, ...rest) => file === victim && answer(...rest) });
    await notice(page, 'could not be loaded');
  });
}

for (const [name, change] of [
  ['a scene found damaged', (scene) => scene.fill(0xc1)],
  ['art that lacks a label which the code names', (scene) => misspelt(scene, 'hom')],
]) {
  test(`${name} once its level is entered is told as a damaged package`, async (t) => {
    const level1 = (entry, entryName) => entryName === 'level1' && change(entry);
    const serve = (file, bytes, response) => file === 'pellix.pack' && response.end(reworked(bytes, level1));
    const phone = await openPhone(t, { serve });
    const twin = await atTitle(t, phone);
    await twin.run('tap play_btn', 'tap levl1');
    await notice(phone.page, 'could not be loaded');
  });
}

test('a scene that paints the stage over and over is told as a damaged package', async (t) => {
  const serve = (file, bytes, response) =>
    file === 'pellix.pack' && response.end(reworked(bytes, (entry, name) => name === 'level1' && coverTheStage(entry)));
  const phone = await openPhone(t, { serve });
  const twin = await atTitle(t, phone);
  await twin.run('tap play_btn', 'tap levl1');
  await notice(phone.page, 'could not be loaded');
});

for (const [name, damaged] of [
  ['cut short', '{"gameSc'],
  ['followed by a NUL byte', '{"gameScore1":5}\u0000{"timeCount1":9}'],
  ['far too long', `{"a":"${'x'.repeat(1e6)}"}`],
]) {
  test(`a damaged store, ${name}, is set aside`, async (t) => {
    const phone = await openPhone(t, { before: `localStorage.Pellix = ${JSON.stringify(damaged)};` });
    await atTitle(t, phone);
    assert.equal(await phone.page.evaluate(() => localStorage['Pellix.damaged1']), damaged);
    assert.equal(await phone.page.evaluate(() => localStorage.Pellix), undefined);
  });
}

test('a store that could not be read is not written over', async (t) => {
  const { page } = await openPhone(t);
  const stored = '{"timeCount1":500}';
  const [read, after] = await page.evaluate(async (text) => {
    const { Device } = await import('./device.js');
    localStorage.Pellix = text;
    const getItem = Storage.prototype.getItem;
    Storage.prototype.getItem = () => { throw new Error('refused'); };
    const device = new Device(() => {});
    const found = device.read('Pellix');
    Storage.prototype.getItem = getItem;
    device.write('Pellix', '{}');
    return [found, localStorage.Pellix];
  }, stored);
  assert.equal(read, null);
  assert.equal(after, stored);
});

test('a storage that finds text under every name is left as it is, and not written', async (t) => {
  const phone = await openPhone(t, {
    before: () => {
      localStorage.Pellix = 'not a store';
      window.changes = [];
      Storage.prototype.getItem = () => 'x';
      for (const method of ['setItem', 'removeItem', 'clear']) {
        Storage.prototype[method] = (...args) => changes.push([method, ...args]);
      }
    },
  });
  await atTitle(t, phone);
  const [changes, left] = await phone.page.evaluate(async () => {
    // The game writes its store only at a level's end, which the same device would have refused.
    const { Device } = await import('./device.js');
    const device = new Device(() => {});
    device.setAside('Pellix');
    device.write('Pellix', '{}');
    return [window.changes, { ...localStorage }];
  });
  assert.deepEqual(changes, []);
  assert.deepEqual(left, { Pellix: 'not a store' });
  assert.deepEqual(phone.complaints, []);
});

test('the game plays without storage, wake lock, full screen or sound', async (t) => {
  const phone = await openPhone(t, {
    before: () => {
      Object.defineProperty(window, 'localStorage', { get() { throw new Error('refused'); } });
      delete Navigator.prototype.wakeLock;
      delete Element.prototype.requestFullscreen;
      HTMLMediaElement.prototype.play = () => Promise.reject(new DOMException('refused', 'NotAllowedError'));
    },
  });
  const twin = await atTitle(t, phone);
  await twin.run('tap play_btn');
  await twin.agree('bare-browser');
  assert.deepEqual(phone.complaints, []);
});

test('the site is small enough for a phone', () => {
  const sizeOf = (pattern) => readdirSync(site).filter((file) => pattern.test(file))
      .reduce((sum, file) => sum + statSync(site + file).size, 0);
  assert.ok(sizeOf(/\.(js|wasm)$/) <= 1.5e6, `code: ${sizeOf(/\.(js|wasm)$/)}`);
  assert.ok(sizeOf(/./) <= 25e6, `site: ${sizeOf(/./)}`);
});
