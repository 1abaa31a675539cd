// Draws the core's draw lists on the canvas, each only once all its pictures are decoded.

export const stage = { width: 1400, height: 700 };

const numbersASprite = 15;
const cacheBytes = 64 << 20;

export class Screen {
  #canvas;
  #core;
  #events;
  #pictures = new Map();  // by key, the one shown least recently first
  #sprites = [];
  #due = false;
  #drawing = false;
  #waitingForBytes = false;

  constructor(canvas, core, events) {
    this.#canvas = canvas;
    this.#core = core;
    this.#events = events;
    addEventListener('resize', () => this.#redraw());
    canvas.addEventListener('contextrestored', () => this.#redraw());
  }

  takeChanges() {
    const start = this.#core._takeChanges() / Float64Array.BYTES_PER_ELEMENT;
    if (!start) return;
    const heap = this.#core.HEAPF64;
    this.#sprites = Array.from({ length: heap[start] }, (_, index) => {
      const at = start + 1 + index * numbersASprite;
      const [picture, alpha, colour, ...rest] = heap.subarray(at, at + numbersASprite);
      const [box, place, window] = [rest.slice(0, 4), rest.slice(4, 8), rest.slice(8)];
      return { key: `${picture} ${colour}`, picture, alpha, colour, box, place, window };
    });
    this.#redraw();
  }

  /** More of the package has arrived. */
  retry() {
    if (this.#waitingForBytes) this.#redraw();
  }

  async #redraw() {
    this.#due = true;
    if (this.#drawing) return;
    this.#drawing = true;
    try {
      while (this.#due) {
        await new Promise(requestAnimationFrame);
        this.#due = false;
        const sprites = this.#sprites;
        this.#waitingForBytes = !sprites.length || sprites.some((sprite) => !this.#core._pictureBytes(sprite.picture));
        if (!this.#waitingForBytes) this.#paint(sprites, await Promise.all(sprites.map((it) => this.#pictureOf(it))));
      }
    } catch {
      this.#events.onFailure();
    }
    this.#drawing = false;
  }

  #pictureOf(sprite) {
    const entry = this.#pictures.get(sprite.key) ?? this.#decode(sprite);
    this.#pictures.delete(sprite.key);
    this.#pictures.set(sprite.key, entry);
    return entry.ready;
  }

  #decode({ picture, colour }) {
    const start = this.#core._pictureBytes(picture);
    const bytes = this.#core.HEAPU8.slice(start, start + this.#core._pictureSize(picture));
    const entry = {};
    entry.ready = createImageBitmap(new Blob([bytes], { type: 'image/webp' }))
        .then((bitmap) => (entry.image = colour < 0 ? bitmap : silhouetteOf(bitmap, colour)));
    return entry;
  }

  #paint(sprites, images) {
    const canvas = this.#canvas;
    const [width, height] = [canvas.clientWidth, canvas.clientHeight].map((it) => Math.round(it * devicePixelRatio));
    if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, { width, height });

    const pen = canvas.getContext('2d', { alpha: false });
    pen.setTransform(width / stage.width, 0, 0, height / stage.height, 0, 0);
    pen.fillRect(0, 0, stage.width, stage.height);
    sprites.forEach(({ alpha, box, place: [a, b, x, y], window }, index) => {
      pen.save();
      pen.beginPath();
      pen.rect(...window);
      pen.clip();
      pen.transform(a, b, -b, a, x, y);
      pen.globalAlpha = alpha;
      pen.drawImage(images[index], ...box);
      pen.restore();
    });
    this.#trimCache(new Set(images));
    this.#events.onDrawn();
  }

  #trimCache(inUse) {
    const bytesOf = ({ image }) => image.width * image.height * 4;
    let bytes = [...this.#pictures.values()].reduce((sum, entry) => sum + bytesOf(entry), 0);
    for (const [key, entry] of this.#pictures) {
      if (bytes <= cacheBytes || inUse.has(entry.image)) break;
      bytes -= bytesOf(entry);
      entry.image.close?.();
      this.#pictures.delete(key);
    }
  }
}

function silhouetteOf(bitmap, colour) {
  const canvas = Object.assign(document.createElement('canvas'), { width: bitmap.width, height: bitmap.height });
  const pen = canvas.getContext('2d');
  pen.drawImage(bitmap, 0, 0);
  pen.globalCompositeOperation = 'source-in';
  pen.fillStyle = `#${colour.toString(16).padStart(6, '0')}`;
  pen.fillRect(0, 0, canvas.width, canvas.height);
  bitmap.close();
  return canvas;
}
