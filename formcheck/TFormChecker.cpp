/*
 * Loads a form, drives its window through a series of sizes as a user would, records where the
 * controls stand after each one and compares the records. Check first reports what the stored form
 * tells by itself, and goes on to RunSeries, once per pixels-per-inch setting, only when the form
 * holds a working TScalvane. FResult is the state they share: Check clears it and gives it away,
 * Add appends findings and RunSeries adds the pictures. The desktop is shared by the whole
 * program, so one form is loaded, measured and deleted before the next.
 */
#include "TFormChecker.h"
#include "TFormPreview.h"
#include "TTextFit.h"

#include "component/Scalvane.h"
#include "display/Snapshot.h"
#include "rtl/CodePage.h"
#include "rtl/Exception.h"
#include "rtl/SysUtils.h"
#include "vcl/classes/TStoredValues.h"
#include "vcl/classes/TValueReader.h"
#include "vcl/controls/TPlaceholderControl.h"
#include "vcl/controls/TPlaceholderWinControl.h"
#include "vcl/forms/TApplication.h"
#include "vcl/forms/TCustomForm.h"
#include "vcl/forms/TFrame.h"
#include "vcl/graphics/TFont.h"
#include "win/Desktop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

struct TFormChecker::TEntry {
    TControl* Control;
    std::string Name;
    int Parent; // index of the parent's entry; -1 for the form
};

// What is read from one control at one step. Left and Top count from the parent, X and Y from the
// form. Fit is filled only for shown controls of real classes and otherwise keeps its default.
struct TFormChecker::TPlace {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int X = 0, Y = 0;                      // in the form's client area
    int ClientWidth = 0, ClientHeight = 0; // the room it gives its own controls
    int FontSize = 0;
    bool Shown = false;
    TTextFit Fit;

    // Compares parent-relative bounds, so a control that was merely carried along by its parent
    // still counts as unmoved.
    bool SameBounds(const TPlace& O) const {
        return Left == O.Left && Top == O.Top && Width == O.Width && Height == O.Height;
    }
    RECT Frame() const { return {X, Y, X + Width, Y + Height}; }
};

namespace {
std::string Dimensions(int W, int H) {
    return std::to_string(W) + "x" + std::to_string(H);
}

std::string Bounds(int L, int T, int W, int H) {
    return "left " + std::to_string(L) + ", top " + std::to_string(T) + ", " + Dimensions(W, H);
}

std::string Fixed2(double V) {
    char Buf[32];
    std::snprintf(Buf, sizeof Buf, "%.2f", V);
    return Buf;
}

// An integer value that a component's entry in the form file holds.
std::optional<int64_t> StoredInteger(const TStoredValues* S, std::string_view Name) {
    // No stored values, no such entry and a value that is not an integer all give the same empty
    // result. The first entry with the name decides; later ones are not looked at.
    if (!S) return std::nullopt;
    for (const TStoredValues::TEntry& E : S->Entries()) {
        if (!SameAscii(E.Name, Name)) continue;
        try {
            TValueReader R(E.Value, _D("value"));
            return R.ReadInteger();
        } catch (const EReadError&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Gives the first one in component order and looks only at what the form itself owns, not inside
// frames.
TScalvane* FindScalvane(TCustomForm* Form) {
    for (int I = 0; I < Form->ComponentCount(); ++I)
        if (auto* S = DynamicCast<TScalvane>(Form->Components(I))) return S;
    return nullptr;
}

// A control inside a frame is named with its frame, as the frame keeps its own names.
std::string ControlName(TControl* C, TCustomForm* Form) {
    // Gives "Edit1" for a control the form owns and "Frame1.Edit1" for one that a frame owns. A
    // control without a name is shown by its class, so that a finding still has something to point
    // at.
    std::string Name = C->Name().empty() ? "(unnamed " + StringToUTF8(C->ClassName()) + ")"
                                         : StringToUTF8(C->Name());
    TComponent* Owner = C->Owner();
    if (Owner && Owner != Form && Owner->Is<TCustomFrame>())
        Name = StringToUTF8(Owner->Name()) + "." + Name;
    return Name;
}

// Names as the component splits its exclusion texts: at each ';', a last empty part
// left out.
std::vector<String> SplitNames(const String& Text) {
    // "A;;B;" gives "A", an empty name and "B", and empty text gives no names. Inner empty parts
    // and spaces are kept, because CheckFormOnce reports them.
    std::vector<String> R;
    size_t Start = 0;
    while (true) {
        const size_t End = Text.find(';', Start);
        if (End == String::npos) {
            if (Start < Text.size()) R.push_back(Text.substr(Start));
            return R;
        }
        R.push_back(Text.substr(Start, End - Start));
        Start = End + 1;
    }
}

bool Listed(const std::vector<String>& Names, const String& Name) {
    for (const String& N : Names)
        if (SameText(N, Name)) return true;
    return false;
}

// Whatever the steps made the window manager post is handled before anything is read.
void Pump() {
    // The peek leaves the message in the queue for ProcessMessage to take. The test for Terminated
    // comes first, so a program told to end does not go on waiting for the queue to empty.
    MSG Msg;
    while (!Application->Terminated() && PeekMessageW(&Msg, nullptr, 0, 0, PM_NOREMOVE))
        Application->ProcessMessage();
}

// A user's drag of the bottom-right corner until the client area (or the window)
// has the size; the window manager and the component hold it within their limits.
void DragTo(HWND Wnd, int Width, int Height, bool Client) {
    // A maximized window is restored first, so that the distance below is counted from its normal
    // size.
    if (IsZoomed(Wnd)) {
        ShowWindow(Wnd, SW_RESTORE);
        Pump();
    }
    RECT R;
    if (Client) {
        GetClientRect(Wnd, &R);
    } else {
        GetWindowRect(Wnd, &R);
    }
    // The corner moves by the difference: from a client area of 400x300 to 200x150 that is -200
    // and -150. Limits may stop the window short of the goal, so callers read the size reached
    // instead of assuming the one they asked for.
    const int DX = Width - (R.right - R.left), DY = Height - (R.bottom - R.top);
    // A window already at the size gets no drag at all, and so no sizing messages.
    if (DX != 0 || DY != 0) Desktop::Get().Drag(Wnd, WMSZ_BOTTOMRIGHT, {{DX, DY}});
    Pump();
}

// The form and its controls as the painter shows them, scaled down for the sheet.
TCheckPicture Picture(TCustomForm* Form, const std::string& Label) {
    TCheckPicture P;
    P.Label = Label;
    int W = 0, H = 0;
    ClientAreaSize(Form, W, H);
    // An empty client area still gives an image of one pixel, since the sheet reads each image's
    // size, and since a step without a picture would shift the columns after it.
    if (W <= 0 || H <= 0) {
        P.Image = std::make_shared<TImageSurface>(1, 1);
        return P;
    }
    const TImageSurface Full = RenderClientArea(Form);
    // Fits the picture into 320x180 without ever enlarging it: 800x600 gives min(1, 0.3, 0.4) =
    // 0.3, so 240x180. The sheet uses the same Scale to place its frames.
    P.Scale = std::min({1.0, 180.0 / H, 320.0 / W});
    const int TW = std::max(1, static_cast<int>(std::lround(W * P.Scale)));
    const int TH = std::max(1, static_cast<int>(std::lround(H * P.Scale)));
    P.Image = std::make_shared<TImageSurface>(TW, TH);
    cairo_t* Cr = cairo_create(P.Image->Surface());
    cairo_scale(Cr, P.Scale, P.Scale);
    cairo_set_source_surface(Cr, Full.Surface(), 0, 0);
    cairo_paint(Cr);
    cairo_destroy(Cr);
    return P;
}

// Deletes the form when the scope is left, by an exception too. Whoever gets a form from LoadAt
// owns it and puts it in one of these at once.
struct TFormDeleter {
    TCustomForm* Form;
    ~TFormDeleter() { delete Form; }
};

// Edges that only touch do not count: a right edge at 100 and a left edge at 100 give an empty
// width and false. Out is written in either case but is a real rectangle only on true.
bool Intersect(const RECT& A, const RECT& B, RECT& Out) {
    Out = {std::max(A.left, B.left), std::max(A.top, B.top), std::min(A.right, B.right),
           std::min(A.bottom, B.bottom)};
    return Out.left < Out.right && Out.top < Out.bottom;
}
} // namespace

TFormChecker::TFormChecker(const TCheckOptions& Options) : FOptions(Options) {}

// Findings are all made here. The form's name comes from FResult, so that must be set first. Row
// and Column have to be the picture's row and the step's index, or the sheet frames the wrong
// picture.
void TFormChecker::Add(TSeverity Severity, const std::string& Kind, int Dpi,
                       const std::string& Size, const std::string& Control,
                       const std::string& Message, int Row, int Column, std::vector<RECT> Frames) {
    TFinding F;
    F.Severity = Severity;
    F.Kind = Kind;
    F.Form = FResult.Form;
    F.Dpi = Dpi;
    F.Size = Size;
    F.Control = Control;
    F.Message = Message;
    F.Row = Row;
    F.Column = Column;
    F.Frames = std::move(Frames);
    FResult.Findings.push_back(std::move(F));
}

// The desktop gets its pixels per inch and screen before the file is read, because loading already
// depends on them. The caller owns the form returned. Screens and Dpis must not be empty, as their
// first entries are taken unasked.
TCustomForm* TFormChecker::LoadAt(const std::string& Path, int Dpi, int& Placeholders) {
    Desktop& D = Desktop::Get();
    D.SetPixelsPerInch(Dpi, Dpi);
    // The sizes are dragged on the largest screen; the others are only maximized on.
    std::pair<int, int> Base = FOptions.Screens.front();
    // Compares areas: 3840x2160 has 8294400 pixels and beats 1366x768 with 1049088. Of equal areas
    // the first given stays.
    for (const auto& S : FOptions.Screens)
        if (int64_t{S.first} * S.second > int64_t{Base.first} * Base.second) Base = S;
    // This also brings the screen back when an earlier series was ended by an exception while
    // another screen was set.
    if (D.ScreenWidth() != Base.first || D.ScreenHeight() != Base.second)
        D.SetScreenSize(Base.first, Base.second);
    // With no code page given the reader takes the environment's, or reads it from the
    // text where the locale names no language, as the previewer does.
    std::ostringstream Notes;
    bool AncestorMissing = false;
    TCustomForm* Form = TFormPreview::LoadFile(Path, FOptions.CodePage, FOptions.AddScalvane,
                                               Placeholders, Notes, AncestorMissing);
    // How the file was read is told once, at the first pixels per inch.
    if (Dpi == FOptions.Dpis.front()) {
        std::istringstream Lines(Notes.str());
        for (std::string Line; std::getline(Lines, Line);)
            std::cerr << "formcheck: " << Line << std::endl;
    }
    return Form;
}

TFormCheck TFormChecker::Check(const std::string& Path) {
    // One checker serves all forms in turn, so what the last one left is dropped first.
    FResult = TFormCheck();
    FResult.Form = Path;
    int Placeholders = 0;
    TCustomForm* Form = nullptr;
    try {
        // This first load serves the checks that need no sizing; each series loads the form anew.
        Form = LoadAt(Path, FOptions.Dpis.front(), Placeholders);
    } catch (const Exception& E) {
        // A form that cannot be read yields this one finding and no pictures, and the caller goes
        // on with its next form.
        Add(TSeverity::Error, "read", 0, "", "", "cannot be read: " + StringToUTF8(E.Message()));
        return std::move(FResult);
    }
    // Carries the outcome out of the inner block, whose end deletes this form before a series
    // loads its own.
    bool Active = false;
    {
        TFormDeleter Free{Form};
        if (Placeholders > 0)
            Add(TSeverity::Note, "placeholders", 0, "", "",
                std::to_string(Placeholders) + (Placeholders == 1 ? " entry" : " entries") +
                    " of classes formcheck lacks read as placeholders: their text is not "
                    "measured");
        TScalvane* S = FindScalvane(Form);
        // The branches stand in order of need: the later ones use S, so the null test leads. Only
        // the first reason found is reported, and any of them leaves Active false, so no series is
        // run.
        if (!S) {
            Add(TSeverity::Error, "inert", 0, "", "",
                "the form holds no TScalvane, so nothing keeps its layout proportional "
                "(--add-scalvane drops one as the designer would)");
        } else if (std::string Why = TFormPreview::InertReason(Form, S); !Why.empty()) {
            Add(TSeverity::Error, "inert", 0, "", StringToUTF8(S->Name()), "inert: " + Why);
        } else if (!S->Enabled()) {
            Add(TSeverity::Error, "inert", 0, "", StringToUTF8(S->Name()),
                "inert: Enabled is False, so it takes no part in the form's messages");
        } else {
            Active = true;
            CheckFormOnce(Form, S);
        }
    }
    if (!Active) return std::move(FResult);
    for (size_t I = 0; I < FOptions.Dpis.size(); ++I) {
        // A failure is caught for each setting by itself: it becomes a finding with its dpi, and
        // the settings after it are still tried.
        try {
            RunSeries(Path, FOptions.Dpis[I], static_cast<int>(I));
        } catch (const Exception& E) {
            Add(TSeverity::Error, "read", FOptions.Dpis[I], "", "",
                "cannot be checked: " + StringToUTF8(E.Message()));
        }
    }
    // FResult is a member, which a plain return would copy; the move hands the findings and
    // pictures over. What remains is cleared by the next Check.
    return std::move(FResult);
}

// What the form file tells without driving the form: the exclusion names and the
// size limits' pairs.
void TFormChecker::CheckFormOnce(TCustomForm* Form, TScalvane* S) {
    const std::string Name = StringToUTF8(S->Name());
    struct TNamed {
        String Name;
        TControl* Control;
    };
    // The controls that a name may mean: those the form owns and, for each frame among them, those
    // the frame owns. They are listed under their bare names, without the frame's prefix, because
    // the lists are compared that way.
    std::vector<TNamed> Controls;
    for (int I = 0; I < Form->ComponentCount(); ++I) {
        auto* C = DynamicCast<TControl>(Form->Components(I));
        if (!C) continue;
        Controls.push_back({C->Name(), C});
        if (C->Is<TCustomFrame>())
            for (int J = 0; J < C->ComponentCount(); ++J)
                if (auto* D = DynamicCast<TControl>(C->Components(J)))
                    Controls.push_back({D->Name(), D});
    }
    // The empty entry is dealt with first, as front and back must not be called on an empty
    // string.
    auto Unmatched = [&](const char* List, const String& Entry) {
        std::string Text =
            std::string(List) + " names \"" + StringToUTF8(Entry) + "\", which matches no control";
        if (Entry.empty())
            Text = std::string(List) +
                   " holds an empty name (\";;\" or a leading \";\"), which matches no control";
        else if (Entry.front() == ' ' || Entry.back() == ' ')
            Text += " (the spaces belong to the name)";
        Add(TSeverity::Warning, "name-list", 0, "", Name, Text);
    };
    for (const String& Entry : SplitNames(S->NoResizeCtl())) {
        bool Found = false;
        // Goes through all the controls without stopping early; one match is enough to keep Found
        // true.
        for (const TNamed& C : Controls)
            Found = Found || SameText(C.Name, Entry);
        // Naming the form gets a message of its own. The test for an empty entry keeps a form
        // without a name from being taken as the one meant.
        if (!Found && SameText(Form->Name(), Entry) && !Entry.empty())
            Add(TSeverity::Warning, "name-list", 0, "", Name,
                "NoResizeCtl names the form \"" + StringToUTF8(Entry) +
                    "\", which the component never moves or sizes");
        else if (!Found)
            Unmatched("NoResizeCtl", Entry);
    }
    for (const String& Entry : SplitNames(S->NoResizeFntCtl())) {
        // Unlike in the list above, the form's own name is a proper match here.
        bool Found = SameText(Form->Name(), Entry) && !Entry.empty();
        for (const TNamed& C : Controls) {
            // The search goes on after a match, because the form and several frames may each hold
            // a control of this name, and the ParentFont test applies to each of them.
            if (!SameText(C.Name, Entry)) continue;
            Found = true;
            if (C.Control->ParentFont())
                Add(TSeverity::Warning, "name-list", 0, "", ControlName(C.Control, Form),
                    "in NoResizeFntCtl, but its ParentFont is True: it takes its parent's "
                    "scaled font after every pass, so the name cannot keep its font");
        }
        if (!Found) Unmatched("NoResizeFntCtl", Entry);
    }
    if (!S->ResizeFont() && !S->NoResizeFntCtl().empty())
        Add(TSeverity::Note, "name-list", 0, "", Name,
            "NoResizeFntCtl has nothing to do: ResizeFont is False, so no font is scaled");
    // Warns when exactly one of the two is above zero; both set or both unset is fine.
    // FormMinWidth 300 with FormMinHeight 0 gives "FormMinWidth is set without FormMinHeight".
    // Zero and negative values count as unset.
    auto Pair = [&](const char* A, int32_t VA, const char* B, int32_t VB) {
        if ((VA > 0) != (VB > 0))
            Add(TSeverity::Warning, "limits", 0, "", Name,
                std::string(VA > 0 ? A : B) + " is set without " + (VA > 0 ? B : A) +
                    ": the component only acts on both together, so the limit does nothing");
    };
    Pair("FormMinWidth", S->FormMinWidth(), "FormMinHeight", S->FormMinHeight());
    Pair("FormMaxWidth", S->FormMaxWidth(), "FormMaxHeight", S->FormMaxHeight());
    Pair("FormWidth", S->FormWidth(), "FormHeight", S->FormHeight());
    // The sizes are dragged as a user would; a fixed border lets only a maximize through.
    if (Form->BorderStyle() != bsSizeable && Form->BorderStyle() != bsSizeToolWin)
        Add(TSeverity::Note, "fixed-border", 0, "", "",
            "its border does not let a user size it: the dragged sizes stay at the design "
            "size, and only maximizing changes it");
    // The tests ask whether a value is stored, not what it is, so a stored 0 counts as present
    // here.
    const TStoredValues* Values = S->StoredValues();
    if (!StoredInteger(Values, "DesignFrmW") || !StoredInteger(Values, "DesignFrmH") ||
        !StoredInteger(Values, "DesignDpiW") || !StoredInteger(Values, "DesignDpiH"))
        Add(TSeverity::Note, "design-metrics", 0, "", Name,
            "the form file lacks some design metrics: the component takes the form's size "
            "and the screen's pixels per inch as it loads");
}

// The record of one run at one pixels-per-inch setting. The index of a step is also the column of
// its picture and the Column of a finding. The first and the last step are both the design size.
struct TFormChecker::TSeries {
    struct TStep {
        std::string Label;
        TCheckSize::TKind Kind;
        int ClientWidth = 0, ClientHeight = 0;
        TSnapshot Places;
        // Used both in findings and in picture labels; the sheet splits the label at ", client ",
        // so the wording here and there must stay the same.
        std::string Size() const {
            return Label + ", client " + Dimensions(ClientWidth, ClientHeight);
        }
    };
    std::vector<TStep> Steps;
};

// Runs in phases that must keep their order: load and note the state before the window is shown,
// show it, check scaling and limits, drag through the sizes while recording, and only then judge
// the records. It uses a freshly loaded form, so nothing from an earlier series carries over. The
// form must hold a TScalvane, which Check has made sure of.
void TFormChecker::RunSeries(const std::string& Path, int Dpi, int Row) {
    int Placeholders = 0;
    TCustomForm* Form = LoadAt(Path, Dpi, Placeholders);
    TFormDeleter Free{Form};
    TScalvane* S = FindScalvane(Form);
    const std::string ScalvaneName = StringToUTF8(S->Name());
    const std::string DpiText = std::to_string(Dpi) + " dpi";

    std::vector<TEntry> Entries;
    // A lambda cannot name itself, so it is passed to itself as Self. A control is added before
    // its children, which is why a parent's index is always lower. The list is made once, before
    // the form is shown, and each snapshot follows its order.
    auto Walk = [&](auto& Self, TWinControl* Parent, int ParentIndex) -> void {
        for (int I = 0; I < Parent->ControlCount(); ++I) {
            TControl* C = Parent->Controls(I);
            Entries.push_back({C, ControlName(C, Form), ParentIndex});
            if (auto* W = DynamicCast<TWinControl>(C))
                Self(Self, W, static_cast<int>(Entries.size()) - 1);
        }
    };
    Walk(Walk, Form, -1);
    // Reads all controls in list order, so the parent's place is already filled in when a child
    // needs it. A button at Left 5 on a panel at X 10 gets X 15.
    auto Take = [&] {
        TSnapshot R(Entries.size());
        for (size_t I = 0; I < Entries.size(); ++I) {
            TControl* C = Entries[I].Control;
            TPlace& P = R[I];
            P.Left = C->Left();
            P.Top = C->Top();
            P.Width = C->Width();
            P.Height = C->Height();
            const int Parent = Entries[I].Parent;
            P.X = (Parent < 0 ? 0 : R[Parent].X) + P.Left;
            P.Y = (Parent < 0 ? 0 : R[Parent].Y) + P.Top;
            P.ClientWidth = C->ClientWidth();
            P.ClientHeight = C->ClientHeight();
            P.FontSize = C->Font()->Size();
            // A control counts as shown only if it and its parents up to the form are visible. The
            // form itself is not asked, so this also works for the snapshot taken before Show.
            P.Shown = C->Visible() && (Parent < 0 || R[Parent].Shown);
            // Placeholders are left out, as the note in Check says, and keep the default Fit.
            if (P.Shown && !C->Is<TPlaceholderControl>() && !C->Is<TPlaceholderWinControl>())
                P.Fit = TTextFit::Of(C);
        }
        return R;
    };

    // The design size at this screen: where the component's factors are 1.
    const TStoredValues* Values = S->StoredValues();
    const auto FrmW = StoredInteger(Values, "DesignFrmW"),
               FrmH = StoredInteger(Values, "DesignFrmH");
    const auto DpiW = StoredInteger(Values, "DesignDpiW"),
               DpiH = StoredInteger(Values, "DesignDpiH");
    // Without a stored design dpi, the design is taken to be made for the present screen, so the
    // ratio of the two is 1.
    const int DesignDpi = DpiW && *DpiW > 0 ? static_cast<int>(*DpiW) : Dpi;
    // Brings a stored design size to this screen: 400 at 96 dpi becomes 600 at 144. Without a
    // stored size the loaded form's own size is used as it is, since loading has already happened
    // at this dpi.
    auto AtDpi = [&](const std::optional<int64_t>& Size, const std::optional<int64_t>& SizeDpi,
                     int Present) {
        if (!Size || *Size <= 0) return Present;
        const double D = SizeDpi && *SizeDpi > 0 ? static_cast<double>(*SizeDpi) : Dpi;
        return static_cast<int>(std::lround(static_cast<double>(*Size) * Dpi / D));
    };
    const int DesignW = AtDpi(FrmW, DpiW, Form->ClientWidth());
    const int DesignH = AtDpi(FrmH, DpiH, Form->ClientHeight());
    // Both are taken before the window is shown and sized, while the component has had no resize
    // to answer; later findings compare against this state.
    const int LoadedFontHeight = Form->Font()->Height();
    const TSnapshot Loaded = Take();

    Form->Show();
    Pump();
    HWND Wnd = Form->Handle();

    // A form the library scales itself for the screen is scaled once more by the component.
    const auto FilePpi = StoredInteger(Form->StoredValues(), "PixelsPerInch");
    // Reported only when both scalings have something to do: the library's, as the file's pixels
    // per inch differ from the screen's, and the component's, as its design dpi differs too.
    if (Form->Scaled() && FilePpi && *FilePpi > 0 && *FilePpi != Dpi && DesignDpi != Dpi) {
        // A form file leaves out values equal to the default, so a font height that is not stored
        // means that of a new font. A height of 0 is passed over, as it would be divided by.
        auto FileHeight = StoredInteger(Form->StoredValues(), "Font.Height");
        if (!FileHeight) FileHeight = TFont().Height();
        if (*FileHeight != 0) {
            // The sign of a font height only tells how it is measured, so the ratio is taken
            // without it. From -12 in the file to -27 as loaded is 2.25, where a design at 96 dpi
            // on a 144 dpi screen should give 1.5.
            const double Got = std::fabs(static_cast<double>(LoadedFontHeight) / *FileHeight);
            const double Right = static_cast<double>(Dpi) / DesignDpi;
            Add(TSeverity::Error, "scaled-twice", Dpi, "", "",
                "Scaled is True: the library scales the form from its PixelsPerInch " +
                    std::to_string(*FilePpi) + " and the component corrects it again, so text is " +
                    Fixed2(Got) + "x its design size where " + Fixed2(Right) +
                    "x is right (font height " + std::to_string(std::abs(LoadedFontHeight)) +
                    " px from " + std::to_string(std::abs(*FileHeight)) + ")",
                Row, 0);
        }
    }

    // The limits against the design window at this screen.
    RECT Window, Client;
    GetWindowRect(Wnd, &Window);
    GetClientRect(Wnd, &Client);
    // A client rectangle starts at 0, so its right and bottom are its size. With a window of
    // 416x339 around 400x300 the frame takes 16x39; adding that to the design client size gives a
    // window size, which is what the limits are compared with.
    const int FrameW = (Window.right - Window.left) - Client.right;
    const int FrameH = (Window.bottom - Window.top) - Client.bottom;
    const int DesignWindowW = DesignW + FrameW, DesignWindowH = DesignH + FrameH;
    auto Limit = [&](const char* Name, int32_t Value, bool Both, bool Min, int Design,
                     const char* Axis) {
        // Only limits set in both directions count, as the component ignores a lone one. A limit
        // equal to the design size is fine; a minimum width of 500 against a design window of 416
        // is reported.
        if (!Both || Value <= 0 || (Min ? Value <= Design : Value >= Design)) return;
        Add(TSeverity::Warning, "limits", Dpi, "", ScalvaneName,
            std::string(Name) + " " + std::to_string(Value) + " is " + (Min ? "above" : "below") +
                " the design window's " + Axis + " " + std::to_string(Design) +
                ": the form never shows at its design size");
    };
    const bool MinSet = S->FormMinWidth() > 0 && S->FormMinHeight() > 0;
    const bool MaxSet = S->FormMaxWidth() > 0 && S->FormMaxHeight() > 0;
    Limit("FormMinWidth", S->FormMinWidth(), MinSet, true, DesignWindowW, "width");
    Limit("FormMinHeight", S->FormMinHeight(), MinSet, true, DesignWindowH, "height");
    Limit("FormMaxWidth", S->FormMaxWidth(), MaxSet, false, DesignWindowW, "width");
    Limit("FormMaxHeight", S->FormMaxHeight(), MaxSet, false, DesignWindowH, "height");

    // The series: the design size, the sizes asked for, the design size again.
    TSeries Series;
    std::vector<TCheckPicture> Pictures;
    // Stores the client size actually reached, not the one asked for, together with the places of
    // all controls. The picture is added in the same call, so pictures and steps keep the same
    // index; it needs the step's text, so the step is moved away last.
    auto Record = [&](const std::string& Label, TCheckSize::TKind Kind) {
        RECT C;
        GetClientRect(Wnd, &C);
        TSeries::TStep Step{Label, Kind, C.right, C.bottom, Take()};
        if (FOptions.Pictures) Pictures.push_back(Picture(Form, DpiText + ", " + Step.Size()));
        Series.Steps.push_back(std::move(Step));
    };
    // The window may have opened at another size, so it is first brought to the design size. This
    // step is the base that the later ones are compared with.
    DragTo(Wnd, DesignW, DesignH, true);
    Record("design", TCheckSize::ckDesign);
    Desktop& D = Desktop::Get();
    // Kept so that the screen can be put back after each maximizing.
    const int BaseScreenW = D.ScreenWidth(), BaseScreenH = D.ScreenHeight();
    for (const TCheckSize& Size : FOptions.Sizes) {
        switch (Size.Kind) {
        case TCheckSize::ckDesign:
            DragTo(Wnd, DesignW, DesignH, true);
            break;
        case TCheckSize::ckFactor:
            // Factors apply to the design size, not to the step before, so rounding does not add
            // up along the series: 0.75 of 401 is 300.75 and gives 301.
            DragTo(Wnd, static_cast<int>(std::lround(DesignW * Size.Factor)),
                   static_cast<int>(std::lround(DesignH * Size.Factor)), true);
            break;
        case TCheckSize::ckClient:
            DragTo(Wnd, Size.Width, Size.Height, true);
            break;
        // The limits are sizes of the whole window, so here and for the maximum DragTo measures
        // the window and not its client area.
        case TCheckSize::ckMin:
            // Without limits the window manager's smallest window is the form's.
            if (MinSet)
                DragTo(Wnd, S->FormMinWidth(), S->FormMinHeight(), false);
            else
                DragTo(Wnd, 0, 0, false);
            break;
        case TCheckSize::ckMax:
            // Without a full pair of maximum limits there is no largest window to go to; the
            // continue skips the Record below, so the series gets no step for it.
            if (!MaxSet) continue;
            DragTo(Wnd, S->FormMaxWidth(), S->FormMaxHeight(), false);
            break;
        case TCheckSize::ckMaximized:
            // Each screen makes a step of its own. The window is restored and the first screen put
            // back before the next, so that the drags that follow start from the usual conditions.
            for (const auto& Screen : FOptions.Screens) {
                D.SetScreenSize(Screen.first, Screen.second);
                Pump();
                ShowWindow(Wnd, SW_MAXIMIZE);
                Pump();
                Record("maximized on " + Dimensions(Screen.first, Screen.second),
                       TCheckSize::ckMaximized);
                ShowWindow(Wnd, SW_RESTORE);
                Pump();
                D.SetScreenSize(BaseScreenW, BaseScreenH);
                Pump();
            }
            // The steps are already recorded inside the loop, so the common Record below is passed
            // over.
            continue;
        }
        std::string Label = Size.Text;
        if (Size.Kind == TCheckSize::ckMin)
            Label = MinSet ? "FormMin window " + Dimensions(S->FormMinWidth(), S->FormMinHeight())
                           : "smallest window";
        if (Size.Kind == TCheckSize::ckMax)
            Label = "FormMax window " + Dimensions(S->FormMaxWidth(), S->FormMaxHeight());
        Record(Label, Size.Kind);
    }
    // Coming back to the design size after all the others shows whether the layout returns, which
    // the not-back check reads from this last step.
    DragTo(Wnd, DesignW, DesignH, true);
    Record("design", TCheckSize::ckDesign);
    const int Last = static_cast<int>(Series.Steps.size()) - 1;
    // A reference into the steps, so none may be added from here on.
    const TSnapshot& Base = Series.Steps.front().Places;
    // A window sized down to its caption has no client area to show anything in.
    auto Empty = [&](int K) {
        return Series.Steps[K].ClientWidth <= 0 || Series.Steps[K].ClientHeight <= 0;
    };

    // Each control's and each pair's worst step, reported once per series.
    std::map<int, std::vector<int>> Children;
    // Groups the controls by parent, with -1 for those directly on the form; the overlap check
    // compares only within a group.
    for (size_t I = 0; I < Entries.size(); ++I)
        Children[Entries[I].Parent].push_back(static_cast<int>(I));
    auto Frame = [&](int Step, int Index) { return Series.Steps[Step].Places[Index].Frame(); };
    // Gives the room around a control at a step: the recorded client area of the form for
    // top-level controls, and that of the parent's entry for the others.
    auto ParentClient = [&](int Step, int Index, int& W, int& H) {
        const int Parent = Entries[Index].Parent;
        if (Parent < 0) {
            W = Series.Steps[Step].ClientWidth;
            H = Series.Steps[Step].ClientHeight;
        } else {
            W = Series.Steps[Step].Places[Parent].ClientWidth;
            H = Series.Steps[Step].Places[Parent].ClientHeight;
        }
    };
    const std::vector<String> NoResize = SplitNames(S->NoResizeCtl());

    for (size_t I = 0; I < Entries.size(); ++I) {
        const int Index = static_cast<int>(I);
        TControl* C = Entries[I].Control;
        const std::string& Name = Entries[I].Name;

        // Text: where it lacks the most, and whether it fits at the design size.
        int Worst = -1, WorstShort = 0, Failing = 0;
        // Starts at step 0, unlike the checks that compare with the design size, because text can
        // be too long there as well. Hidden controls and steps without a client area are passed
        // over.
        for (int K = 0; K <= Last; ++K) {
            const TTextFit& F = Series.Steps[K].Places[I].Fit;
            if (Empty(K) || !Series.Steps[K].Places[I].Shown || F.Fits()) continue;
            ++Failing;
            // Both shortages are added to rank the steps: 5 across and 3 down make 8. Of equal
            // steps the first is kept, so the finding names the earliest.
            const int Short = F.ShortAcross() + F.ShortDown();
            if (Short > WorstShort) {
                WorstShort = Short;
                Worst = K;
            }
        }
        if (Worst >= 0) {
            const TTextFit& F = Series.Steps[Worst].Places[I].Fit;
            std::string Text = "text \"" + StringToUTF8(F.Text) + "\" needs " +
                               Dimensions(F.NeededWidth, F.NeededHeight) + " px, has " +
                               Dimensions(F.Width, F.Height) + " (";
            if (F.ShortAcross()) Text += std::to_string(F.ShortAcross()) + " px short across";
            if (F.ShortAcross() && F.ShortDown()) Text += ", ";
            if (F.ShortDown()) Text += std::to_string(F.ShortDown()) + " px short down";
            Text += ")";
            if (!Base[I].Fit.Fits()) Text += "; it does not fit at the design size either";
            if (Failing > 1)
                Text += "; short at " + std::to_string(Failing) + " of " +
                        std::to_string(Last + 1) + " sizes";
            Add(TSeverity::Warning, "text-fit", Dpi, Series.Steps[Worst].Size(), Name, Text, Row,
                Worst, {Frame(Worst, Index)});
        }

        // Out of the parent's client area where it was inside at the design size.
        if (Base[I].Shown) {
            int PW = 0, PH = 0;
            ParentClient(0, Index, PW, PH);
            const TPlace& B = Base[I];
            // A control that just touches the edge is inside. One that already sticks out at the
            // design size is not followed further, as InAtBase stops the loop before its first
            // turn.
            const bool InAtBase =
                B.Left >= 0 && B.Top >= 0 && B.Left + B.Width <= PW && B.Top + B.Height <= PH;
            int WorstStep = -1, WorstOut = 0, Out[4] = {};
            for (int K = 1; InAtBase && K <= Last; ++K) {
                const TPlace& P = Series.Steps[K].Places[I];
                if (Empty(K) || !P.Shown) continue;
                ParentClient(K, Index, PW, PH);
                // How far it sticks out on each side, never below 0: Left 90 and Width 30 in a
                // parent 100 wide give 120 - 100 = 20 on the right. The step with the largest sum
                // is reported with its own four figures.
                const int O[4] = {std::max(0, -P.Left), std::max(0, -P.Top),
                                  std::max(0, P.Left + P.Width - PW),
                                  std::max(0, P.Top + P.Height - PH)};
                const int Sum = O[0] + O[1] + O[2] + O[3];
                if (Sum > WorstOut) {
                    WorstOut = Sum;
                    WorstStep = K;
                    std::copy(O, O + 4, Out);
                }
            }
            if (WorstStep >= 0) {
                static const char* Sides[4] = {"left", "top", "right", "bottom"};
                std::string By;
                for (int Side = 0; Side < 4; ++Side)
                    if (Out[Side])
                        By += (By.empty() ? "" : ", ") + std::to_string(Out[Side]) + " px " +
                              Sides[Side];
                const int Parent = Entries[I].Parent;
                Add(TSeverity::Warning, "leaves-client", Dpi, Series.Steps[WorstStep].Size(), Name,
                    "leaves the client area of " +
                        (Parent < 0 ? std::string("the form") : Entries[Parent].Name) + " by " +
                        By + " (inside it at the design size)",
                    Row, WorstStep, {Frame(WorstStep, Index)});
            }
        }

        // An AutoSize control kept out of the moving and sizing that still changes size.
        const TPropInfo* AutoSize = C->ClassType().FindProperty(_D("AutoSize"));
        // The property is looked up by name because not every control class has it, and it is read
        // only if it has a getter. The exclusion list holds bare names, so the control's own name
        // is compared, not the one with its frame.
        if (AutoSize && AutoSize->GetOrd && AutoSize->GetOrd(C) && Listed(NoResize, C->Name())) {
            int WorstStep = -1, WorstDiff = 0;
            for (int K = 0; K <= Last; ++K) {
                const TPlace& P = Series.Steps[K].Places[I];
                // Measured from the loaded size rather than the first step, as an excluded control
                // should not have changed even there. Steps start at 0 for the same reason.
                const int Diff =
                    std::abs(P.Width - Loaded[I].Width) + std::abs(P.Height - Loaded[I].Height);
                if (Diff > WorstDiff) {
                    WorstDiff = Diff;
                    WorstStep = K;
                }
            }
            if (WorstStep >= 0) {
                const TPlace& P = Series.Steps[WorstStep].Places[I];
                Add(TSeverity::Warning, "autosize-excluded", Dpi, Series.Steps[WorstStep].Size(),
                    Name,
                    "in NoResizeCtl, yet AutoSize still sizes it: " +
                        Dimensions(P.Width, P.Height) + " where it was " +
                        Dimensions(Loaded[I].Width, Loaded[I].Height) + " as loaded",
                    Row, WorstStep, {Frame(WorstStep, Index)});
            }
        }

        // Back at the design size, the control should stand where it stood: at this
        // screen's design dpi the factors are exactly 1 and that is where it was
        // loaded; at another the first pass at the design size is the measure.
        const bool Exact = Dpi == DesignDpi && (!DpiH || *DpiH == DesignDpi);
        // With a design at 96 dpi, the series at 96 is held against the loaded bounds, and the one
        // at 144 against the first step of the same series.
        const TPlace& Want = Exact ? Loaded[I] : Base[I];
        const TPlace& Got = Series.Steps[Last].Places[I];
        // Judged only if the client area really came back to the design size. If a limit held the
        // window elsewhere, other bounds are to be expected.
        if (Series.Steps[Last].ClientWidth == DesignW &&
            Series.Steps[Last].ClientHeight == DesignH && !Got.SameBounds(Want))
            Add(TSeverity::Warning, "not-back", Dpi, Series.Steps[Last].Size(), Name,
                "not back at its design bounds after the series: " +
                    Bounds(Got.Left, Got.Top, Got.Width, Got.Height) + " instead of " +
                    Bounds(Want.Left, Want.Top, Want.Width, Want.Height),
                Row, Last, {Frame(Last, Index)});
    }

    // Siblings that overlap where they did not at the design size.
    for (const auto& [Parent, Kids] : Children) {
        for (size_t A = 0; A < Kids.size(); ++A) {
            // B starts after A, so each pair of siblings is looked at once and never a control
            // with itself.
            for (size_t B = A + 1; B < Kids.size(); ++B) {
                const int IA = Kids[A], IB = Kids[B];
                RECT R;
                // Pairs that overlap at the design size already, or of which one is hidden there,
                // are left out. R is only filled in passing here; the loop below overwrites it.
                if (!Base[IA].Shown || !Base[IB].Shown ||
                    Intersect(Base[IA].Frame(), Base[IB].Frame(), R))
                    continue;
                int WorstStep = -1, WorstArea = 0;
                RECT WorstRect{};
                for (int K = 1; K <= Last; ++K) {
                    const TPlace &PA = Series.Steps[K].Places[IA], &PB = Series.Steps[K].Places[IB];
                    if (Empty(K) || !PA.Shown || !PB.Shown || !Intersect(PA.Frame(), PB.Frame(), R))
                        continue;
                    // The worst step is the one with the largest shared area, not the widest: 10x4
                    // = 40 counts for more than 12x3 = 36.
                    const int Area = (R.right - R.left) * (R.bottom - R.top);
                    if (Area > WorstArea) {
                        WorstArea = Area;
                        WorstStep = K;
                        WorstRect = R;
                    }
                }
                if (WorstStep < 0) continue;
                Add(TSeverity::Warning, "overlap", Dpi, Series.Steps[WorstStep].Size(),
                    Entries[IA].Name + ", " + Entries[IB].Name,
                    Entries[IA].Name + " and " + Entries[IB].Name + " overlap by " +
                        Dimensions(WorstRect.right - WorstRect.left,
                                   WorstRect.bottom - WorstRect.top) +
                        " px (apart at the design size)",
                    Row, WorstStep, {Frame(WorstStep, IA), Frame(WorstStep, IB)});
            }
        }
    }

    // Fonts at the floor of 1 at the smallest window the form may take.
    for (int K = 0; K <= Last; ++K) {
        // Only the steps made for "min" are looked at, so a size list without it never leads to
        // this finding.
        if (Series.Steps[K].Kind != TCheckSize::ckMin) continue;
        std::vector<std::string> Names;
        std::vector<RECT> Frames;
        int Lowest = 1;
        for (size_t I = 0; I < Entries.size(); ++I) {
            const TPlace& P = Series.Steps[K].Places[I];
            // Controls whose font was at size 1 or below as loaded are left out, since the
            // shrinking did not bring them there.
            if (P.Shown && P.FontSize <= 1 && Loaded[I].FontSize > 1) {
                Names.push_back(Entries[I].Name);
                Frames.push_back(P.Frame());
                Lowest = std::min(Lowest, P.FontSize);
            }
        }
        if (Names.empty()) continue;
        std::string List;
        // At most five names are listed and the rest only counted: 8 controls give five names "and
        // 3 more". The frames still cover all of them.
        for (size_t N = 0; N < Names.size() && N < 5; ++N)
            List += (N ? ", " : "") + Names[N];
        if (Names.size() > 5) List += " and " + std::to_string(Names.size() - 5) + " more";
        Add(TSeverity::Warning, "font-floor", Dpi, Series.Steps[K].Size(), List,
            "fonts fall to size " + std::to_string(Lowest) + " at the smallest window " +
                std::string(MinSet ? "its FormMin limits allow"
                                   : "the window manager allows (the form has no FormMin "
                                     "limits)") +
                ": " + std::to_string(Names.size()) +
                (Names.size() == 1 ? " control" : " controls"),
            Row, K, std::move(Frames));
    }

    // Added once the whole series has run, a label and a row together, so that the two lists stay
    // equally long.
    if (FOptions.Pictures) {
        FResult.RowLabels.push_back(Path + ", " + DpiText);
        FResult.Rows.push_back(std::move(Pictures));
    }
}
