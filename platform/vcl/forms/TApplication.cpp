/*
 * Owns the application's forms, pumps window messages and reports exceptions. CreateForm passes a
 * new form to AdoptForm, which makes the first one the main form; Run shows it and calls
 * ProcessMessage until the quit message arrives, the main form is removed or no message can be
 * had.
 */
#include "vcl/forms/TApplication.h"

#include "rtl/Exception.h"
#include "vcl/classes/ApplicationHandleException.h"
#include "vcl/forms/TCustomForm.h"
#include "win/Windows.h"

#include <cstdio>

TMetaClass& TApplication::StaticClass() {
    static TMetaClass M(_D("TApplication"), &TComponent::StaticClass(), nullptr);
    return M;
}

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {
    ApplicationHandleException = [](const std::exception& E) { Application->HandleException(E); };
}

TApplication::~TApplication() {
    // Another instance going away must leave the global one's handler in place.
    if (this == Application) ApplicationHandleException = nullptr;
}

void TApplication::Initialize() {
    FTerminated = false;
}

void TApplication::CreateForm(TMetaClass& InstanceClass, void* Reference) {
    TComponent* Instance = InstanceClass.Create(this);
    *static_cast<TComponent**>(Reference) = Instance;
    if (auto* Form = DynamicCast<TCustomForm>(Instance)) AdoptForm(Form);
}

void TApplication::AdoptForm(TCustomForm* Form) {
    // A form from CreateForm is owned already; one read from a file may not be.
    if (Form->Owner() != this) InsertComponent(Form);
    if (!FMainForm) FMainForm = Form;
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FMainForm) FMainForm = nullptr;
}

bool TApplication::ProcessMessage() {
    MSG Msg;
    int R = GetMessageW(&Msg, nullptr, 0, 0);
    // GetMessageW gives a negative value on failure and 0 for the quit message.
    if (R < 0) return false;
    if (R == 0) {
        FTerminated = true;
        return true;
    }
    TranslateMessage(&Msg);
    DispatchMessageW(&Msg);
    return true;
}

void TApplication::Run() {
    if (FMainForm && !FMainForm->Visible()) FMainForm->Show();
    // Ends when the main form closes (which posts the quit message) or when the
    // desktop has nothing more to deliver.
    while (!FTerminated && FMainForm)
        if (!ProcessMessage()) break;
}

void TApplication::Terminate() {
    // FTerminated turns true only when ProcessMessage takes the quit message.
    if (!FTerminated) PostQuitMessage(0);
}

void TApplication::HandleException(const std::exception& E) {
    ++FExceptionCount;
    if (FOnException)
        FOnException(E);
    else
        std::fprintf(stderr, "%s\n", E.what());
}

static TApplication TheApplication(nullptr);
TApplication* Application = &TheApplication;
