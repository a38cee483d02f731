// The page's address, which carries the setup as a link: each value that differs from its default
// (the program tells the setup as it changes, as its own options take it). The one place that
// reads or writes the address.
export class PageAddress {
  // Location and history: the window's.
  constructor({ location, history }) {
    this.location = location;
    this.history = history;
  }

  // The address's settings as the program's command line: ?mass=0.5 is --mass=0.5.
  commandLine() {
    return [...new URLSearchParams(this.location.search)].map(([name, value]) => `--${name}=${value}`);
  }

  // The setup as the address carries it: stiffness=252&mass=0.9.
  query() {
    return new URLSearchParams(this.location.search).toString();
  }

  // The link to this setup.
  link() {
    return this.location.href;
  }

  // The address follows the setup Query. Replaced, not pushed: going back leaves the page rather
  // than stepping through key presses.
  follow(query) {
    const { location, history } = this;
    history.replaceState(history.state, '', location.pathname + (query ? `?${query}` : '') + location.hash);
  }

  // The controller a link carries, after # (controller=apex.packed text), or null.
  controller() {
    const found = /^#controller=([a-z-]+)\.([A-Za-z0-9_-]+)$/.exec(this.location.hash);
    return found ? { task: found[1], packed: found[2] } : null;
  }

  // The link to this setup with a controller and its task.
  controllerLink(task, packed) {
    const { location } = this;
    return `${location.origin}${location.pathname}${location.search}#controller=${task}.${packed}`;
  }

  // The address carries the controller too, from now on.
  showController(task, packed) {
    const { location, history } = this;
    history.replaceState(history.state, '', `${location.pathname}${location.search}#controller=${task}.${packed}`);
  }
}
