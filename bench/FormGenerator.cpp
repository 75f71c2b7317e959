/*
 * Builds the text of a form file by appending to one string: the root's properties, then the
 * controls, then the TScalvane. GenerateForm has AppendControl write each control, either straight
 * under the root or ten at a time inside each frame. Everything follows from the shape and the
 * index, so equal shapes give equal text.
 */
#include "FormGenerator.h"

namespace {
// One control's entry; Index chooses its kind and place and whether it has its own font.
void AppendControl(std::string& Out, int Index, int& TabOrder, const std::string& Indent) {
    static const char* const Kinds[10] = {"TLabel",  "TLabel", "TLabel", "TLabel", "TButton",
                                          "TButton", "TEdit",  "TEdit",  "TEdit",  "TPanel"};
    static const char* const Prefixes[10] = {"Label",  "Label", "Label", "Label", "Button",
                                             "Button", "Edit",  "Edit",  "Edit",  "Panel"};
    const int Kind = Index % 10;
    const std::string Name = Prefixes[Kind] + std::to_string(Index);
    const std::string In = Indent + "  ";
    Out += Indent + "object " + Name + ": " + Kinds[Kind] + "\n";
    // Twenty columns by 32 rows: index 25 lands at Left 248, Top 32, and index 640 is back on the
    // place of index 0, so large forms overlap their controls but keep them inside the client
    // area.
    Out += In + "Left = " + std::to_string(8 + Index % 20 * 48) + "\n";
    Out += In + "Top = " + std::to_string(8 + Index / 20 % 32 * 24) + "\n";
    Out += In + "Width = 40\n" + In + "Height = 20\n";
    if (Kind < 4) Out += In + "AutoSize = False\n";
    if (Kind == 6 || Kind == 7 || Kind == 8)
        Out += In + "Text = '" + Name + "'\n";
    else
        Out += In + "Caption = '" + Name + "'\n";
    // 7 and 10 share no factor, so in any 70 consecutive indexes each of the ten kind slots gets
    // its own font once.
    if (Index % 7 == 0) Out += In + "Font.Height = -13\n" + In + "ParentFont = False\n";
    // Labels take no tab order; the counter is the caller's, so siblings are numbered without
    // gaps.
    if (Kind >= 4) Out += In + "TabOrder = " + std::to_string(TabOrder++) + "\n";
    Out += Indent + "end\n";
}
} // namespace

std::string GenerateForm(const TFormShape& Shape, const std::string& RootClass) {
    std::string Out;
    Out.reserve(static_cast<size_t>(Shape.Controls) * 160 + 1024);
    Out += "object BenchForm: " + RootClass + "\n";
    Out += "  Left = 0\n  Top = 0\n  BorderStyle = bsSizeable\n  Caption = 'Bench'\n";
    Out += "  ClientWidth = " + std::to_string(BenchClientWidth) + "\n";
    Out += "  ClientHeight = " + std::to_string(BenchClientHeight) + "\n";
    Out += "  Font.Height = -11\n  Font.Name = 'MS Sans Serif'\n  PixelsPerInch = 96\n";
    int TabOrder = 0;
    if (Shape.Frames) {
        // Whole tens only: 25 controls give two frames, 20 controls in all.
        for (int F = 0; F < Shape.Controls / 10; ++F) {
            Out += "  inline Frame" + std::to_string(F) + ": TBenchFrame\n";
            Out += "    Left = " + std::to_string(8 + F % 4 * 240) + "\n";
            Out += "    Top = " + std::to_string(8 + F / 4 % 8 * 96) + "\n";
            Out += "    Width = 232\n    Height = 88\n";
            Out += "    TabOrder = " + std::to_string(TabOrder++) + "\n";
            int FrameTabOrder = 0;
            // The index restarts, so names such as Label0 repeat from frame to frame; each frame
            // is the scope of its own names.
            for (int I = 0; I < 10; ++I)
                AppendControl(Out, I, FrameTabOrder, "    ");
            Out += "  end\n";
        }
    } else {
        for (int I = 0; I < Shape.Controls; ++I)
            AppendControl(Out, I, TabOrder, "  ");
    }
    Out += "  object Scalvane1: TScalvane\n    Left = 8\n    Top = 8\n";
    Out += "    DesignFrmW = " + std::to_string(BenchClientWidth) + "\n";
    Out += "    DesignFrmH = " + std::to_string(BenchClientHeight) + "\n";
    Out += "    DesignDpiW = 96\n    DesignDpiH = 96\n  end\nend\n";
    return Out;
}
