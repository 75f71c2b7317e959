#include "Unit1.h"

#include "rtl/UnitTable.h"
#include "vcl/classes/PublishedClass.h"

TForm1* Form1 = nullptr;

VCL_PUBLISHED_CLASS(TForm1, TForm)
VCL_FIELDS(Label1, Edit1, GroupBox1, CheckBox1, RadioButton1, ScrollBar1, ScrollBar2, ComboBox1,
           ListBox1, FileListBox1, DirectoryListBox1, Shape1, Shape2, Image1, Button1, Scalvane1)
VCL_METHODS(Button1Click)
VCL_END_CLASS

void TForm1::Button1Click(TObject*) {
    Close();
}

// Unit1 has nothing to start; it only comes after the units it uses.
static TUnitRegistration Unit1Unit({"Unit1", {"Scalvane"}, nullptr, nullptr});
