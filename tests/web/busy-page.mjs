// Keeps the toy's own page running in a headless Chromium of its own until the process is ended:
// the load that script/soak puts beside the tests, as a second browser on a shared machine would.
import { launch, startServer } from './browser.mjs';

const browser = await launch();
const { server, url } = await startServer();
const page = await browser.newPage({ viewport: { width: 1300, height: 1000 } });
await page.goto(url);
console.log(`busy-page: ${url} rendering in a second Chromium`);
const stop = async () => {
  await browser.close();
  server.close();
  process.exit(0);
};
process.on('SIGTERM', stop);
process.on('SIGINT', stop);
