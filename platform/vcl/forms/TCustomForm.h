// Forms: top-level windowed controls read from their own form file. The form's
// place and size are its window rectangle; its client size is what the frame of
// its border style leaves inside.
#pragma once

#include "vcl/controls/FormTypes.h"
#include "vcl/controls/TWinControl.h"

class TMainMenu;

class TCustomForm : public TWinControl {
    VCL_DECLARE_CLASS(TCustomForm, TWinControl)
public:
    explicit TCustomForm(TComponent* AOwner);
    // A form class of its own reads its form file here, once it is complete.
    void AfterConstruction() override;

    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientWidth(int Value) override;
    void SetClientHeight(int Value) override;

    // How the form file gives the form's size: as its client area (ClientWidth and
    // ClientHeight, what the newer designers write), as its window (Width and Height,
    // what the older ones write), or, in the file of a frame shown as a form, as the
    // frame's size, which is the form's client area. Written back the way it was read;
    // a new form writes its client area.
    enum class TSizeStore { ssClient, ssWindow, ssFrame };
    TSizeStore SizeStore() const { return FSizeStore; }
    // The size properties of the form file, kept as above.
    int StoredWidth() const;
    int StoredHeight() const;
    void SetStoredWidth(int Value);
    void SetStoredHeight(int Value);
    void SetStoredClientWidth(int Value);
    void SetStoredClientHeight(int Value);
    bool IsWindowSizeStored() const { return FSizeStore != TSizeStore::ssClient; }
    bool IsClientSizeStored() const { return FSizeStore == TSizeStore::ssClient; }

    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    TWindowState WindowState() const { return FWindowState; }
    // On a shown form the window manager maximizes, minimizes or restores the window.
    void SetWindowState(TWindowState Value);
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle Value) { FFormStyle = Value; }
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Value) { FPosition = Value; }
    bool Scaled() const { return FScaled; }
    void SetScaled(bool Value) { FScaled = Value; }
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int Value) { FPixelsPerInch = Value; }
    bool OldCreateOrder() const { return FOldCreateOrder; }
    void SetOldCreateOrder(bool Value) { FOldCreateOrder = Value; }
    // The height of the form's text as the form file gives it, until the font changes;
    // our text metrics need not match those of the designer that wrote the file.
    int TextHeight() const { return FTextHeight; }
    // The form's menu bar, shown above the client area. Set in code, the window
    // keeps its size and the client area loses the bar's height; a form file's
    // client size stays as the file has it.
    TMainMenu* Menu() const { return FMenu; }
    void SetMenu(TMainMenu* Value);
    // The bar's height, 0 without a bar.
    int MenuBarHeight() const;
    POINT AnchorSize() const override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // Window styles for the border style, as the window manager sizes frames by them.
    uint32_t WindowStyle() const;
    uint32_t WindowExStyle() const;

    void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;
    void DefineProperties(TFiler& Filer) override;
    // A Scaled form read at other pixels per inch than the screen's is scaled to the
    // screen here, before Loaded.
    bool RootReadDone() override;

    const TNotifyEvent& OnResize() const { return FOnResize; }
    void SetOnResize(TNotifyEvent Value) { FOnResize = Value; }

    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Closing the main form ends the application's message loop; another form hides.
    void Close();
    void SetVisible(bool Value) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    LRESULT WndProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    // Frame widths of the border style: left, top, right and bottom.
    void FrameMargins(int& L, int& T, int& R, int& B) const;
    // Scales by M / D the client size, the font, and every control's place, size and
    // own font.
    void ChangeScale(int M, int D);
    void FontChanged() override;
    // True when the file just read is a frame's, shown as this form: only a form class
    // made for a file of a class the program lacks can hold one.
    virtual bool ReadFromFrameFile() const { return false; }
    // Whether the file gave the form's text height, which every form file of the
    // host's designers holds and no frame's does.
    bool TextHeightRead() const { return FTextHeightRead; }
    TNotifyEvent FOnCreate, FOnDestroy, FOnResize, FOnShow;

private:
    TFormBorderStyle FBorderStyle = bsSizeable;
    TWindowState FWindowState = wsNormal;
    TFormStyle FFormStyle = fsNormal;
    TPosition FPosition = poDesigned;
    bool FScaled = true;
    int FPixelsPerInch;
    bool FOldCreateOrder = false;
    int FTextHeight;
    bool FShownOnce = false;
    TSizeStore FSizeStore = TSizeStore::ssClient;
    bool FTextHeightRead = false;
    // The client size the file being read gave, so that a border style read after it
    // keeps it, as on the host.
    int FReadClientWidth = -1, FReadClientHeight = -1;
    TMainMenu* FMenu = nullptr;
};
