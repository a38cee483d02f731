// The web page's calls of the program, each a line of platform/Channel.def: the web edition
// defines them (its clock, and app/PageCalls.cpp), and the page reaches them through its channel.
#pragma once

extern "C" {
#define CALL(Name, Result, Parameters) Result Web##Name Parameters;
#include "platform/Channel.def"
}
