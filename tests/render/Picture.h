// Whole-window pictures: what the window shows, compared with a reference picture that a person
// looked at and accepted. The references live in tests/pictures; script/update-pictures makes them.
#pragma once

#include <gtest/gtest.h>

// The tolerance, stated once: a picture matches when at most MostPixelsOff of its pixels (48 of
// the 480 000) differ from the reference by more than PixelTolerance (of 255, 2 %) in some
// channel. Mesa's software renderer gives the same pixels run after run; the slack is for a
// rounding that another Mesa or another CPU's vector unit may do differently. It stays this small
// because the figure covers only about one pixel in a hundred: a segment shaded with another
// highlight or tessellated one step coarser changes a few hundred pixels, which a tolerance of
// 0.1 % would let pass.
constexpr int PixelTolerance = 5;
constexpr double MostPixelsOff = 0.0001;

// Compares the whole window with the reference picture Name.png. On a mismatch writes Name.png
// (what the window showed) and Name-diff.png (differing pixels in red over a dimmed reference)
// into the test's output folder and names both. With TROMPLET_UPDATE_PICTURES set in the
// environment it writes the window into the reference instead.
::testing::AssertionResult WindowMatchesPicture(const char *Name);
