// Last words before a signal ends the process: what the terminal and the files must still get when
// Ctrl-C, a kill or a closed terminal (SIGINT, SIGTERM, SIGHUP) ends the program.
#pragma once

// Runs Action when one of those signals ends the process, before it ends as it would have without
// us. Action runs inside the signal's handler: it may only make async-signal-safe calls (write,
// say). Actions run in the order they were given; at most a handful are kept. A signal that
// someone else already handles or ignores is left alone.
void AtSignalEnd(void (*Action)());
