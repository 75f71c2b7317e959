// A form with the component, built from the input: controls of several kinds,
// aligned to each side or anchored, some inside a panel, at a design size the
// input gives. The form is shown, taken through the sizes the input gives (a 1 x 1
// client among them, if it likes) and brought back to its design size: there every
// control must stand as it stood when the form was first shown.
#include "FuzzTarget.h"

#include "TFuzzForm.h"

#include "rtl/Exception.h"
#include "vcl/classes/ReadComponentRes.h"
#include "vcl/controls/TControl.h"
#include "win/Desktop.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

class TInput {
public:
    TInput(const uint8_t* Data, size_t Size) : FData(Data), FSize(Size) {}
    // A value from 0 to N - 1; 0 once the input is used up.
    int Next(int N) {
        if (FPos >= FSize) return 0;
        int V = FData[FPos++];
        if (N > 256 && FPos < FSize) V = V << 8 | FData[FPos++];
        return V % N;
    }
    bool Done() const { return FPos >= FSize; }

private:
    const uint8_t* FData;
    size_t FSize;
    size_t FPos = 0;
};

struct TControlPlan {
    std::string Class, Align, Anchors;
    int Parent; // -1: the form
    int L, T, W, H;
    bool AutoSize;
};

const char* const Classes[] = {"TPanel", "TLabel", "TEdit", "TButton", "TShape", "TCheckBox"};
const char* const Aligns[] = {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"};
const char* const AnchorSets[] = {"[akLeft, akTop]",
                                  "[akLeft, akTop, akRight]",
                                  "[akLeft, akTop, akRight, akBottom]",
                                  "[akRight, akBottom]",
                                  "[akTop]",
                                  "[]"};

std::string Entry(const std::vector<TControlPlan>& Plans, size_t I, int Indent) {
    const TControlPlan& S = Plans[I];
    const std::string Pad(static_cast<size_t>(Indent), ' ');
    std::string R = Pad + "object C" + std::to_string(I) + ": " + S.Class + "\n";
    for (const auto& [Name, Value] : std::vector<std::pair<std::string, int>>{
             {"Left", S.L}, {"Top", S.T}, {"Width", S.W}, {"Height", S.H}})
        R += Pad + "  " + Name + " = " + std::to_string(Value) + "\n";
    if (S.Align != "alNone") R += Pad + "  Align = " + S.Align + "\n";
    if (S.Anchors != AnchorSets[0]) R += Pad + "  Anchors = " + S.Anchors + "\n";
    if (S.AutoSize) R += Pad + "  AutoSize = True\n";
    for (size_t J = 0; J < Plans.size(); ++J)
        if (Plans[J].Parent == static_cast<int>(I)) R += Entry(Plans, J, Indent + 2);
    return R + Pad + "end\n";
}

std::string FormFile(const std::vector<TControlPlan>& Plans, int W, int H, bool WithComponent) {
    std::string R =
        "object Form1: TFuzzForm\n  BorderStyle = bsNone\n  ClientWidth = " + std::to_string(W) +
        "\n  ClientHeight = " + std::to_string(H) + "\n";
    for (size_t I = 0; I < Plans.size(); ++I)
        if (Plans[I].Parent < 0) R += Entry(Plans, I, 2);
    if (WithComponent)
        R += "  object Scalvane1: TScalvane\n    DesignFrmW = " + std::to_string(W) +
             "\n    DesignFrmH = " + std::to_string(H) +
             "\n    DesignDpiW = 96\n    DesignDpiH = 96\n  end\n";
    return R + "end\n";
}

TControl* Control(TComponent* Form, size_t I) {
    return static_cast<TControl*>(Form->FindComponent(UTF8ToString("C" + std::to_string(I))));
}

void ResizeClient(TCustomForm* Form, int W, int H) {
    RECT R{0, 0, W, H};
    AdjustWindowRectEx(&R, Form->WindowStyle(), FALSE, Form->WindowExStyle());
    MoveWindow(Form->Handle(), Form->Left(), Form->Top(), R.right - R.left, R.bottom - R.top, TRUE);
}

std::unique_ptr<TCustomForm> Load(const std::string& Text) {
    std::unique_ptr<TComponent> Root(ReadComponentFromFormFile(Text, _D("resize.dfm"), nullptr));
    auto* Form = DynamicCast<TCustomForm>(Root.get());
    if (!Form) FuzzFinding("the form file did not give a form");
    Root.release();
    return std::unique_ptr<TCustomForm>(Form);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    StartFuzzing();
    TInput In(Data, Size);
    const int W = 40 + In.Next(760), H = 40 + In.Next(560);
    std::vector<TControlPlan> Plans(static_cast<size_t>(1 + In.Next(6)));
    for (size_t I = 0; I < Plans.size(); ++I) {
        TControlPlan& S = Plans[I];
        S.Class = Classes[In.Next(6)];
        S.Align = Aligns[In.Next(6)];
        S.Anchors = AnchorSets[S.Align == "alNone" ? In.Next(6) : 0];
        // Only a panel holds others; each control goes into the form or an earlier panel.
        S.Parent = -1;
        if (const int P = In.Next(static_cast<int>(I) + 1); P > 0 && Plans[P - 1].Class == "TPanel")
            S.Parent = P - 1;
        S.L = In.Next(W);
        S.T = In.Next(H);
        S.W = In.Next(W + 1);
        S.H = In.Next(H + 1);
        S.AutoSize = S.Class == "TPanel" && In.Next(4) == 0;
    }
    // A panel that sizes itself to what it holds and a child that follows the panel's
    // far sides or fills it size each other: where they settle depends on where they
    // stood before, by the host's rules as well. Such a panel's children keep to its
    // top left.
    // A child that follows the far sides of a panel that alignment sizes takes its
    // distance to them when the component places it, which may be before the panel
    // has its new size (the control that gives it that size may come later); the
    // host's anchors keep that distance the same way.
    for (TControlPlan& S : Plans)
        if (S.Parent >= 0 && Plans[static_cast<size_t>(S.Parent)].AutoSize) {
            S.Align = Aligns[0];
            S.Anchors = AnchorSets[0];
        } else if (S.Parent >= 0 && Plans[static_cast<size_t>(S.Parent)].Align != Aligns[0]) {
            S.Anchors = AnchorSets[0];
        }
    std::vector<std::pair<int, int>> Sizes(static_cast<size_t>(1 + In.Next(6)));
    for (auto& [SW, SH] : Sizes) {
        SW = In.Next(8) == 0 ? 1 : 1 + In.Next(2000);
        SH = In.Next(8) == 0 ? 1 : 1 + In.Next(1500);
    }
    Desktop::Get().Reset();
    // The design is the layout the library gives the file: loaded once without the
    // component, its aligned and sized controls are written where they stand.
    try {
        auto Plain = Load(FormFile(Plans, W, H, false));
        Plain->Show();
        for (size_t I = 0; I < Plans.size(); ++I) {
            const TControl* C = Control(Plain.get(), I);
            Plans[I].L = C->Left();
            Plans[I].T = C->Top();
            Plans[I].W = C->Width();
            Plans[I].H = C->Height();
        }
        // Sides that take more room than their parent has leave a client-aligned
        // control none: it keeps the size an earlier pass gave it, on the host too,
        // so that such a design depends on its history by the host's own rules.
        for (int P = -1; P < static_cast<int>(Plans.size()); ++P) {
            const TControl* Parent = P < 0 ? Plain.get() : Control(Plain.get(), P);
            const int Inset = P < 0 ? 0 : 4;
            int Across = 0, Down = 0;
            std::vector<std::string> Sides;
            for (const TControlPlan& S : Plans)
                if (S.Parent == P) {
                    if (S.Align == "alLeft" || S.Align == "alRight") Across += S.W;
                    if (S.Align == "alTop" || S.Align == "alBottom") Down += S.H;
                    if (S.Align != "alNone" && S.Align != "alClient") Sides.push_back(S.Align);
                }
            if (Across > Parent->ClientWidth() - Inset || Down > Parent->ClientHeight() - Inset)
                return 0;
            // Two controls on one side: the component places them one at a time, each
            // placement aligning the parent, which orders them by where they stand
            // at that moment (the one placed first among equals on the near sides,
            // last on the far ones, as on the host), so that their order after a
            // resize depends on where the sizes before left them.
            std::sort(Sides.begin(), Sides.end());
            if (std::adjacent_find(Sides.begin(), Sides.end()) != Sides.end()) return 0;
        }
    } catch (const Exception& E) {
        FuzzFinding(std::string("a generated form was refused: ") + E.what());
    }
    const std::string Text = FormFile(Plans, W, H, true);
    auto Form = Load(Text);
    Form->Show();
    if (Form->ClientWidth() != W || Form->ClientHeight() != H) return 0;
    // The design as a pass at the design size leaves it (which moves edges at 0 one
    // pixel in): every later pass at that size must give the same.
    SendMessageW(Form->Handle(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(W, H));
    std::vector<RECT> Designed;
    for (size_t I = 0; I < Plans.size(); ++I) {
        const TControl* C = Control(Form.get(), I);
        Designed.push_back({C->Left(), C->Top(), C->Width(), C->Height()});
    }
    std::string Passes = "after passes at";
    for (auto [SW, SH] : Sizes) {
        ResizeClient(Form.get(), SW, SH);
        Passes += " " + std::to_string(SW) + "x" + std::to_string(SH);
    }
    ResizeClient(Form.get(), W, H);
    if (Form->ClientWidth() != W || Form->ClientHeight() != H) return 0;
    for (size_t I = 0; I < Plans.size(); ++I) {
        const TControl* C = Control(Form.get(), I);
        const RECT& D = Designed[I];
        if (C->Left() != D.left || C->Top() != D.top || C->Width() != D.right ||
            C->Height() != D.bottom)
            FuzzFinding("C" + std::to_string(I) + " is at " + std::to_string(C->Left()) + "," +
                        std::to_string(C->Top()) + " " + std::to_string(C->Width()) + "x" +
                        std::to_string(C->Height()) + " at the design size, designed at " +
                        std::to_string(D.left) + "," + std::to_string(D.top) + " " +
                        std::to_string(D.right) + "x" + std::to_string(D.bottom) + " in\n" + Text +
                        Passes);
    }
    return 0;
}
