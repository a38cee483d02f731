// The program's WebAssembly, fetched by the page rather than by the runtime, so that its download
// shows its progress and a failed download is named instead of aborting the runtime with an error.
import { Words } from './words.js';

const File = 'tromplet.wasm';

// The runtime's hook of that name (channel.js hands it on): fetches and compiles the program with
// Imports and gives it to done(instance, module). Progress: the element that shows the download;
// loaded(): the program is here; fail(message): why it is not.
export function wasmLoader({ progress, loaded, fail }) {
  return (imports, done) => {
    fetch(File).then(async (response) => {
      if (!response.ok) throw new Error(`HTTP ${response.status}`);
      const total = Number(response.headers.get('Content-Length')) || 0;
      if (total) progress.max = total;
      const reader = response.body.getReader();
      const chunks = [];
      let received = 0;
      for (;;) {
        const part = await reader.read();
        if (part.done) return new Blob(chunks).arrayBuffer();
        chunks.push(part.value);
        received += part.value.length;
        if (total) progress.value = received;
      }
    }).then((bytes) => WebAssembly.instantiate(bytes, imports)).then((result) => {
      loaded();
      done(result.instance, result.module);
    }, (error) => fail(Words.failure.notLoaded(File, error.message)));
    return {};
  };
}
