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

  setAside(name) {
    this.#mayWrite = attempt(() => {
      let number = 1;
      while (localStorage.getItem(`${name}.damaged${number}`) !== null) ++number;
      localStorage.setItem(`${name}.damaged${number}`, localStorage.getItem(name));
      localStorage.removeItem(name);
      return true;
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
