#include "TShowcaseOptions.h"

#include "rtl/CodePage.h"
#include "win/Windows.h"

#include <charconv>
#include <sstream>

namespace {
bool ToInt(const std::string& S, int& Value) {
    auto [End, Error] = std::from_chars(S.data(), S.data() + S.size(), Value);
    return Error == std::errc() && End == S.data() + S.size();
}

// "WxH", "X.Y" and the like: two integers around one separator.
bool ToPair(const std::string& S, char Separator, int& A, int& B) {
    size_t At = S.find(Separator);
    return At != std::string::npos && ToInt(S.substr(0, At), A) && ToInt(S.substr(At + 1), B);
}

bool ToSize(const std::string& S, int& W, int& H) {
    return ToPair(S, 'x', W, H) && W > 0 && H > 0;
}

std::vector<std::string> Words(const std::string& Text) {
    std::istringstream In(Text);
    std::vector<std::string> R;
    for (std::string W; In >> W;)
        R.push_back(W);
    return R;
}

struct TEdgeName {
    const char* Name;
    unsigned Edge;
};
const TEdgeName DragEdges[] = {{"left", WMSZ_LEFT},
                               {"top", WMSZ_TOP},
                               {"right", WMSZ_RIGHT},
                               {"bottom", WMSZ_BOTTOM},
                               {"topleft", WMSZ_TOPLEFT},
                               {"topright", WMSZ_TOPRIGHT},
                               {"bottomleft", WMSZ_BOTTOMLEFT},
                               {"bottomright", WMSZ_BOTTOMRIGHT}};
const TEdgeName TaskbarEdges[] = {
    {"left", ABE_LEFT}, {"top", ABE_TOP}, {"right", ABE_RIGHT}, {"bottom", ABE_BOTTOM}};
} // namespace

TShowcaseStep TShowcaseOptions::ParseStep(const std::string& Text) {
    std::vector<std::string> W = Words(Text);
    auto Bad = [&] { return EUsage("bad step: " + Text); };
    if (W.empty()) throw Bad();
    TShowcaseStep S{.Kind = TShowcaseStep::skShow, .Text = Text};
    const std::string& Verb = W[0];
    if (Verb == "client" && W.size() == 2) {
        S.Kind = TShowcaseStep::skClient;
        if (!ToSize(W[1], S.A, S.B)) throw Bad();
    } else if (Verb == "drag" && W.size() == 4) {
        S.Kind = TShowcaseStep::skDrag;
        bool Known = false;
        for (const TEdgeName& E : DragEdges)
            if (W[1] == E.Name) S.Edge = E.Edge, Known = true;
        if (!Known || !ToInt(W[2], S.A) || !ToInt(W[3], S.B)) throw Bad();
    } else if (Verb == "move" && W.size() == 3) {
        S.Kind = TShowcaseStep::skMove;
        if (!ToInt(W[1], S.A) || !ToInt(W[2], S.B)) throw Bad();
    } else if (Verb == "click" && W.size() == 2) {
        S.Kind = TShowcaseStep::skClick;
        S.Name = W[1];
    } else if (W.size() == 1 && Verb == "maximize") {
        S.Kind = TShowcaseStep::skMaximize;
    } else if (W.size() == 1 && Verb == "minimize") {
        S.Kind = TShowcaseStep::skMinimize;
    } else if (W.size() == 1 && Verb == "restore") {
        S.Kind = TShowcaseStep::skRestore;
    } else if (W.size() == 1 && Verb == "hide") {
        S.Kind = TShowcaseStep::skHide;
    } else if (W.size() == 1 && Verb == "show") {
        S.Kind = TShowcaseStep::skShow;
    } else {
        throw Bad();
    }
    return S;
}

TShowcaseOptions TShowcaseOptions::Parse(const std::vector<std::string>& Args) {
    TShowcaseOptions O;
    for (size_t I = 0; I < Args.size(); ++I) {
        const std::string& A = Args[I];
        auto Value = [&]() -> const std::string& {
            if (I + 1 >= Args.size()) throw EUsage("missing value for option: " + A);
            return Args[++I];
        };
        int X = 0, Y = 0;
        if (A == "--headless") {
            O.Headless = true;
        } else if (A == "--form") {
            O.FormFile = Value();
        } else if (A == "--add-scalvane") {
            O.AddScalvane = true;
        } else if (A == "--strict") {
            O.Strict = true;
        } else if (A == "--codepage") {
            const std::string& V = Value();
            if (!ToInt(V, X) || !IsKnownCodePage(X)) throw EUsage("bad option: --codepage " + V);
            O.CodePage = X;
        } else if (A == "--screen") {
            const std::string& V = Value();
            if (!ToSize(V, X, Y)) throw EUsage("bad option: --screen " + V);
            O.Screen = {{X, Y}};
        } else if (A == "--dpi") {
            const std::string& V = Value();
            if (!ToInt(V, X) || X <= 0) throw EUsage("bad option: --dpi " + V);
            O.Dpi = X;
        } else if (A == "--taskbar") {
            const std::string& V = Value();
            if (V == "none") {
                O.NoTaskbar = true;
                continue;
            }
            size_t Colon = V.find(':');
            bool Known = false;
            unsigned Edge = 0;
            for (const TEdgeName& E : TaskbarEdges)
                if (Colon != std::string::npos && V.substr(0, Colon) == E.Name)
                    Edge = E.Edge, Known = true;
            if (!Known || !ToInt(V.substr(Colon + 1), X) || X < 0)
                throw EUsage("bad option: --taskbar " + V);
            O.Taskbar = {{Edge, X}};
        } else if (A == "--autohide") {
            O.AutoHide = true;
        } else if (A == "--os") {
            const std::string& V = Value();
            if (!ToPair(V, '.', X, Y) || X < 0 || Y < 0) throw EUsage("bad option: --os " + V);
            O.OsVersion = {{X, Y}};
        } else if (A == "--locale") {
            O.Locale = Value();
        } else if (A == "--no-dwm") {
            O.NoDwm = true;
        } else if (A == "--no-composition") {
            O.NoComposition = true;
        } else if (A == "--step") {
            O.Steps.push_back(ParseStep(Value()));
        } else if (A == "--dump") {
            O.Dump = true;
        } else if (A == "--snapshot") {
            O.SnapshotPattern = Value();
        } else {
            throw EUsage("unknown option: " + A);
        }
    }
    if ((O.AddScalvane || O.Strict || O.CodePage) && !O.FormFile)
        throw EUsage("--add-scalvane, --strict and --codepage need --form");
    return O;
}
