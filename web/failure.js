// Says in words why the toy cannot run, in place of the loading sign; the guide below stays
// readable. (start.js says the same of the failures it sees before any module runs.)
export function failureNotice({ loading, failure }) {
  return (message) => {
    loading.hidden = true;
    failure.textContent = message;
    failure.hidden = false;
  };
}
