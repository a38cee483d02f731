// The zoom's buttons, while paused: into the seconds around the moment looked back at (or the
// middle), out, earlier, later, and the whole window again.
export class ZoomControls {
  // Group: the buttons, each naming its move in data-zoom; window: the plots' seconds.
  constructor({ group, window }) {
    const buttons = [...group.querySelectorAll('button')];
    const show = () => {
      for (const button of buttons) {
        button.disabled = !window.paused || (window.zoom === null && button.dataset.zoom !== 'in');
      }
    };
    window.onChange(show);
    group.addEventListener('click', (event) => {
      const how = event.target.dataset?.zoom;
      if (!how || !window.paused) return;
      const [from, to] = window.span();
      const width = to - from;
      const middle = window.marked ?? (from + to) / 2;
      const ranges = {
        in: [middle - width / 4, middle + width / 4],
        out: [middle - width, middle + width],
        earlier: [from - width / 2, to - width / 2],
        later: [from + width / 2, to + width / 2],
        whole: null,
      };
      window.zoomTo(ranges[how]);
    });
  }
}
