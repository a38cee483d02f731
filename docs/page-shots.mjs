// Draws the README's pictures of the page with its plots shown: on a wide screen and on a phone,
// a few seconds into a hop with a weak damper, pushed from the middle of the picture. Run after script/web --build-only:
//   TROMPLET_SITE=build-web/site node docs/page-shots.mjs
import { join } from 'node:path';

import { launch, openToy, pages, pushFor, startServer } from '../tests/web/browser.mjs';

const Docs = new URL('.', import.meta.url).pathname;
const browser = await launch();
const { server, url } = await startServer();

async function shoot(name, options, clip) {
  const context = await browser.newContext(options);
  const { page } = await openToy({ url }, '?damping=1', context);
  await page.locator('#show-plots').click();
  await pushFor(page, 90);
  await pages(page, 200);
  await page.locator('#pause').click();
  await pages(page, 1).catch(() => {});
  if (clip) await page.locator(clip).scrollIntoViewIfNeeded();
  await page.screenshot({ path: join(Docs, name) });
  await context.close();
}

try {
  await shoot('plots-wide.png', { viewport: { width: 1300, height: 1000 } });
  await shoot('plots-phone.png', { viewport: { width: 390, height: 844 }, deviceScaleFactor: 1,
    hasTouch: true, isMobile: true }, '#plot-hip_z_m');
} finally {
  await browser.close();
  server.close();
}
