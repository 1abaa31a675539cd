// Downloads the game and runs its core: time and touches go in, draw lists come out. The rules are all in the core.

import { Device } from './device.js';
import { Frame } from './frame.js';
import { listenForTouches } from './touch.js';
import { Screen } from './screen.js';

const stallMs = 30000;  // a download that brings nothing for this long has failed
const notLoaded = 'Pellix could not be loaded. Please check your connection and reload the page.';
const canvas = document.querySelector('canvas');
const notice = document.getElementById('notice');
const device = new Device(() => stop('Pellix has closed. Reload the page to play again.'));
let core;
let screen;
let timer;
let stopped = false;

function stop(message) {
  if (stopped) return;
  stopped = true;
  clearTimeout(timer);
  device.shutDown();
  notice.textContent = message;
  notice.hidden = false;
}

/** Stops with the message, but for a fault of the package, found at any time, with the notice of one found loading. */
const fail = (message) => stop(core._packageDamaged() ? notLoaded : message);

/** Brings the game up to now, lets `act` work on it, draws what has changed, and sleeps until the game is due. */
function turn(act) {
  if (stopped || !core?._started()) return;
  try {
    core._catchUp(performance.now());
    act?.(core);
    core._catchUp(performance.now());
    screen.takeChanges();
    clearTimeout(timer);
    const idle = core._idleMs();
    if (idle >= 0) timer = setTimeout(turn, Math.ceil(idle));
  } catch (error) {
    fail('Pellix has stopped. Please reload the page.');
    throw error;
  }
}

function orStall(promise) {
  let watchdog;
  const stalled = new Promise((_, reject) => { watchdog = setTimeout(reject, stallMs); });
  return Promise.race([promise, stalled]).finally(() => clearTimeout(watchdog));
}

async function download(file) {
  const response = await orStall(fetch(file));
  if (!response.ok) throw new Error(`${file}: ${response.status}`);
  return response;
}

async function load() {
  const wasmBinary = await orStall((await download('core.wasm')).arrayBuffer());
  core = await createCore({ wasmBinary, device });
  screen = new Screen(canvas, core, {
    onDrawn: () => { notice.hidden = !stopped; },
    onFailure: () => fail('This browser cannot show the pictures of Pellix.'),
  });

  const reader = (await download('pellix.pack')).body.getReader();
  for (let chunk; !(chunk = await orStall(reader.read())).done;) {
    const bytes = core._malloc(chunk.value.length);
    core.HEAPU8.set(chunk.value, bytes);
    const intact = core._appendToPackage(bytes, chunk.value.length, performance.now());
    core._free(bytes);
    if (!intact) throw new Error('the package is damaged');
    turn(() => screen.retry());
  }
  if (!core._packageComplete()) throw new Error('the package is cut short');
}

// The notice lies as the stage does, to be read the same way up.
const layNotice = () => Frame.ofPage().lay(notice);
layNotice();
addEventListener('resize', layNotice);

listenForTouches(canvas, (x, y) => screen.toStage(x, y), turn, device);

// The back key pops an entry of the history. A browser honours only one that was pushed after a touch.
canvas.addEventListener('pointerup', () => history.state?.pellix || history.pushState({ pellix: true }, ''));
addEventListener('popstate', () => {
  if (stopped) return;
  history.pushState({ pellix: true }, '');
  turn((game) => game._backKey());
});
addEventListener('keydown', (event) => event.key === 'Escape' && turn((game) => game._backKey()));
document.addEventListener('visibilitychange', () => {
  turn((game) => (document.hidden ? game._deactivate() : game._activate()));
});

load().catch(() => stop(notLoaded));
