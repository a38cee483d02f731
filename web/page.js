// Starts the program in the page: its canvas, its panel, and what the page says when it ends.
(function () {
  'use strict';
  var panel = document.getElementById('panel');
  var screen = new TrompletPanel.Screen();
  var canvas = document.getElementById('canvas');
  // A right click would open the browser's menu over the floor.
  canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });

  window.Module = {
    canvas: canvas,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.error(text); },
    // The console's pages: at most 60 a second, each drawn as it comes.
    onPanel: function (text) {
      screen.write(text);
      panel.innerHTML = screen.html();
    },
    onExit: function () {
      document.getElementById('stopped').hidden = false;
    },
  };
})();
