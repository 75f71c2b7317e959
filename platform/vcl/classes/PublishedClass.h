// A program's own form class in a few lines, as the host's designer leaves a unit:
// the class with its published fields and event methods in the header, and its
// class information (what the form-file reader binds by name) in the source.
//
//   // Unit1.h
//   class TForm1 : public TForm {
//       VCL_DECLARE_CLASS(TForm1, TForm)
//   public:
//       using TForm::TForm;
//       TButton* Button1 = nullptr;         // published fields, set by name when the
//       TScalvane* Scalvane1 = nullptr;     // form file is read
//       void Button1Click(TObject* Sender); // an event handler the form file names
//   };
//   extern TForm1* Form1;
//
//   // Unit1.cpp
//   VCL_PUBLISHED_CLASS(TForm1, TForm)
//       VCL_FIELDS(Button1, Scalvane1)
//       VCL_METHODS(Button1Click)
//   VCL_END_CLASS
//   TForm1* Form1 = nullptr;
//   void TForm1::Button1Click(TObject*) { Close(); }
//
// The form file Unit1.dfm becomes the class's resource with scalvane_form_resource
// (cmake/FormResource.cmake), and Application->CreateForm(Form1) reads it. A
// TScalvane finds itself through the field of its own name: without Scalvane1 it
// stays inert (and warns, see rtl/Diagnostics.h). The README's "Writing your own
// program" has the whole program, with a real window.
//
// The macros write what TClassBuilder.h spells out: StaticClass, filled once.
#pragma once

#include "vcl/classes/TClassBuilder.h"

// Begins Cls::StaticClass() for a class declared with VCL_DECLARE_CLASS(Cls, Base).
#define VCL_PUBLISHED_CLASS(Cls, Base)                                                             \
    TMetaClass& Cls::StaticClass() {                                                               \
        using TPublished = Cls;                                                                    \
        static TMetaClass M(_D(#Cls), &Base::StaticClass(), &CreateComponent<Cls>);                \
        static const bool Filled = (TClassBuilder<Cls>(M)
// Published fields, by name: component references the reader sets.
#define VCL_FIELDS(...) VCL_FOR_EACH(VCL_PUBLISHED_FIELD, __VA_ARGS__)
// Published methods, by name: the event handlers a form file may name.
#define VCL_METHODS(...) VCL_FOR_EACH(VCL_PUBLISHED_METHOD, __VA_ARGS__)
#define VCL_END_CLASS                                                                              \
    , true);                                                                                       \
    (void)Filled;                                                                                  \
    return M;                                                                                      \
    }

#define VCL_PUBLISHED_FIELD(Name) .Field(_D(#Name), &TPublished::Name)
#define VCL_PUBLISHED_METHOD(Name) .Method<&TPublished::Name>(_D(#Name))

// Macro(A) for every argument, up to 256 of them.
#define VCL_FOR_EACH(Macro, ...) __VA_OPT__(VCL_EXPAND(VCL_FOR_EACH_ONE(Macro, __VA_ARGS__)))
#define VCL_FOR_EACH_ONE(Macro, A, ...)                                                            \
    Macro(A) __VA_OPT__(VCL_FOR_EACH_AGAIN VCL_PARENS(Macro, __VA_ARGS__))
#define VCL_FOR_EACH_AGAIN() VCL_FOR_EACH_ONE
#define VCL_PARENS ()
#define VCL_EXPAND(...) VCL_EXPAND3(VCL_EXPAND3(VCL_EXPAND3(VCL_EXPAND3(__VA_ARGS__))))
#define VCL_EXPAND3(...) VCL_EXPAND2(VCL_EXPAND2(VCL_EXPAND2(VCL_EXPAND2(__VA_ARGS__))))
#define VCL_EXPAND2(...) VCL_EXPAND1(VCL_EXPAND1(VCL_EXPAND1(VCL_EXPAND1(__VA_ARGS__))))
#define VCL_EXPAND1(...) VCL_EXPAND0(VCL_EXPAND0(VCL_EXPAND0(VCL_EXPAND0(__VA_ARGS__))))
#define VCL_EXPAND0(...) __VA_ARGS__
