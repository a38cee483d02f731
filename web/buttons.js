// The page's guide and its on-screen controls, both made from the program's list of controls
// (controls.js): a lower and a raise button for each tuning key, the two switches, quit, and the
// mouse's jobs (swing left, swing right, push). Each button gives the program what its key or
// the mouse would: a character, or a press at a point of the window.
import * as channel from './channel.js';
import { Controls } from './controls.js';
import { capital } from './words.js';

function element(tag, attributes, text) {
  var node = document.createElement(tag);
  Object.keys(attributes || {}).forEach(function (name) { node.setAttribute(name, attributes[name]); });
  if (text !== undefined) node.textContent = text;
  return node;
}
function kbd(key) { return element('kbd', {}, key); }

// The keys and what each pair does, the switches and quit after the tuning keys.
function writeGuide() {
  document.getElementById('guide-keys').textContent = Controls.guide.keys;
  var entries = Controls.tuning.map(function (t) {
    return [[t.raise, t.lower], t.what + ' by ' + t.step];
  }).concat(Controls.switches.map(function (s) {
    return [[s.key], s.what + ' on or off'];
  }), [[[Controls.quit.key], Controls.quit.what]]);
  var list = document.getElementById('guide-keys-list');
  entries.forEach(function (entry) {
    var keys = element('dt');
    entry[0].forEach(function (key, n) {
      if (n) keys.append(' ');
      keys.append(kbd(key));
    });
    var item = element('div');
    item.append(keys, element('dd', {}, entry[1]));
    list.append(item);
  });
  document.getElementById('guide-mouse').textContent = Controls.guide.mouse + ' On a touch ' +
    'screen a finger does what the left button does. The controls beside the panel do it all ' +
    'too: they work with a tap, a click, or Tab and then Enter or Space.';
}

var buttons = [];

function button(parent, text, label) {
  var b = element('button', { type: 'button', disabled: '' }, text);
  if (label) b.setAttribute('aria-label', label);
  parent.append(b);
  buttons.push(b);
  return b;
}
function typing(b, key) {
  b.dataset.key = key;
  b.addEventListener('click', function () { channel.typeCharacter(key); });
  return b;
}

// A click at a point of the window: how a swing starts.
function clicking(b, point) {
  b.addEventListener('click', function () {
    if (!channel.running()) return;
    channel.pressAt(point[0], point[1]);
    channel.releaseAt(point[0], point[1]);
  });
  return b;
}

// A press at a point of the window held as long as the button is: by a pointer, or by Space or
// Enter on the keyboard. Whatever ends the hold (the pointer let go or taken by the browser,
// the key let go, the focus gone) releases.
function holding(b, point) {
  var held = false;
  function press() {
    if (held || !channel.running()) return;
    held = true;
    b.classList.add('held');
    channel.pressAt(point[0], point[1]);
  }
  function release() {
    if (!held) return;
    held = false;
    b.classList.remove('held');
    channel.releaseAt(point[0], point[1]);
  }
  b.addEventListener('pointerdown', function (event) {
    if (event.button !== 0) return;
    b.setPointerCapture(event.pointerId);
    press();
  });
  ['pointerup', 'pointercancel', 'lostpointercapture', 'blur'].forEach(function (type) {
    b.addEventListener(type, release);
  });
  b.addEventListener('keydown', function (event) {
    if (event.key !== ' ' && event.key !== 'Enter') return;
    event.preventDefault();
    if (!event.repeat) press();
  });
  b.addEventListener('keyup', function (event) {
    if (event.key !== ' ' && event.key !== 'Enter') return;
    event.preventDefault();
    release();
  });
  // A long press on a touch screen would open the browser's menu.
  b.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  return b;
}

function makeButtons() {
  var tuning = document.getElementById('tuning');
  Controls.tuning.forEach(function (t) {
    var row = element('div', { class: 'tune', 'data-setting': t.name });
    row.append(element('span', { class: 'what' }, capital(t.what)),
      element('span', { class: 'step' }, 'by ' + t.step));
    tuning.append(row);
    typing(button(row, '−', 'Lower ' + t.what + ' (' + t.lower + ')'), t.lower);
    typing(button(row, '+', 'Raise ' + t.what + ' (' + t.raise + ')'), t.raise);
  });

  // The zones' middles: the press pan zones at the side edges, and the push at the window's
  // middle, as a press in the middle of the picture.
  var w = Controls.window.width;
  var h = Controls.window.height;
  var edge = Controls.mouse.pressPanZone / 2;
  var actions = document.getElementById('actions');
  clicking(button(actions, 'Swing left'), [edge, h / 2]);
  holding(button(actions, 'Push'), [w / 2, h / 2]).classList.add('push');
  clicking(button(actions, 'Swing right'), [w - edge, h / 2]);
  Controls.switches.forEach(function (s) {
    typing(button(actions, capital(s.what) + ' (' + s.key + ')'), s.key);
  });
  typing(button(actions, capital(Controls.quit.what) + ' (' + Controls.quit.key + ')'), Controls.quit.key);
}

writeGuide();
makeButtons();

// Every button is off before the program takes calls and after it has ended.
channel.on('start', function () { buttons.forEach(function (b) { b.disabled = false; }); });
channel.on('exit', function () { buttons.forEach(function (b) { b.disabled = true; }); });
