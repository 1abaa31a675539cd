// The one endless loop. A browser lets it sound only once the player has touched the page.

export class Music {
  #context = null;
  #decoded = null;
  #wanted = null;  // the bytes of the loop that should be playing
  #source = null;

  play(bytes) {
    this.#wanted = bytes;
    this.#start();
  }

  stop() {
    this.#wanted = null;
    this.#source?.stop();
    this.#source = null;
  }

  unlock() {
    if (!window.AudioContext) return;
    this.#context ??= new AudioContext();
    if (this.#context.state !== 'running') this.#context.resume().catch(() => {});
    this.#start();
  }

  async #start() {
    if (!this.#wanted || !this.#context) return;
    this.#decoded ??= this.#context.decodeAudioData(this.#wanted.buffer).catch(() => null);
    const buffer = await this.#decoded;
    if (!buffer || !this.#wanted || this.#source) return;
    this.#source = this.#context.createBufferSource();
    this.#source.buffer = buffer;
    this.#source.loop = true;
    this.#source.connect(this.#context.destination);
    this.#source.start();
  }
}
