// The web edition draws the picture checks' fixed scenes (tests/support/Scenes, drawn by
// tests/web/DrawScene.cpp into build-web/scenes/), and each canvas is held against the picture
// that the desktop's rendering tests accept for that scene, tests/pictures/<scene>.png: once as a
// whole, and once on the figure's own part of it.
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { browserSession, canvasShot, differingPixels, openPage, ScenesPage, skyBox, workFolder }
  from './browser.mjs';

const Pictures = fileURLToPath(new URL('../pictures/', import.meta.url));
// Every accepted picture is a scene both editions draw.
const SceneNames = readdirSync(Pictures).filter((f) => f.endsWith('.png'))
  .map((f) => f.slice(0, -'.png'.length)).sort();

// A pixel differs when it is off by more than Fuzz % (about 5 of 255, the desktop's own
// tolerance for one pixel). Between Mesa and SwiftShader 0.13 to 0.21 % of the canvas differs,
// and 0.2 to 0.8 % of the figure's box: edges of the floor's texels and of the figure's outline a
// pixel apart, and the depth ties where the hip's sphere meets the trunk broken the other way.
// The canvas may differ in 0.5 %, the figure's box in 2 %. Where the trail shows (mid-hop,
// quarter-pan), a figure without its highlights differs in 14 % of its box or more, one lit from
// the wrong place in 51 %, a trail blended with a wrong factor in 44 %, and one that writes depth
// in 29 %; the figure covers about 1 % of the canvas, and such a fault may change too few pixels
// to tell in the whole canvas alone.
const Fuzz = 2;
const WholeShare = 0.5;
const FigureShare = 2;

const session = browserSession(ScenesPage);
const work = workFolder();

// Opens the scenes page on Scene and waits until the program says it has drawn the frame, or
// failed to, however long a busy machine takes to compile it; returns the canvas as a PNG.
async function drawnScene(scene) {
  const { page, faults } = await openPage(session.browser, `${session.url}?scene=${scene}`);
  try {
    await page.waitForSelector('body[data-drawn], body[data-failed]', { timeout: 0 });
    const { drawn, failed } = await page.evaluate(() => ({ ...document.body.dataset }));
    assert.equal(failed, undefined, `the scenes page drew no ${scene}: ${failed}`);
    assert.equal(drawn, scene);
    assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
    return await canvasShot(page, join(work, `${scene}.png`));
  } finally {
    await page.close();
  }
}

// The share (in %) of the pixels of Part (WxH+X+Y, or the whole 800 x 600) that differ.
function differingShare(desktop, web, part, diffFile) {
  const [width, height] = part ? part.split(/[x+]/).map(Number) : [800, 600];
  const inPart = (file) => (part ? `${file}[${part}]` : file);
  const count = differingPixels(inPart(desktop), inPart(web), Fuzz, diffFile);
  return { count, share: (100 * count) / (width * height) };
}

for (const scene of SceneNames) {
  test(`${scene}: the canvas shows the desktop's accepted picture`, async (t) => {
    const desktop = join(Pictures, `${scene}.png`);
    const web = await drawnScene(scene);
    // The figure's box is found in the accepted picture, so it follows each scene's pose and
    // camera. Below the floor's far edge it would take in the floor's texels, whose edges differ
    // between the two renderers, and a fault on the figure would drown in them.
    const box = skyBox(desktop);
    const wholeDiff = join(work, `${scene}-difference.png`);
    const figureDiff = join(work, `${scene}-figure-difference.png`);
    const whole = differingShare(desktop, web, null, wholeDiff);
    const figure = differingShare(desktop, web, box, figureDiff);
    console.log(`${scene}: ${whole.count} pixels (${whole.share.toFixed(3)} % of the canvas) ` +
      `differ by more than ${Fuzz} %; in the figure's box ${box}, ${figure.count} ` +
      `(${figure.share.toFixed(3)} %)`);

    await t.test('as a whole', () => {
      assert.ok(whole.share <= WholeShare, `${whole.share.toFixed(3)} % of the canvas differs ` +
        `(at most ${WholeShare} %): desktop ${desktop}, web ${web}, difference ${wholeDiff}`);
    });
    await t.test("on the figure's box", () => {
      assert.ok(figure.share <= FigureShare, `${figure.share.toFixed(3)} % of the figure's box ` +
        `${box} differs (at most ${FigureShare} %): desktop ${desktop}, web ${web}, ` +
        `difference ${figureDiff}`);
    });
  });
}
