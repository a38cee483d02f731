// The channel between the program and the web page, written for the page's side from its one list
// (platform/Channel.def): the web edition's JavaScript glue, which defines each notice and hands it
// to the page's channel, and installs the page's calls; and the names the channel accepts.
#pragma once

#include <cctype>
#include <string>
#include <vector>

namespace Channel {

// One parameter of a notice or a call as the list writes it, with the names of its C parameters.
struct Parameter {
    enum FormKind { Text, Bytes, Number, Whole, Rows } Form;
    std::vector<std::string> Names;
};

// A notice or a call: its name in the list, and for a call whether it answers with a text.
struct Crossing {
    std::string Name;
    std::vector<Parameter> Parameters;
    bool AnswersText = false;
};

// Every notice and every call, in the list's order.
struct Listed {
    std::vector<Crossing> Notices, Calls;
};

inline const Listed &List()
{
#define TEXT(Name)                                                                                 \
    Parameter                                                                                      \
    {                                                                                              \
        Parameter::Text,                                                                           \
        {                                                                                          \
#Name                                                                                  \
        }                                                                                          \
    }
#define BYTES(Bytes, Length)                                                                       \
    Parameter                                                                                      \
    {                                                                                              \
        Parameter::Bytes,                                                                          \
        {                                                                                          \
#Bytes, #Length                                                                        \
        }                                                                                          \
    }
#define NUMBER(Name)                                                                               \
    Parameter                                                                                      \
    {                                                                                              \
        Parameter::Number,                                                                         \
        {                                                                                          \
#Name                                                                                  \
        }                                                                                          \
    }
#define WHOLE(Name)                                                                                \
    Parameter                                                                                      \
    {                                                                                              \
        Parameter::Whole,                                                                          \
        {                                                                                          \
#Name                                                                                  \
        }                                                                                          \
    }
#define ROWS(Values, Count, Columns)                                                               \
    Parameter                                                                                      \
    {                                                                                              \
        Parameter::Rows,                                                                           \
        {                                                                                          \
#Values, #Count, #Columns                                                              \
        }                                                                                          \
    }
#define PARAMETERS(...)                                                                            \
    std::vector<Parameter>                                                                         \
    {                                                                                              \
        __VA_ARGS__                                                                                \
    }
#define NOTICE(Name, Parameters, Arguments)                                                        \
    Made.Notices.push_back(Crossing{#Name, PARAMETERS Parameters});
#define CALL(Name, Result, Parameters)                                                             \
    Made.Calls.push_back(Crossing{#Name, PARAMETERS Parameters, std::string(#Result) != "void"});
    static const Listed Lists = [] {
        Listed Made;
#include "platform/Channel.def"
        return Made;
    }();
#undef PARAMETERS
    return Lists;
}

// The name as the page writes it: Setting as setting, ViewAngle as viewAngle.
inline std::string PageName(std::string Name)
{
    Name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(Name[0])));
    return Name;
}

// The JavaScript parameters of a notice or a call, and what the page is given for them.
inline std::string JsParameters(const Crossing &C)
{
    std::string Out;
    for (const Parameter &P : C.Parameters)
        for (const std::string &Name : P.Names)
            Out += (Out.empty() ? "" : ", ") + PageName(Name);
    return Out;
}

inline std::string HeardValues(const Crossing &C)
{
    std::string Out;
    for (const Parameter &P : C.Parameters) {
        std::vector<std::string> N;
        for (const std::string &Name : P.Names)
            N.push_back(PageName(Name));
        Out += Out.empty() ? "" : ", ";
        switch (P.Form) {
        case Parameter::Text:
            Out += "UTF8ToString(" + N[0] + ")";
            break;
        case Parameter::Bytes:
            Out += "UTF8ToString(" + N[0] + ", " + N[1] + ")";
            break;
        case Parameter::Rows:
            // A copy: the program's memory may move or be written again before the page is done
            // with it.
            Out += "HEAPF64.slice(" + N[0] + " >> 3, (" + N[0] + " >> 3) + " + N[1] + " * " + N[2] +
                   "), " + N[1] + ", " + N[2];
            break;
        default:
            Out += N[0];
        }
    }
    return Out;
}

// The arguments a call passes the program: a text on the program's stack, a number as it is.
inline std::string CallArguments(const Crossing &C)
{
    std::string Out;
    for (const Parameter &P : C.Parameters) {
        const std::string Name = PageName(P.Names[0]);
        Out += (Out.empty() ? "" : ", ") +
               (P.Form == Parameter::Text ? "allocateUTF8OnStack(" + Name + ")" : Name);
    }
    return Out;
}

inline bool PassesText(const Crossing &C)
{
    for (const Parameter &P : C.Parameters)
        if (P.Form == Parameter::Text)
            return true;
    return false;
}

// The JavaScript library linked into the web edition: every notice of the list as the function the
// program calls (TellSetting), which hands it to Module.notice(name, ...values); and, beside the
// first, Module.calls, the page's calls by their page names (clockPause), each given the page's
// values and answering the program's text as a string.
inline std::string Glue()
{
    std::string Js = "// Written by tools/WriteControls.cpp from platform/Channel.def.\n"
                     "mergeInto(LibraryManager.library, {\n"
                     "  $PageCalls__postset: 'PageCalls.install();',\n"
                     "  $PageCalls: {\n"
                     "    install: function() {\n"
                     "      Module['calls'] = {\n";
    for (const Crossing &C : List().Calls) {
        std::string Call = "Module['_Web" + C.Name + "'](" + CallArguments(C) + ")";
        if (C.AnswersText)
            Call = "UTF8ToString(" + Call + ")";
        Js += "        '" + PageName(C.Name) + "': function(" + JsParameters(C) + ") {";
        if (PassesText(C))
            Js += " var stack = stackSave(); try { return " + Call +
                  "; } finally { stackRestore(stack); } },\n";
        else
            Js += " return " + Call + "; },\n";
    }
    Js += "      };\n    },\n  },\n";
    for (const Crossing &C : List().Notices) {
        if (&C == &List().Notices.front())
            Js += "  Tell" + C.Name + "__deps: ['$PageCalls'],\n";
        Js += "  Tell" + C.Name + ": function(" + JsParameters(C) + ") {\n" +
              "    if (Module['notice']) Module['notice']('" + PageName(C.Name) + "', " +
              HeardValues(C) + ");\n  },\n";
    }
    return Js + "});\n";
}

// The notices' and the calls' page names, as a JavaScript object's fields for controls.js.
inline std::string PageLists()
{
    std::string Notices, Calls;
    for (const Crossing &C : List().Notices)
        Notices += "'" + PageName(C.Name) + "', ";
    for (const Crossing &C : List().Calls)
        Calls += "'" + PageName(C.Name) + "', ";
    return "notices: [" + Notices + "], calls: [" + Calls + "]";
}

}  // namespace Channel
