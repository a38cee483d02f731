// Reader for binary PPM pictures (magic "P6", one byte per sample).
#pragma once

#include <cstdio>

// Reads the named file. On success returns a new buffer of width x height x 3 bytes (RGB, rows
// in file order) that the caller frees with std::free, and stores the size. On failure writes
// one line to standard error, returns nullptr and leaves width and height untouched.
unsigned char *glmReadPPM(const char *filename, int *width, int *height);

// The same from a stream that is already open; Name only labels the messages. Does not close File.
unsigned char *ReadPPMStream(std::FILE *File, const char *Name, int *width, int *height);

// The largest raster the reader accepts. A floor picture is a few hundred kilobytes; a header
// that asks for more than this is damaged or hostile, not a picture worth a quarter gigabyte.
constexpr unsigned long long MaxPPMBytes = 256ull * 1024 * 1024;
