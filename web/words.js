// Small helpers for the words the page writes.

// "floor picture" as it starts a sentence or a button: "Floor picture".
export function capital(text) {
  return text.charAt(0).toUpperCase() + text.slice(1);
}
