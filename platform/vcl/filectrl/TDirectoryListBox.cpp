/*
 * Shows a directory as a list: first the steps of its path from the root down, then the
 * directories inside it. FCurrent is the index of the directory's own item and divides the two
 * parts; Update sets it and GetItemPath uses it to turn an item back into a path. SetDirectory is
 * the way to change directory: it rebuilds the list, passes the directory to the linked file list
 * and then raises OnChange.
 */
#include "vcl/filectrl/TDirectoryListBox.h"

#include "rtl/Exception.h"
#include "vcl/classes/TClassBuilder.h"

TMetaClass& TDirectoryListBox::StaticClass() {
    static TMetaClass M(_D("TDirectoryListBox"), &TCustomListBox::StaticClass(),
                        &CreateComponent<TDirectoryListBox>);
    static const bool Filled =
        (TClassBuilder<TDirectoryListBox>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TDirectoryListBox::Align,
                  &TDirectoryListBox::SetAlign, alNone)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TDirectoryListBox::Anchors,
                  &TDirectoryListBox::SetAnchors)
             .Stored(&TDirectoryListBox::IsAnchorsStored)
             .Ord(_D("Color"), TypeInfoTColor, &TDirectoryListBox::Color,
                  &TDirectoryListBox::SetColor, clWindow)
             .Obj<TSizeConstraints>(_D("Constraints"), &TDirectoryListBox::Constraints,
                                    &TDirectoryListBox::SetConstraints)
             .Bool(_D("Enabled"), &TDirectoryListBox::Enabled, &TDirectoryListBox::SetEnabled, true)
             .Obj<TFileListBox>(_D("FileList"), &TDirectoryListBox::FileList,
                                &TDirectoryListBox::SetFileList)
             .Obj<TFont>(_D("Font"), &TDirectoryListBox::Font, &TDirectoryListBox::SetFont)
             .Stored(&TDirectoryListBox::IsFontStored)
             .Int(_D("ItemHeight"), &TDirectoryListBox::ItemHeight,
                  &TDirectoryListBox::SetItemHeight, 16)
             .Bool(_D("ParentFont"), &TDirectoryListBox::ParentFont,
                   &TDirectoryListBox::SetParentFont, true)
             .Int(_D("TabOrder"), &TDirectoryListBox::TabOrder, &TDirectoryListBox::SetTabOrder, -1)
             .Stored(&TDirectoryListBox::IsTabOrderStored)
             .Bool(_D("TabStop"), &TDirectoryListBox::TabStop, &TDirectoryListBox::SetTabStop, true)
             .Bool(_D("Visible"), &TDirectoryListBox::Visible, &TDirectoryListBox::SetVisible, true)
             .Event(_D("OnChange"), TypeInfoTNotifyEvent(), &TDirectoryListBox::FOnChange)
             .Event(_D("OnClick"), TypeInfoTNotifyEvent(), &TDirectoryListBox::FOnClick),
         true);
    (void)Filled;
    return M;
}

TDirectoryListBox::TDirectoryListBox(TComponent* AOwner) : TCustomListBox(AOwner) {
    SetBounds(0, 0, 145, 97);
    // The field is set directly, so a new list box raises no OnChange; Update then fills the list
    // from it.
    FDirectory = StartDirectory();
    Update();
}

void TDirectoryListBox::SetDirectory(const String& Value) {
    String Dir = ExpandDirectory(Value);
    // The expanded form is compared, so another spelling that expands to the current directory
    // does nothing.
    if (Dir == FDirectory) return;
    FDirectory = Dir;
    Update();
    // The file list moves before OnChange is raised, so a handler finds both lists at the new
    // directory.
    if (FFileList) FFileList->SetDirectory(FDirectory);
    if (FOnChange) FOnChange(this);
}

void TDirectoryListBox::SetFileList(TFileListBox* Value) {
    ReferTo(FFileList, Value);
    // A newly linked file list is brought to this directory at once, without waiting for the next
    // change.
    if (FFileList) FFileList->SetDirectory(FDirectory);
}

void TDirectoryListBox::Update() {
    TStrings* L = Items();
    L->BeginUpdate();
    L->Clear();
    L->Add(_D("/"));
    // For /usr/share this adds usr and share after the root item. For the root alone the path is
    // one character long and the loop does not run.
    for (size_t Start = 1; Start < FDirectory.size();) {
        size_t End = FDirectory.find('/', Start);
        if (End == String::npos) End = FDirectory.size();
        L->Add(FDirectory.substr(Start, End - Start));
        Start = End + 1;
    }
    // Must be taken before the inner directories are added: for /usr/share it is 2, for the root
    // 0.
    FCurrent = L->Count() - 1;
    for (const String& Name : ListDirectory(FDirectory, true))
        L->Add(Name);
    L->EndUpdate();
    SetItemIndex(FCurrent);
}

String TDirectoryListBox::GetItemPath(int Index) const {
    const TStrings* L = Items();
    const String& Name = L->Strings(Index);
    if (Index == 0) return Name;
    // Items up to the directory's own are the steps of its path; the rest lie inside it.
    String Path;
    // With /usr/share open, item 2 is a step and gives /usr/share, while an item 3 named doc lies
    // inside and gives /usr/share/doc.
    if (Index > FCurrent)
        Path = FDirectory;
    else
        for (int I = 1; I < Index; ++I)
            Path += _D("/") + L->Strings(I);
    // The root already ends in a slash, so it is dropped here to give /usr and not //usr.
    return (Path == _D("/") ? String() : Path) + _D("/") + Name;
}

void TDirectoryListBox::OpenCurrent() {
    // The path is a String of its own, so it outlasts the items that Update clears. With nothing
    // selected the index is negative and nothing opens.
    if (ItemIndex() >= 0) SetDirectory(GetItemPath(ItemIndex()));
}

void TDirectoryListBox::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomListBox::Notification(AComponent, Operation);
    // Forgets a file list that is being removed, so that SetDirectory does not call it afterwards.
    if (Operation == opRemove && AComponent == FFileList) FFileList = nullptr;
}
