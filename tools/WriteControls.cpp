// Writes the settings, the keys and the mouse zones in the form one reader needs, from the one list
// of them (ui/Controls.def, ui/MouseZones.h), and the channel between the program and the web page
// from its list (platform/Channel.def): the build runs it for the manual page and the web page.
//
// Usage: write_controls help|manual|page|readme|glue [OUTPUT]
//   help    what tromplet --help prints
//   manual  the manual page's KEYS and MOUSE sections, in roff
//   page    controls.js, the script that gives the web page the list
//   readme  the README's tables of the keys and the options, with their markers
//   glue    the web edition's JavaScript library of the notices and the page's calls
// Without OUTPUT it writes to standard output.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/ChannelText.h"
#include "tools/ControlsText.h"

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: write_controls help|manual|page|readme|glue [OUTPUT]\n");
        return 2;
    }
    std::string Text;
    if (std::strcmp(argv[1], "help") == 0) {
        Text = Guide::HelpText();
    } else if (std::strcmp(argv[1], "manual") == 0) {
        Text = Written::ManualSections();
    } else if (std::strcmp(argv[1], "page") == 0) {
        Text = Written::PageScript(TROMPLET_VERSION);
    } else if (std::strcmp(argv[1], "readme") == 0) {
        Text = Written::ReadmeTables();
    } else if (std::strcmp(argv[1], "glue") == 0) {
        Text = Channel::Glue();
    } else {
        std::fprintf(stderr,
                     "write_controls: no form named %s (help, manual, page, readme or glue)\n",
                     argv[1]);
        return 2;
    }
    std::FILE *Out = argc == 3 ? std::fopen(argv[2], "w") : stdout;
    if (Out == nullptr) {
        std::perror(argv[2]);
        return 1;
    }
    const bool Written = std::fputs(Text.c_str(), Out) >= 0;
    if ((Out != stdout ? std::fclose(Out) : std::fflush(Out)) != 0 || !Written) {
        std::perror(argc == 3 ? argv[2] : "standard output");
        return 1;
    }
    return 0;
}
