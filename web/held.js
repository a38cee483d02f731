// The channel as the modules loaded after the first frame hear it: the notices of the types named
// are held from the start until those modules have subscribed, then told to them in the order they
// came, and from then on as they come; so a module hears every setting, sample and scene since the
// start, however late it was loaded. Everything else is the channel's own.
export function heldChannel(channel, types) {
  const listeners = new Map(types.map((type) => [type, []]));
  let held = [];
  const tell = (type, values) => {
    for (const listener of listeners.get(type)) listener(...values);
  };
  for (const type of types) {
    channel.on(type, (...values) => {
      if (held) held.push([type, values]);
      else tell(type, values);
    });
  }
  return {
    ...channel,
    on(type, listener) {
      if (!listeners.has(type)) throw new Error(`the notices '${type}' are not held for the later modules`);
      listeners.get(type).push(listener);
    },
    // Tells what was held, and lets every later notice through.
    release() {
      const notices = held;
      held = null;
      for (const [type, values] of notices) tell(type, values);
    },
  };
}
