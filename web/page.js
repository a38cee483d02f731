// Starts the program in the page: its canvas, its panel, and what the page says when it ends.
(function () {
  'use strict';
  var panel = document.getElementById('panel');
  var screen = new TrompletPanel.Screen();
  var canvas = document.getElementById('canvas');
  // A right click would open the browser's menu over the floor.
  canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });

  // One element a row, each followed by its line end, so that the panel stays plain text to copy
  // and to read aloud. Only the rows that changed are touched: a page differs from the last one
  // in a row or two, and the browser then repaints those rows rather than the whole panel.
  var rowElements = [];
  var shownRows = [];
  function showRows(rows) {
    rows.forEach(function (html, i) {
      if (!rowElements[i]) {
        rowElements[i] = document.createElement('span');
        panel.append(rowElements[i], '\n');
        shownRows[i] = '';
      }
      if (shownRows[i] !== html) {
        rowElements[i].innerHTML = html;
        shownRows[i] = html;
      }
    });
    while (rowElements.length > rows.length) {
      var row = rowElements.pop();
      row.nextSibling.remove();
      row.remove();
      shownRows.pop();
    }
  }

  window.Module = {
    canvas: canvas,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.error(text); },
    // The console's pages: at most 60 a second, each drawn as it comes.
    onPanel: function (text) {
      screen.write(text);
      showRows(screen.rowsHtml());
    },
    onExit: function () {
      document.getElementById('stopped').hidden = false;
    },
  };
})();
