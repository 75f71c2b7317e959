/*
 * Derives a form class from TEntryForm, declaring just its constructor.
 */
#ifndef EntryFormLaterH
#define EntryFormLaterH

#include "EntryForm.h"

class TEntryFormLater : public TEntryForm
{
__published:
private:
public:
    __fastcall TEntryFormLater(TComponent* Owner);
};

#endif
