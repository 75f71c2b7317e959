/*
 * Describes TFuzzForm to the class system, so that a form file can name the class, its fields and
 * its handlers, and registers it with the library's forms and the component. Registration is the
 * step that first asks for the metaclass here, which fills it.
 */
#include "TFuzzForm.h"

#include "component/Scalvane.h"
#include "vcl/classes/ClassRegistry.h"
#include "vcl/classes/TClassBuilder.h"
#include "vcl/extctrls/TPanel.h"
#include "vcl/forms/TFrame.h"
#include "vcl/stdctrls/TComboBox.h"
#include "vcl/stdctrls/TEdit.h"
#include "vcl/stdctrls/TLabel.h"

TMetaClass& TFuzzForm::StaticClass() {
    static TMetaClass M(_D("TFuzzForm"), &TForm::StaticClass(), &CreateComponent<TFuzzForm>);
    // The comma expression runs the chain for its effect and yields true; being static, it adds
    // the entries to M once, however often StaticClass is called.
    static const bool Filled = (TClassBuilder<TFuzzForm>(M)
                                    .Field(_D("Label1"), &TFuzzForm::Label1)
                                    .Field(_D("Edit1"), &TFuzzForm::Edit1)
                                    .Field(_D("ComboBox1"), &TFuzzForm::ComboBox1)
                                    .Field(_D("Panel1"), &TFuzzForm::Panel1)
                                    .Field(_D("Panel2"), &TFuzzForm::Panel2)
                                    .Field(_D("Scalvane1"), &TFuzzForm::Scalvane1)
                                    .Method<&TFuzzForm::ControlClick>(_D("ControlClick"))
                                    .Method<&TFuzzForm::ExitResize>(_D("ExitResize")),
                                true);
    (void)Filled;
    return M;
}

// Empty, so an event that fires changes nothing in the form.
void TFuzzForm::ControlClick(TObject*) {}
void TFuzzForm::ExitResize(TObject*, double, double) {}

void RegisterFuzzClasses() {
    StartLibraryUnits();
    for (TMetaClass* C : {&TForm::StaticClass(), &TFrame::StaticClass(), &TScalvane::StaticClass(),
                          &TFuzzForm::StaticClass()})
        RegisterClass(*C);
}
