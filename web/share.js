// The setup as a link: the page's address follows the toy, carrying each value that differs from
// its default (the program writes them, Module._SetupAddress, as its own options take them), so a
// person can copy it from the address bar or with the button, or run the same setup on the
// desktop with the command beside it.
(function (root) {
  'use strict';
  // Often enough that a copied address is never stale by more than a key press, seldom enough
  // that the browser's limits on address changes are never near.
  var FollowMilliseconds = 300;
  var copy = document.getElementById('copy-link');
  var copied = document.getElementById('copied');
  var command = document.getElementById('command');
  var refused = document.getElementById('refused');
  var program = null;
  var timer = null;
  var shown = null;

  // Each value as the command line takes it: --name value, in the address's order.
  function commandFor(query) {
    var words = ['tromplet'];
    new URLSearchParams(query).forEach(function (value, name) { words.push('--' + name, value); });
    return words.join(' ');
  }

  function follow() {
    var query = program.UTF8ToString(program._SetupAddress());
    if (query === shown) return;
    shown = query;
    // Replaced, not pushed: going back leaves the page rather than stepping through key presses.
    history.replaceState(history.state, '', location.pathname + (query ? '?' + query : '') +
      location.hash);
    command.textContent = commandFor(query);
    TrompletTime.showSpeed(new URLSearchParams(query).get('speed') || '1');
  }

  copy.addEventListener('click', function () {
    navigator.clipboard.writeText(location.href).then(function () {
      copied.textContent = 'Link copied';
    }, function (error) {
      copied.textContent = 'The link could not be copied (' + error.message + '): copy it from ' +
        'the address bar.';
    });
  });

  root.TrompletShare = {
    // The page's address as the program's arguments: ?mass=0.5 is --mass=0.5.
    arguments: function () {
      var words = [];
      new URLSearchParams(location.search).forEach(function (value, name) {
        words.push('--' + name + '=' + value);
      });
      return words;
    },
    // A setting of the address that the program left out, and why.
    refused: function (message) {
      var line = document.createElement('span');
      line.textContent = message;
      refused.append(line, document.createElement('br'));
      refused.hidden = false;
    },
    // The program once it runs (its options read); null before and after.
    connect: function (running) {
      program = running;
      copy.disabled = !running;
      clearInterval(timer);
      timer = null;
      if (!running) return;
      follow();
      timer = setInterval(follow, FollowMilliseconds);
    },
  };
})(this);
