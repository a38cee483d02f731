// The end, said over the picture where the person was looking, with the way to start again (the
// program ends for good: a new start is a new page), and the picture brought into view.
export class StoppedNotice {
  // Element: the notice; button: Start again; canvas: the picture; channel: the program's end.
  constructor({ element, button, canvas, channel }) {
    button.addEventListener('click', () => location.reload());
    channel.on('exit', () => {
      const box = canvas.getBoundingClientRect();
      element.hidden = false;
      element.style.left = `${box.left + window.scrollX}px`;
      element.style.top = `${box.top + window.scrollY + box.height / 2}px`;
      element.style.width = `${box.width}px`;
      canvas.scrollIntoView({ block: 'nearest' });
      button.focus({ preventScroll: true });
    });
  }
}
