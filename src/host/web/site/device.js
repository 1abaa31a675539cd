// The services that the core asks of the browser. Whatever the browser lacks or refuses is done without.

import { Music } from './music.js';

function attempt(action, otherwise = null) {
  try {
    const result = action();
    result?.catch?.(() => {});
    return result;
  } catch {
    return otherwise;
  }
}

// The game sets a store aside only when it finds it damaged as it starts, and writes none that is, so each one stands
// for a start after the browser's storage was spoilt from outside. Reading this many names takes a millisecond or two.
const mostSetAside = 1000;

export class Device {
  #music = new Music();
  #onQuit;
  #awake = false;
  #wakeLock = null;
  #link = null;
  #closed = false;
  #mayWrite = true;

  constructor(onQuit) {
    this.#onQuit = onQuit;
    document.addEventListener('visibilitychange', () => this.#holdWakeLock());
  }

  keepAwake() {
    this.#awake = true;
    this.#holdWakeLock();
  }

  playLoop(bytes) { this.#music.play(bytes); }
  stopAllSounds() { this.#music.stop(); }
  /** A browser opens a tab only when a touch ends, so the link waits for that. */
  openLink(url) { this.#link = url; }
  quit() { this.#onQuit(); }

  /** A store that could not be read is not written either: an empty one would take its place. */
  read(name) {
    try {
      return localStorage.getItem(name);
    } catch {
      this.#mayWrite = false;
      return null;
    }
  }

  write(name, text) { attempt(() => this.#mayWrite && localStorage.setItem(name, text)); }

  /** A store with no free name to be set aside under is left where it is, and not written either. */
  setAside(name) {
    this.#mayWrite = attempt(() => {
      for (let number = 1; number <= mostSetAside; ++number) {
        const aside = `${name}.damaged${number}`;
        if (localStorage.getItem(aside) !== null) continue;
        localStorage.setItem(aside, localStorage.getItem(name));
        localStorage.removeItem(name);
        return true;
      }
      return false;
    }, false);
  }

  /** All that needs the player's touch first. A new tab and full screen each use that touch up. */
  touchEnded(pointerType) {
    if (this.#closed) return;
    this.#music.unlock();
    this.#holdWakeLock();
    if (this.#link) {
      window.open(this.#link, '_blank', 'noopener');
      this.#link = null;
    } else if (!document.fullscreenElement && pointerType !== 'mouse') {
      attempt(async () => {
        await document.documentElement.requestFullscreen({ navigationUI: 'hide' });
        await screen.orientation.lock('landscape');
      });
    }
  }

  touchCancelled() { this.#link = null; }

  shutDown() {
    this.#closed = true;
    this.#music.stop();
    attempt(() => this.#wakeLock.release());
    attempt(() => document.fullscreenElement && document.exitFullscreen());
  }

  #holdWakeLock() {
    if (!this.#awake || this.#closed || document.hidden || this.#wakeLock?.released === false) return;
    attempt(async () => { this.#wakeLock = await navigator.wakeLock.request('screen'); });
  }
}
