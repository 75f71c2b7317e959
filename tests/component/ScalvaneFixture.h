// Every component test: a fresh desktop, the unit Scalvane started (window
// procedure path unless a test chooses the hook), the test classes registered,
// and the forms a test loads freed before the unit ends.
#pragma once

#include "TBareForm.h"
#include "TBoxCtl.h"
#include "TCompoundCtl.h"
#include "TEditCtl.h"
#include "TFontCtl.h"
#include "TPlainCtl.h"
#include "TScalvaneInsight.h"
#include "TTestForm.h"
#include "TTestFrame.h"
#include "component/window/ScalvaneUnit.h"
#include "support/DesktopFixture.h"
#include "vcl/classes/ClassRegistry.h"
#include "vcl/classes/ReadComponentRes.h"
#include "vcl/forms/TApplication.h"

#include <memory>
#include <string>
#include <vector>

class ScalvaneFixture : public DesktopFixture {
protected:
    static int FontSize(const TControl* C) { return C->Font()->Size(); }
    void SetUp() override {
        DesktopFixture::SetUp();
        for (TMetaClass* C :
             {&TScalvane::StaticClass(), &TTestForm::StaticClass(), &TBareForm::StaticClass(),
              &TTestFrame::StaticClass(), &TFontCtl::StaticClass(), &TPlainCtl::StaticClass(),
              &TEditCtl::StaticClass(), &TBoxCtl::StaticClass(), &TCompoundCtl::StaticClass()})
            RegisterClass(*C);
        ScalvaneInitialization();
        FSavedMajor = OSMajorVersion;
        FSavedMinor = OSMinorVersion;
        OSMajorVersion = 10;
        OSMinorVersion = 0;
    }
    void TearDown() override {
        FForms.clear();
        ScalvaneFinalization();
        OSMajorVersion = FSavedMajor;
        OSMinorVersion = FSavedMinor;
        Application->SetOnException(nullptr);
        DesktopFixture::TearDown();
    }

    // Reads a form file at run time, as a program creates its form.
    template <class F = TTestForm> F* Load(const std::string& Text) {
        TComponent* Root = ReadComponentFromFormFile(Text, _D("Test.dfm"), nullptr);
        FForms.emplace_back(Root);
        auto* Form = dynamic_cast<F*>(Root);
        EXPECT_NE(Form, nullptr);
        return Form;
    }
    // Reads a form file into a form open in the designer.
    TTestForm* LoadDesigning(const std::string& Text) {
        auto* Form = new TTestForm(nullptr);
        FForms.emplace_back(Form);
        Form->SetDesigning(true);
        ReadComponentFromFormFile(Text, _D("Test.dfm"), Form);
        return Form;
    }
    void Free(TComponent* Form) {
        std::erase_if(FForms,
                      [Form](const std::unique_ptr<TComponent>& P) { return P.get() == Form; });
    }
    static std::vector<void*> InstanceEntries() {
        std::vector<void*> R;
        for (int I = 0; InstanceList && I < InstanceList->Count(); ++I)
            R.push_back(InstanceList->Items(I));
        return R;
    }

    std::vector<std::unique_ptr<TComponent>> FForms;

private:
    int32_t FSavedMajor = 0;
    int32_t FSavedMinor = 0;
};

// A form file: the root entry with its own lines and its children's entries.
inline std::string FormFile(const std::string& Body, const std::string& Class = "TTestForm",
                            const std::string& Name = "TestForm") {
    return "object " + Name + ": " + Class + "\n" + Body + "end\n";
}

// The four values the component keeps in the form file.
inline std::string Metrics(int Width, int Height, int Dpi) {
    return "DesignFrmW = " + std::to_string(Width) + "\nDesignFrmH = " + std::to_string(Height) +
           "\nDesignDpiW = " + std::to_string(Dpi) + "\nDesignDpiH = " + std::to_string(Dpi) + "\n";
}

// The component's entry as the designer writes it: properties, the handler of
// the test form, its place on the form in the designer, then the design metrics.
inline std::string ScalvaneEntry(const std::string& Props = "",
                                 const std::string& DesignMetrics = Metrics(400, 300, 96),
                                 const std::string& Name = "Scalvane1", bool WithHandler = true) {
    return "object " + Name + ": TScalvane\n" + Props +
           (WithHandler ? "OnExitResize = ExitResize\n" : "") + "Left = 8\nTop = 8\n" +
           DesignMetrics + "end\n";
}

// One control's entry ("inline" for a frame), with extra lines and children.
inline std::string Control(const std::string& Name, const std::string& Class, int Left, int Top,
                           int Width, int Height, const std::string& Extra = "",
                           const std::string& Children = "", const std::string& Kind = "object") {
    return Kind + " " + Name + ": " + Class + "\nLeft = " + std::to_string(Left) +
           "\nTop = " + std::to_string(Top) + "\nWidth = " + std::to_string(Width) +
           "\nHeight = " + std::to_string(Height) + "\n" + Extra + Children + "end\n";
}

// The usual body of a sizeable form with a 400 x 300 client area.
inline std::string SizeableForm(int ClientWidth = 400, int ClientHeight = 300) {
    return "BorderStyle = bsSizeable\nClientWidth = " + std::to_string(ClientWidth) +
           "\nClientHeight = " + std::to_string(ClientHeight) + "\n";
}

template <class T = TControl> T* Find(TComponent* Owner, const char* Name) {
    auto* C = dynamic_cast<T*>(Owner->FindComponent(UTF8ToString(Name)));
    EXPECT_NE(C, nullptr) << Name;
    return C;
}

inline TBounds BoundsOf(const TControl* C) {
    return {C->Left(), C->Top(), C->Width(), C->Height()};
}

// Gives the form's window the size that has this client area, through the window
// manager, so that the form's messages run as they would for the user.
inline void ResizeClient(TCustomForm* Form, int ClientWidth, int ClientHeight) {
    RECT R{0, 0, ClientWidth, ClientHeight};
    AdjustWindowRectEx(&R, Form->WindowStyle(), FALSE, Form->WindowExStyle());
    MoveWindow(Form->Handle(), Form->Left(), Form->Top(), R.right - R.left, R.bottom - R.top, TRUE);
    EXPECT_EQ(Form->ClientWidth(), ClientWidth);
    EXPECT_EQ(Form->ClientHeight(), ClientHeight);
}
