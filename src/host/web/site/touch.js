// One finger, or the mouse, in stage coordinates. `toStage` says where a point of the page lies on the stage.

export function listenForTouches(canvas, toStage, turn, device) {
  let finger = null;  // the pointer that counts, while it is down

  const at = (event) => toStage(event.clientX, event.clientY);
  const cancel = () => {
    finger = null;
    turn((game) => game._cancelTouch());
    device.touchCancelled();
  };

  canvas.addEventListener('pointerdown', (event) => {
    if (finger !== null || event.button !== 0) return;
    finger = event.pointerId;
    canvas.setPointerCapture(finger);
    turn((game) => game._press(...at(event)));
  });
  canvas.addEventListener('pointermove', (event) => {
    const hovering = finger === null && event.pointerType === 'mouse';
    if (event.pointerId === finger || hovering) turn((game) => game._move(...at(event)));
  });
  canvas.addEventListener('pointerup', (event) => {
    if (event.pointerId !== finger) return;
    finger = null;
    turn((game) => game._release(...at(event)));
    device.touchEnded(event.pointerType);
  });
  canvas.addEventListener('pointercancel', (event) => event.pointerId === finger && cancel());
  document.addEventListener('visibilitychange', () => document.hidden && cancel());
  // Once the page changes its shape, the stage lies elsewhere under the finger.
  addEventListener('resize', () => finger !== null && cancel());

  // Apple's browser zooms and shows its magnifier whatever the style says.
  for (const gesture of ['contextmenu', 'gesturestart', 'dblclick']) {
    document.addEventListener(gesture, (event) => event.preventDefault());
  }
  canvas.addEventListener('touchstart', (event) => event.preventDefault(), { passive: false });
}
