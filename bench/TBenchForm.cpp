/*
 * Makes the two metaclasses through which forms and frames are created by name, each built once on
 * first use.
 */
#include "TBenchForm.h"

#include "vcl/classes/TClassBuilder.h"

TMetaClass& TBenchForm::StaticClass() {
    static TMetaClass M(_D("TBenchForm"), &TForm::StaticClass(), &CreateComponent<TBenchForm>);
    // The comma expression lets a static's one-time initialization register the field.
    static const bool Filled =
        (TClassBuilder<TBenchForm>(M).Field(_D("Scalvane1"), &TBenchForm::Scalvane1), true);
    (void)Filled;
    return M;
}

TMetaClass& TBenchFrame::StaticClass() {
    static TMetaClass M(_D("TBenchFrame"), &TFrame::StaticClass(), &CreateComponent<TBenchFrame>);
    return M;
}
