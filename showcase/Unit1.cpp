#include "Unit1.h"

#include "rtl/UnitTable.h"
#include "vcl/classes/TClassBuilder.h"

TForm1* Form1 = nullptr;

TMetaClass& TForm1::StaticClass() {
    static TMetaClass M(_D("TForm1"), &TForm::StaticClass(), &CreateComponent<TForm1>);
    static const bool Filled = (TClassBuilder<TForm1>(M)
                                    .Field(_D("Label1"), &TForm1::Label1)
                                    .Field(_D("Edit1"), &TForm1::Edit1)
                                    .Field(_D("GroupBox1"), &TForm1::GroupBox1)
                                    .Field(_D("CheckBox1"), &TForm1::CheckBox1)
                                    .Field(_D("RadioButton1"), &TForm1::RadioButton1)
                                    .Field(_D("ScrollBar1"), &TForm1::ScrollBar1)
                                    .Field(_D("ScrollBar2"), &TForm1::ScrollBar2)
                                    .Field(_D("ComboBox1"), &TForm1::ComboBox1)
                                    .Field(_D("ListBox1"), &TForm1::ListBox1)
                                    .Field(_D("FileListBox1"), &TForm1::FileListBox1)
                                    .Field(_D("DirectoryListBox1"), &TForm1::DirectoryListBox1)
                                    .Field(_D("Shape1"), &TForm1::Shape1)
                                    .Field(_D("Shape2"), &TForm1::Shape2)
                                    .Field(_D("Image1"), &TForm1::Image1)
                                    .Field(_D("Button1"), &TForm1::Button1)
                                    .Field(_D("Scalvane1"), &TForm1::Scalvane1)
                                    .Method<&TForm1::Button1Click>(_D("Button1Click")),
                                true);
    (void)Filled;
    return M;
}

void TForm1::Button1Click(TObject*) {
    Close();
}

// Unit1 has nothing to start; it only comes after the units it uses.
static TUnitRegistration Unit1Unit({"Unit1", {"Scalvane"}, nullptr, nullptr});
