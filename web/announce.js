// What a screen reader hears of the panel: after a key or a button changes a value, the value's
// name and its new value, once ("Stiffness 251"), in a polite live region. The panel itself is
// never live: its running rows change up to 60 times a second.
(function (root) {
  'use strict';
  var Controls = root.TrompletControls;
  var region = document.getElementById('announce');
  var panel = document.getElementById('panel');
  // The value a character changes, as its row in the panel names it.
  var rows = {};
  Controls.tuning.forEach(function (t) {
    rows[t.raise] = rows[t.lower] = { label: '(' + t.raise + '/' + t.lower + '): ', name: t.row,
      what: t.what, raises: function (key) { return key === t.raise; } };
  });
  Controls.switches.forEach(function (s) {
    rows[s.key] = { label: '(' + s.key + '): ', name: s.what, onOff: true };
  });

  var waiting = null;

  function say(text) {
    // Emptied first, so that the same words said twice are heard twice.
    region.textContent = '';
    region.textContent = text;
  }
  function capital(text) { return text.charAt(0).toUpperCase() + text.slice(1); }

  // "250.000000" reads as 250, "0.025000" as 0.025.
  function spoken(value) {
    var number = Number(value);
    return Number.isFinite(number) ? String(number) : value;
  }

  root.TrompletAnnounce = {
    // The program was given Key.
    typed: function (key) {
      var row = rows[key];
      if (!row) return;
      if (panel.textContent.indexOf('(i): 0') >= 0 && !row.onOff) {
        // The short panel stays while the panel is off: no page will show the new value.
        say(capital(row.what) + (row.raises(key) ? ' raised' : ' lowered'));
        return;
      }
      waiting = row;
    },
    // A page came for the panel, its text as readText() gives it: the value waited for is in it.
    page: function (readText) {
      if (!waiting) return;
      var text = readText();
      var at = text.indexOf(waiting.label);
      if (at < 0) return;
      var value = text.slice(at + waiting.label.length).split('\n')[0].trim();
      if (waiting.onOff) say(capital(waiting.name) + (value === '0' ? ' off' : ' on'));
      else say(waiting.name + ' ' + spoken(value));
      waiting = null;
    },
  };
})(this);
