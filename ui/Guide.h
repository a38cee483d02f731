// The program's controls as people read them: the options, the keys, the mouse and the exit
// statuses, made from the list of the settings (ui/Settings.h) and the mouse's zones
// (ui/MouseZones.h). The program prints HelpText for --help; the manual page and the web page's
// guide are written from the same pieces (tools/WriteControls.cpp).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/ExitStatus.h"
#include "ui/Settings.h"

namespace Guide {

const char *KeysRule();

// One stretch of the mouse's description: an optional lead-in (the manual page sets it as the
// tag of an indented paragraph) and the sentences that follow it.
struct MouseItem {
    std::string Lead;
    std::vector<std::string> Sentences;
};

std::string MouseZones();
std::vector<MouseItem> MouseItems();
// The whole description as one paragraph of plain text.
std::string MouseParagraph();

// Fills Text into lines of at most Width columns, each starting with Indent.
std::string Wrap(const std::string &Text, const std::string &Indent, std::size_t Width = 96);

std::string KeyPair(const Settings::TuningEntry &Entry);

// The options that set the values the keys tune, with what each takes and its default.
std::vector<std::pair<std::string, std::string>> OptionItems();
std::string OptionsRule();

// What tromplet --help prints.
std::string HelpText();

}  // namespace Guide
