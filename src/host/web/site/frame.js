// Where the stage lies on the page: stretched over it.

export const stage = { width: 1400, height: 700 };

/** The pictures hold 1.5 pixels to a unit of the stage, so a canvas with more shows nothing more. */
const sharpest = { width: 1.5 * stage.width, height: 1.5 * stage.height };

export class Frame {
  /** The page's size and pixels to a unit of it. */
  constructor(width, height, density) {
    [this.width, this.height] = [width, height];
    this.pixels = {
      width: Math.round(Math.min(this.width * density, sharpest.width)),
      height: Math.round(Math.min(this.height * density, sharpest.height)),
    };
  }

  static ofPage() {
    const { clientWidth, clientHeight } = document.documentElement;
    return new Frame(clientWidth, clientHeight, devicePixelRatio);
  }

  sameAs(other) {
    return JSON.stringify(this) === JSON.stringify(other);
  }

  /** Lays a canvas over the page, giving it the pixels that it needs. A canvas that changes its size is cleared. */
  place(canvas) {
    Object.assign(canvas.style, { width: `${this.width}px`, height: `${this.height}px` });
    if (canvas.width !== this.pixels.width || canvas.height !== this.pixels.height) Object.assign(canvas, this.pixels);
  }

  /** The point of the stage under a point of the page. */
  toStage(x, y) {
    return [x * stage.width / this.width, y * stage.height / this.height];
  }
}
