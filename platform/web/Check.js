// The checking module's one import: the tick put to the controller of the thread that loaded it
// (Module.ask, given when the module is made), synchronously.
mergeInto(LibraryManager.library, {
  CheckAsk: function (values, columns) {
    return Module.ask(HEAPF64.subarray(values >> 3, (values >> 3) + columns));
  },
});
