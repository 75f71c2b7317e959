// The showcase's one form: a sample of standard controls and one TScalvane.
#pragma once

#include "component/Scalvane.h"
#include "vcl/extctrls/TImage.h"
#include "vcl/extctrls/TShape.h"
#include "vcl/filectrl/TDirectoryListBox.h"
#include "vcl/filectrl/TFileListBox.h"
#include "vcl/forms/TForm.h"
#include "vcl/stdctrls/TButton.h"
#include "vcl/stdctrls/TCheckBox.h"
#include "vcl/stdctrls/TComboBox.h"
#include "vcl/stdctrls/TEdit.h"
#include "vcl/stdctrls/TGroupBox.h"
#include "vcl/stdctrls/TLabel.h"
#include "vcl/stdctrls/TListBox.h"
#include "vcl/stdctrls/TRadioButton.h"
#include "vcl/stdctrls/TScrollBar.h"

class TForm1 : public TForm {
    VCL_DECLARE_CLASS(TForm1, TForm)
public:
    using TForm::TForm;

    // Published, bound by name when the form resource is read. Scalvane1 is more
    // than a convenience: the component finds itself through this field.
    TLabel* Label1 = nullptr;
    TEdit* Edit1 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TCheckBox* CheckBox1 = nullptr;
    TRadioButton* RadioButton1 = nullptr;
    TScrollBar* ScrollBar1 = nullptr;
    TScrollBar* ScrollBar2 = nullptr;
    TComboBox* ComboBox1 = nullptr;
    TListBox* ListBox1 = nullptr;
    TFileListBox* FileListBox1 = nullptr;
    TDirectoryListBox* DirectoryListBox1 = nullptr;
    TShape* Shape1 = nullptr;
    TShape* Shape2 = nullptr;
    TImage* Image1 = nullptr;
    TButton* Button1 = nullptr;
    TScalvane* Scalvane1 = nullptr;

    // "Exit": closes the form, which ends the program.
    void Button1Click(TObject* Sender);
};

extern TForm1* Form1;
