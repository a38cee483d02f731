// The page's guide to the keys and the mouse, made from the program's list of controls
// (controls.js): each tuning pair and what it does, the switches and quit after them.
import { element } from './element.js';
import { Words } from './words.js';

// Keys: the paragraph before the list; list: the list of keys; mouse: the mouse's paragraph.
export function writeGuide({ keys, list, mouse, controls }) {
  keys.textContent = controls.guide.keys;
  const entries = [
    ...controls.tuning.map((t) => [[t.raise, t.lower], Words.guide.tuning(t.what, t.step)]),
    ...controls.switches.map((s) => [[s.key], Words.guide.onOff(s.what)]),
    [[controls.quit.key], controls.quit.what],
  ];
  for (const [pair, what] of entries) {
    const names = element('dt');
    pair.forEach((key, n) => {
      if (n) names.append(' ');
      names.append(element('kbd', {}, key));
    });
    const item = element('div');
    item.append(names, element('dd', {}, what));
    list.append(item);
  }
  mouse.textContent = `${controls.guide.mouse} ${Words.guide.touch}`;
}
