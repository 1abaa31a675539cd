// Draws the game's picture on the canvas, once all that it shows is decoded, and only where it has changed. A page
// that changes its shape has the picture that it showed laid anew at once, from the images at hand.

import { Frame, stage } from './frame.js';

const numbersASprite = 15;
const cacheBytes = 64 << 20;

export class Screen {
  #canvas;
  #core;
  #events;
  #frame = null;  // where the canvas lies on the page
  #shown = null;  // the picture that the canvas shows: the sprites of its paint order, and their images
  #cleared = true;  // the canvas does not show what the core last handed over
  #pictures = new Map();  // by key, the one shown least recently first
  #due = false;
  #drawing = false;
  #waitingForBytes = false;

  constructor(canvas, core, events) {
    this.#canvas = canvas;
    this.#core = core;
    this.#events = events;
    addEventListener('resize', () => {
      if (!Frame.ofPage().sameAs(this.#frame)) this.#paintShownAnew();
      this.#redraw();
    });
    canvas.addEventListener('contextrestored', () => {
      this.#cleared = true;
      this.#redraw();
    });
  }

  takeChanges() {
    if (this.#core._takeChanges()) this.#redraw();
  }

  /** More of the package has arrived. */
  retry() {
    if (this.#waitingForBytes) this.#redraw();
  }

  /** The point of the stage under a point of the page, as the picture lies there. */
  toStage(x, y) {
    return (this.#frame ?? Frame.ofPage()).toStage(x, y);
  }

  /**
   * Paints at the next frame, once the pictures of the paint are decoded. A paint that was planned for the canvas as
   * it lay, and finds it laid otherwise by then, is left to the next frame, painted whole for the page as it is then.
   */
  async #redraw() {
    this.#due = true;
    if (this.#drawing) return;
    this.#drawing = true;
    try {
      while (this.#due) {
        await new Promise(requestAnimationFrame);
        this.#due = false;
        this.#waitingForBytes = !this.#core._picturesArrived();
        if (this.#waitingForBytes) continue;
        const frame = Frame.ofPage();
        const { width, height } = frame.pixels;
        const cleared = this.#cleared || !frame.sameAs(this.#frame);
        this.#cleared = false;
        const order = this.#orderAt(this.#core._paintOrder(width, height, cleared) / Float64Array.BYTES_PER_ELEMENT);
        if (!order) continue;
        const images = await Promise.all(order.sprites.map((it) => this.#pictureOf(it)));
        if (!Frame.ofPage().sameAs(frame) || !(cleared || frame.sameAs(this.#frame))) {
          this.#cleared = this.#due = true;
          continue;
        }
        frame.place(this.#canvas);
        this.#frame = frame;
        this.#paint(order, images);
        this.#shown = { sprites: order.sprites, images };
        this.#trimCache(new Set(images));
        this.#events.onDrawn();
      }
    } catch {
      this.#events.onFailure();
    }
    this.#drawing = false;
  }

  /** Reads what the core has set out to paint (see its paintOrder). */
  #orderAt(start) {
    if (!start) return null;
    const heap = this.#core.HEAPF64;
    let at = start;
    const take = (count) => [...heap.subarray(at, at += count)];
    const sprites = Array.from({ length: take(1)[0] }, () => {
      const [picture, alpha, colour, ...rest] = take(numbersASprite);
      const [box, place, window] = [rest.slice(0, 4), rest.slice(4, 8), rest.slice(8)];
      return { key: `${picture} ${colour}`, picture, alpha, colour, box, place, window };
    });
    const areas = Array.from({ length: take(1)[0] }, () => {
      const [pixels, [anew]] = [take(4), take(1)];
      const holes = Array.from({ length: take(1)[0] }, () => take(4));
      return { pixels, anew: anew === 1, holes, drawn: take(take(1)[0]) };
    });
    return { sprites, areas };
  }

  /**
   * Lays the canvas for the page as it is and paints what it showed, whole, from the images at hand: the page shows
   * no picture stretched from another shape while the next paint's pictures are decoded.
   */
  #paintShownAnew() {
    if (!this.#shown) return;
    const frame = Frame.ofPage();
    frame.place(this.#canvas);
    this.#frame = frame;
    const { sprites, images } = this.#shown;
    const { width, height } = frame.pixels;
    const whole = { pixels: [0, 0, width, height], anew: true, holes: [], drawn: sprites.map((_, index) => index) };
    this.#paint({ sprites, areas: [whole] }, images);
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

  #paint({ sprites, areas }, images) {
    const { width, height } = this.#canvas;
    const pen = this.#canvas.getContext('2d', { alpha: false });
    for (const { pixels, anew, holes, drawn } of areas) {
      pen.save();
      pen.beginPath();
      for (const area of [pixels, ...holes]) pen.rect(...area);
      pen.clip('evenodd');
      if (anew) pen.fillRect(...pixels);
      pen.setTransform(width / stage.width, 0, 0, height / stage.height, 0, 0);
      for (const index of drawn) {
        const { alpha, box, place: [a, b, x, y], window } = sprites[index];
        pen.save();
        pen.beginPath();
        pen.rect(...window);
        pen.clip();
        pen.transform(a, b, -b, a, x, y);
        pen.globalAlpha = alpha;
        pen.drawImage(images[index], ...box);
        pen.restore();
      }
      pen.restore();
    }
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
