// A directory and where it lies, as the host shows it: the root, each directory
// on the way down, the directory itself (the selected item), then its
// subdirectories, sorted. Choosing a directory shows it in the file list box
// linked through FileList.
#pragma once

#include "vcl/filectrl/TFileListBox.h"

class TDirectoryListBox : public TCustomListBox {
    VCL_DECLARE_CLASS(TDirectoryListBox, TCustomListBox)
public:
    // Starts in the process's current directory.
    explicit TDirectoryListBox(TComponent* AOwner);

    // Absolute, without a trailing separator (but "/"). A path that names no
    // directory raises EInvalidOperation and changes nothing.
    const String& Directory() const { return FDirectory; }
    void SetDirectory(const String& Value);
    // The file list that follows this directory; nullptr once that list is gone.
    TFileListBox* FileList() const { return FFileList; }
    void SetFileList(TFileListBox* Value);

    // The full path of the directory that item Index stands for.
    String GetItemPath(int Index) const;
    // Goes into the directory of the selected item, as a double click does.
    void OpenCurrent();
    // Reads the directory again.
    void Update();

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = Value; }

    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    String FDirectory;
    int FCurrent = 0; // the item of the directory itself
    TFileListBox* FFileList = nullptr;
    TNotifyEvent FOnChange;
};
