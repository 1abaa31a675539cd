// The one endless loop. A browser lets it sound only once the player has touched the page.
//
// A media element decodes the music as it plays, a few seconds ahead, so the page holds the music's bytes and little
// more, however long those bytes make it. Decoded whole, an hour of music that packs into a few kilobytes would take
// most of a gigabyte.

export class Music {
  #element = null;
  #wanted = false;  // the loop should be playing
  #unlocked = false;  // the player has touched the page

  play(bytes) {
    this.#element ??= this.#elementFor(bytes);
    this.#wanted = true;
    this.#start();
  }

  stop() {
    this.#wanted = false;
    if (!this.#element || this.#element.paused) return;
    this.#element.pause();
    this.#element.currentTime = 0;
  }

  unlock() {
    this.#unlocked = true;
    this.#start();
  }

  #elementFor(bytes) {
    const element = new Audio(URL.createObjectURL(new Blob([bytes], { type: 'audio/flac' })));
    element.loop = true;
    return element;
  }

  #start() {
    if (!this.#wanted || !this.#unlocked || !this.#element.paused) return;
    this.#element.play().catch(() => {});
  }
}
