/*
 * Draws a form's client area into an image, and can save that as a PNG.
 */
#include "Snapshot.h"

#include "TPainter.h"
#include "vcl/forms/TCustomForm.h"

void ClientAreaSize(TCustomForm* Form, int& Width, int& Height) {
    RECT R{};
    // Handle() is reached only when a handle exists; if GetClientRect fails, the form's own
    // numbers serve.
    if (Form->HandleAllocated() && GetClientRect(Form->Handle(), &R)) {
        Width = R.right - R.left;
        Height = R.bottom - R.top;
    } else {
        Width = Form->ClientWidth();
        Height = Form->ClientHeight();
    }
}

TImageSurface RenderClientArea(TCustomForm* Form) {
    int Width, Height;
    ClientAreaSize(Form, Width, Height);
    return TPainter().Render(Form, Width, Height);
}

bool SaveSnapshot(TCustomForm* Form, const std::string& Path) {
    const TImageSurface Image = RenderClientArea(Form);
    // An empty area writes no file.
    if (Image.Width() == 0 || Image.Height() == 0) return false;
    Image.WriteToPng(Path);
    return true;
}
