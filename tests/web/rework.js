// Packages reworked for tests as a hostile hand would, with their checksums made right. Run as a program, it writes
// the package FROM to TO with one name in one scene misspelt: `node rework.js FROM TO SCENE NAME`.

import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';

/** Where each entry of a package lies and where its checksum stands in the index; and the names, by entry. */
function indexOf(pack) {
  let at = 24;  // after the header: {"entries": [[size, checksum]...], "names": {name: entry...}} in MessagePack
  const widths = { 0xcc: 1, 0xcd: 2, 0xce: 4, 0xcf: 8, 0xdc: 2, 0xdd: 4 };
  const next = () => {  // a number, or the length of a string, an array or a map
    const type = pack[at++];
    if (!widths[type]) return type < 0x80 ? type : type & (type < 0xa0 ? 0x0f : 0x1f);
    return pack.subarray(at, at += widths[type]).reduce((sum, byte) => sum * 256 + byte, 0);
  };
  const text = () => {
    const length = next();
    return pack.subarray(at, at += length).toString();
  };
  next();
  text();
  const entries = [];
  let begin = 24 + Number(pack.readBigUInt64LE(8));
  for (let count = next(); count > 0; --count) {
    next();
    const end = begin + next();
    entries.push({ begin, end, checksumAt: at + 1 });
    next();
    begin = end;
  }
  text();
  const names = new Map();
  for (let count = next(); count > 0; --count) {
    const name = text();
    names.set(next(), name);
  }
  return { entries, names };
}

/** The package with entries changed in place where `change(bytes, name)` returns true, and its checksums made right. */
export function reworked(pack, change) {
  const checksum = (bytes) => bytes.reduce(
      (sum, byte) => BigInt.asUintN(64, (sum ^ BigInt(byte)) * 0x100000001b3n), 0xcbf29ce484222325n);
  const { entries, names } = indexOf(pack);
  entries.forEach(({ begin, end, checksumAt }, entry) => {
    const bytes = pack.subarray(begin, end);
    if (!change(bytes, names.get(entry))) return;
    assert.equal(pack[checksumAt - 1], 0xcf);  // a checksum of eight bytes
    pack.writeBigUInt64BE(checksum(bytes), checksumAt);
  });
  pack.writeBigUInt64LE(checksum(pack.subarray(24, entries[0].begin)), 16);
  return pack;
}

/** Spells the one name of the scene otherwise, keeping its length, so that the code that names it finds nothing. */
export function misspelt(scene, name) {
  const spelt = Buffer.concat([Buffer.from([0xa0 | name.length]), Buffer.from(name)]);  // a MessagePack string
  const at = scene.indexOf(spelt);
  assert(at >= 0 && scene.indexOf(spelt, at + 1) < 0, `the scene names "${name}" once`);
  scene.write('~', at + spelt.length - 1);
  return true;
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [from, to, scene, name] = process.argv.slice(2);
  writeFileSync(to, reworked(readFileSync(from), (entry, entryName) => entryName === scene && misspelt(entry, name)));
}
