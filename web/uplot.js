// uPlot, the plotting library, as the plots draw with it. Each plot is a canvas drawn by the main
// processor and handed to the compositor whole at each drawing: at three device pixels to the CSS
// pixel (a phone) that is nine times the pixels of one to one, more than the toy's own frame.
// Drawn at most at one and a half, the lines and the numbers stay sharp enough to read. uPlot
// takes the screen's ratio from the name devicePixelRatio as it loads, and makes each canvas's
// context itself; so the library is loaded here as a module of its own, its text after a
// devicePixelRatio of its own that shadows the window's, and its canvases' contexts asked for as
// read back often. Left to the browser, 2D canvases are drawn by the graphics process, where a
// software renderer (a machine without a GPU) spends more on them than the toy's own frame; read
// back often, they are drawn on the main processor and only the result composited.
const MostPixelRatio = 1.5;
const Library = new URL('./uplot/uPlot.esm.js', import.meta.url);
// The library's own styles (its legend, its cursor), which nothing before the plots needs.
const Styles = new URL('./uplot/uPlot.min.css', import.meta.url);
const MakesContext = 'can.getContext("2d")';
const MakesOurContext = 'can.getContext("2d", { willReadFrequently: true })';

// The ratio of device pixels to CSS pixels the plots are drawn at, on a screen of ScreenRatio.
const plotPixelRatio = (screenRatio) => Math.min(screenRatio, MostPixelRatio);

// Adds the library's styles to the page once they have loaded.
function loadStyles() {
  return new Promise((resolve, reject) => {
    const link = Object.assign(document.createElement('link'), { rel: 'stylesheet', href: Styles.href });
    link.addEventListener('load', resolve);
    link.addEventListener('error', () => {
      link.remove();
      reject(new Error(`${Styles.href} could not be loaded`));
    });
    document.head.append(link);
  });
}

// uPlot's class, drawing at plotPixelRatio(screenRatio), with its styles in the page.
export async function loadUPlot(screenRatio) {
  await loadStyles();
  const response = await fetch(Library);
  if (!response.ok) throw new Error(`HTTP ${response.status}`);
  const text = await response.text();
  const at = text.indexOf(MakesContext);
  // Another edition of the library that makes its contexts otherwise: said, not drawn blurred.
  if (at < 0 || text.indexOf(MakesContext, at + 1) >= 0) {
    throw new Error('uPlot makes its canvases otherwise than this page expects');
  }
  const source = `const devicePixelRatio = ${plotPixelRatio(screenRatio)};\n` +
    `${text.slice(0, at)}${MakesOurContext}${text.slice(at + MakesContext.length)}`;
  const url = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
  try {
    return (await import(url)).default;
  } finally {
    URL.revokeObjectURL(url);
  }
}
