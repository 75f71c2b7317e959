/*
 * Turns the command line into the settings and steps the showcase runs with. AddTo registers a
 * handler for each option, which checks its value alone and stores it in the object; --step values
 * go through ParseStep, which makes one typed step of each text. Check comes after all options are
 * read, because it tests rules that span several of them. A refused value, step or combination
 * surfaces as EUsage. The edge tables serve both the parsing and some of the messages, so these
 * cannot drift apart.
 */
#include "TShowcaseOptions.h"

#include "rtl/CodePage.h"

#include "win/Desktop.h"
#include "win/Windows.h"

#include <cctype>
#include <limits>
#include <sstream>

namespace {
// Large enough for any screen, small enough that sums of them stay far from
// overflow and a snapshot of the client area can still be made.
const int MaxExtent = 16384;
// These two texts spell out MaxExtent for the messages, and StepsHelp repeats the same numbers; a
// change of the limit has to reach all of them.
const char ExtentText[] = "from 1 to 16384";
const char OffsetText[] = "from -16384 to 16384";

// Splits at white space. Runs of blanks count as one, and an empty or blank text gives an empty
// vector.
std::vector<std::string> Words(const std::string& Text) {
    std::istringstream In(Text);
    std::vector<std::string> R;
    for (std::string W; In >> W;)
        R.push_back(W);
    return R;
}

// Pairs a word of the command line with the system constant it stands for.
struct TEdgeName {
    const char* Name;
    unsigned Edge;
};
// The values are the WMSZ_ codes of a sizing drag, which RunStep passes on to the desktop as they
// are.
const TEdgeName DragEdges[] = {{"left", WMSZ_LEFT},
                               {"top", WMSZ_TOP},
                               {"right", WMSZ_RIGHT},
                               {"bottom", WMSZ_BOTTOM},
                               {"topleft", WMSZ_TOPLEFT},
                               {"topright", WMSZ_TOPRIGHT},
                               {"bottomleft", WMSZ_BOTTOMLEFT},
                               {"bottomright", WMSZ_BOTTOMRIGHT}};
// These are ABE_ codes, a different numbering from the WMSZ_ ones above, so the two tables must
// not be mixed.
const TEdgeName TaskbarEdges[] = {
    {"left", ABE_LEFT}, {"top", ABE_TOP}, {"right", ABE_RIGHT}, {"bottom", ABE_BOTTOM}};

// Joins the names for a message: the four taskbar edges give "left, top, right or bottom". N comes
// from the array itself, so a table can grow without a count to update.
template <size_t N> std::string EdgeNames(const TEdgeName (&Edges)[N]) {
    std::string R;
    for (size_t I = 0; I < N; ++I)
        R += (I == 0 ? "" : I + 1 == N ? " or " : ", ") + std::string(Edges[I].Name);
    return R;
}

template <size_t N>
bool FindEdge(const TEdgeName (&Edges)[N], const std::string& Name, unsigned& Edge) {
    // The match is exact, case included. Edge is written only on a match, so a caller must not
    // rely on it after false.
    for (const TEdgeName& E : Edges)
        if (Name == E.Name) {
            Edge = E.Edge;
            return true;
        }
    return false;
}

// The ranges and edge names here are written by hand, so they have to follow MaxExtent, DragEdges
// and the verbs of ParseStep when those change.
const char StepsHelp[] =
    "Steps, run in order after the form is first shown:\n"
    "  client WxH         drag the bottom-right corner to a client area of W x H;\n"
    "                     W and H from 1 to 16384\n"
    "  drag EDGE DX DY    drag an edge or corner by DX, DY from -16384 to 16384;\n"
    "                     EDGE is left, top, right, bottom, topleft, topright,\n"
    "                     bottomleft or bottomright\n"
    "  move X Y           move the window, X and Y from -16384 to 16384\n"
    "  maximize, minimize, restore, hide, show\n"
    "  click NAME         click the control NAME of the form\n"
    "\n"
    "--dump prints after the first show (step 0) and after every step:\n"
    "step N ACTION\n"
    "form NAME window L T W H client CW CH font SIZE state STATE\n"
    "  (STATE normal, maximized or minimized)\n"
    "scalvane NAME active | inert: WHY    (after the form line of step 0)\n"
    "ctl NAME LEFT TOP WIDTH HEIGHT font SIZE parentfont 0|1\n"
    "\n"
    "A form file of any class loads: classes this program lacks stand in as\n"
    "placeholders (their number is told on stderr), which keep every value and paint\n"
    "as named boxes.\n"
    "\n"
    "Exit status: 0 done; 1 the work failed (a form file that cannot be read, a\n"
    "snapshot that cannot be written; the message names the file and the place; with\n"
    "--strict, a form that needed placeholders); 2 a bad option or step.\n";
} // namespace

// The first word picks the kind, and the number of words is checked before any of them is read by
// index. A and B mean what the kind makes of them: a client size, a drag distance or a window
// position. Whatever is wrong is thrown as EUsage quoting the whole step.
TShowcaseStep TShowcaseOptions::ParseStep(const std::string& Text) {
    std::vector<std::string> W = Words(Text);
    // Text keeps the step as typed, for the error messages and for the action named in the dump.
    // The kind is only a start value, replaced by whichever branch accepts the step.
    TShowcaseStep S{.Kind = TShowcaseStep::skShow, .Text = Text};
    auto Bad = [&](const std::string& Why) { return EUsage("bad step '" + Text + "': " + Why); };
    // A number of the step, with the range the step gives it.
    auto Number = [&](const std::string& Word, const char* Meta, int Min, int Max,
                      const char* Range) {
        try {
            return ParseIntIn(Word, Min, Max);
        } catch (const EUsage&) {
            // The plain range error is replaced by one that names the step and the part of it at
            // fault, such as DX.
            throw Bad(std::string(Meta) + " must be a whole number " + Range);
        }
    };
    // An empty step has no first word; the empty verb matches nothing below and ends in the
    // message that lists the steps.
    const std::string Verb = W.empty() ? "" : W[0];
    if (Verb == "client") {
        if (W.size() != 2) throw Bad("write it as client WxH");
        S.Kind = TShowcaseStep::skClient;
        // Splits at the first x: in "800x600" it is at 3, which leaves "800" for W and "600" for
        // H.
        const size_t X = W[1].find('x');
        if (X == std::string::npos) throw Bad("write it as client WxH");
        // The least size is 1 here, while drags and moves also take zero and negative numbers.
        S.A = Number(W[1].substr(0, X), "W", 1, MaxExtent, ExtentText);
        S.B = Number(W[1].substr(X + 1), "H", 1, MaxExtent, ExtentText);
    } else if (Verb == "drag") {
        if (W.size() != 4) throw Bad("write it as drag EDGE DX DY");
        S.Kind = TShowcaseStep::skDrag;
        if (!FindEdge(DragEdges, W[1], S.Edge)) throw Bad("EDGE must be " + EdgeNames(DragEdges));
        S.A = Number(W[2], "DX", -MaxExtent, MaxExtent, OffsetText);
        S.B = Number(W[3], "DY", -MaxExtent, MaxExtent, OffsetText);
    } else if (Verb == "move") {
        if (W.size() != 3) throw Bad("write it as move X Y");
        S.Kind = TShowcaseStep::skMove;
        S.A = Number(W[1], "X", -MaxExtent, MaxExtent, OffsetText);
        S.B = Number(W[2], "Y", -MaxExtent, MaxExtent, OffsetText);
    } else if (Verb == "click") {
        if (W.size() != 2) throw Bad("write it as click NAME");
        S.Kind = TShowcaseStep::skClick;
        S.Name = W[1];
    } else {
        // The verbs that stand alone. A new one needs its entry here, its case in RunStep and a
        // word in the help and in the message below.
        const std::pair<const char*, TShowcaseStep::TKind> Plain[] = {
            {"maximize", TShowcaseStep::skMaximize},
            {"minimize", TShowcaseStep::skMinimize},
            {"restore", TShowcaseStep::skRestore},
            {"hide", TShowcaseStep::skHide},
            {"show", TShowcaseStep::skShow}};
        bool Known = false;
        for (const auto& [Name, Kind] : Plain)
            if (Verb == Name) S.Kind = Kind, Known = true;
        if (!Known)
            throw Bad("a step is client, drag, move, click, maximize, minimize, restore, hide or "
                      "show");
        // Tested after the verb is known, so "maximize now" is told that maximize takes nothing
        // after it, while an unknown verb gets the list of steps.
        if (W.size() != 1) throw Bad(Verb + " takes nothing after it");
    }
    return S;
}

// The handlers capture this and write into its fields when the parser calls them, so the options
// object must stay in place until parsing is over.
void TShowcaseOptions::AddTo(TOptionParser& P) {
    P.AddFlag("--headless", "draw nowhere; the only mode without a display",
              [this] { Headless = true; });
    P.AddValue("--form", "FILE",
               "load this form file (text or binary, of any class) instead of the built-in form",
               "a readable form file", [this](const std::string& V) { FormFile = V; });
    P.AddFlag("--add-scalvane",
              "drop a TScalvane named Scalvane1 on a form file's form that has none, as the "
              "designer would",
              [this] { AddScalvane = true; });
    P.AddFlag(
        "--strict",
        "fail (status 1) when the form file needs placeholders, or is an inherited form whose "
        "ancestor's form file cannot be found",
        [this] { Strict = true; });
    P.AddValue("--codepage", "N", "read a text form file in code page N (default: the locale's)",
               "874, 932, 936, 949, 950, 1250 to 1258, or 65001 for UTF-8",
               [this](const std::string& V) {
                   // The range starts at 1 because 0 in CodePage means that none was given. A
                   // number within the range must still be a known code page.
                   CodePage = ParseIntIn(V, 1, 65001);
                   if (!IsKnownCodePage(CodePage)) throw EUsage("");
               });
    P.AddValue("--screen", "WxH", "size of the primary screen (1920x1080)",
               "two whole numbers from 200 to 8192", [this](const std::string& V) {
                   int W, H;
                   // The pair is split at x, and each half must lie from 200 to 8192.
                   ParsePairIn(V, 'x', 200, 8192, W, H);
                   Screen = {{W, H}};
               });
    P.AddValue("--dpi", "N", "pixels per inch of the screen (96)", "a whole number from 48 to 480",
               [this](const std::string& V) { Dpi = ParseIntIn(V, 48, 480); });
    P.AddValue(
        "--taskbar", "EDGE:SIZE", "where the taskbar lies and how thick it is (bottom:40), or none",
        "EDGE (" + EdgeNames(TaskbarEdges) +
            ") and SIZE from 0 to half the screen's extent across that edge",
        [this](const std::string& V) {
            // Kept as a flag apart from Taskbar, so that Check can tell when both forms of the
            // option were given, in whichever order.
            if (V == "none") {
                NoTaskbar = true;
                return;
            }
            const size_t Colon = V.find(':');
            unsigned Edge = 0;
            // "left:60" splits at 4 into the edge "left" and the size "60". The missing colon is
            // tested first: without that test, substr would hand over the whole of "left" as an
            // edge name and the size would be read from the start of the text.
            if (Colon == std::string::npos || !FindEdge(TaskbarEdges, V.substr(0, Colon), Edge))
                throw EUsage("");
            // How thick it may be depends on the screen, which Check knows.
            Taskbar = {{Edge, ParseIntIn(V.substr(Colon + 1), 0, std::numeric_limits<int>::max())}};
        });
    P.AddFlag("--autohide", "the taskbar hides itself", [this] { AutoHide = true; });
    P.AddValue("--os", "MAJOR.MINOR", "version of the operating system (10.0)",
               "two whole numbers from 0 to 99", [this](const std::string& V) {
                   int Major, Minor;
                   ParsePairIn(V, '.', 0, 99, Major, Minor);
                   OsVersion = {{Major, Minor}};
               });
    P.AddValue("--locale", "ABBR", "abbreviated language name of the user (from the environment)",
               "three letters, such as ENU or JPN", [this](const std::string& V) {
                   // Exactly three letters, stored in capitals: "jpn" becomes "JPN".
                   if (V.size() != 3) throw EUsage("");
                   std::string Upper;
                   for (char C : V) {
                       // The cast matters: the character functions are undefined for negative
                       // values, which a plain char can hold for bytes outside ASCII.
                       if (!std::isalpha(static_cast<unsigned char>(C))) throw EUsage("");
                       Upper += static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
                   }
                   Locale = Upper;
               });
    P.AddFlag("--no-dwm", "the desktop window manager's library is absent",
              [this] { NoDwm = true; });
    P.AddFlag("--no-composition", "desktop composition is off", [this] { NoComposition = true; });
    // Each use appends one step, so they run in the order given. The text is parsed as the option
    // is read, which refuses a malformed step before any step has run.
    P.AddValue("--step", "ACTION", "run ACTION after the form is shown (repeatable)",
               "one of the steps below",
               [this](const std::string& V) { Steps.push_back(ParseStep(V)); });
    P.AddFlag("--dump", "print the layout after the first show and after every step",
              [this] { Dump = true; });
    P.AddValue("--snapshot", "PATTERN",
               "write the client area as PNG after the first show and every step; %d in "
               "PATTERN is the step number",
               "a file name", [this](const std::string& V) {
                   if (V.empty()) throw EUsage("");
                   SnapshotPattern = V;
               });
    P.AddValue("--look", "LOOK", "how the controls are drawn: classic (3-D edges) or themed (flat)",
               "classic or themed", [this](const std::string& V) {
                   if (V != "classic" && V != "themed") throw EUsage("");
                   Themed = V == "themed";
               });
    P.AddNotes(StepsHelp);
}

// Tests what no single handler can, since options may come in any order and one may depend on
// another given later. It changes nothing and throws EUsage at the first rule broken.
void TShowcaseOptions::Check() const {
    // These three act only on a form file that is loaded, and the built-in form is not read that
    // way.
    if ((AddScalvane || Strict || CodePage) && !FormFile)
        throw EUsage("--add-scalvane, --strict and --codepage go with --form FILE");
    if (NoTaskbar && (Taskbar || AutoHide))
        throw EUsage(std::string("--taskbar none and ") +
                     (Taskbar ? "--taskbar EDGE:SIZE" : "--autohide") +
                     " exclude each other; give one of them");
    if (!Taskbar) return;
    // The size given with --screen counts, or else the desktop's present one.
    const auto [W, H] = Screen.value_or(
        std::pair<int, int>{Desktop::Get().ScreenWidth(), Desktop::Get().ScreenHeight()});
    // A taskbar on the left or right takes from the width, one at the top or bottom from the
    // height.
    const bool Across = Taskbar->first == ABE_LEFT || Taskbar->first == ABE_RIGHT;
    // On a 1920x1080 screen the limit is 960 for left and right and 540 for top and bottom. The
    // limit itself is allowed: bottom:540 passes and bottom:541 is refused.
    const int Limit = (Across ? W : H) / 2;
    if (Taskbar->second > Limit)
        throw EUsage("bad value for --taskbar: SIZE " + std::to_string(Taskbar->second) +
                     " leaves too little of the screen; SIZE must be from 0 to " +
                     std::to_string(Limit) + ", half the screen's " +
                     (Across ? "width" : "height"));
}
