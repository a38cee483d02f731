// Draws the README's pictures of the page with its plots shown: on a wide screen, with a run kept
// as the reference and the same push again at a lower stiffness, and on a phone as it opens, with
// the leg's force chosen; a few seconds into a hop with a weak damper, pushed from the middle of
// the picture. Run after script/web --build-only:
//   TROMPLET_SITE=build-web/site node docs/page-shots.mjs
import { join } from 'node:path';

import { launch, openToy, pages, pushFor, startServer } from '../tests/web/browser.mjs';

const Docs = new URL('.', import.meta.url).pathname;
const browser = await launch();
const { server, url } = await startServer();

async function shoot(name, options, { plot, reference } = {}) {
  const context = await browser.newContext(options);
  const { page } = await openToy({ url }, '?damping=1', context);
  if (plot) await page.locator('#plot-choice').selectOption(plot);
  await page.locator('#show-plots').click();
  await pushFor(page, 90);
  await pages(page, 200);
  if (reference) {
    // The run so far kept, then the same push at another stiffness.
    await page.locator('#keep-reference').click();
    await page.locator('#field-stiffness').fill(reference);
    await page.locator('#field-stiffness').press('Enter');
    // The buttons were scrolled into view: the picture again, to push it.
    await page.evaluate(() => scrollTo(0, 0));
    await pushFor(page, 90);
    await pages(page, 200);
  }
  await page.locator('#pause').click();
  await pages(page, 1).catch(() => {});
  await page.evaluate(() => scrollTo(0, 0));
  await page.screenshot({ path: join(Docs, name) });
  await context.close();
}

try {
  await shoot('plots-wide.png', { viewport: { width: 1300, height: 1000 } }, { reference: '150' });
  await shoot('plots-phone.png', { viewport: { width: 390, height: 844 }, deviceScaleFactor: 1,
    hasTouch: true, isMobile: true }, { plot: 'leg_force_n' });
} finally {
  await browser.close();
  server.close();
}
