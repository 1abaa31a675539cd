// Where the stage lies on the page: stretched over it, and a quarter turn clockwise while the page is taller than
// wide, so as to fill the screen the long way. It then reads the right way up with the phone turned onto its left
// side, which is the landscape that phones take first.

export const stage = { width: 1400, height: 700 };

/** The pictures hold 1.5 pixels to a unit of the stage, so a canvas with more shows nothing more. */
const sharpest = { width: 1.5 * stage.width, height: 1.5 * stage.height };

export class Frame {
  /** The page's size and pixels to a unit of it. */
  constructor(width, height, density) {
    this.turned = height > width;
    // The stage's size on the page, along its own width and height.
    [this.width, this.height] = this.turned ? [height, width] : [width, height];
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

  /** Lays an element over the page the way the stage lies. */
  lay(element) {
    Object.assign(element.style, {
      width: `${this.width}px`,
      height: `${this.height}px`,
      transform: this.turned ? `translateX(${this.height}px) rotate(90deg)` : 'none',
    });
  }

  /** Lays a canvas, giving it the pixels that it needs. A canvas that changes its size is cleared. */
  place(canvas) {
    this.lay(canvas);
    if (canvas.width !== this.pixels.width || canvas.height !== this.pixels.height) Object.assign(canvas, this.pixels);
  }

  /** The point of the stage under a point of the page. */
  toStage(x, y) {
    const [along, down] = this.turned ? [y, this.height - x] : [x, y];
    return [along * stage.width / this.width, down * stage.height / this.height];
  }
}
