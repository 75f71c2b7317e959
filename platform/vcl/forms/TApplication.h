// The application: creates forms (the first becomes the main form), runs the
// message loop until the main form closes, and handles exceptions that escape
// message handling.
#pragma once

#include "vcl/classes/TComponent.h"

#include <functional>

class TCustomForm;

class TApplication : public TComponent {
    VCL_DECLARE_CLASS(TApplication, TComponent)
public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    void Initialize();
    // Creates a form of InstanceClass owned by the application and stores it in
    // *Reference; the first form created becomes MainForm.
    void CreateForm(TMetaClass& InstanceClass, void* Reference);
    template <class T> void CreateForm(T*& Reference) { CreateForm(T::StaticClass(), &Reference); }
    TCustomForm* MainForm() const { return FMainForm; }
    // Takes a form made elsewhere (read from a file) as one of the application's.
    void AdoptForm(TCustomForm* Form);

    // Pumps messages until Terminate is called or the main form closes.
    void Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // Handles one message if there is one; false when the queue had nothing to give.
    bool ProcessMessage();

    // Reports an exception that escaped a message; the loop goes on.
    void HandleException(const std::exception& E);
    void SetOnException(std::function<void(const std::exception&)> Handler) {
        FOnException = std::move(Handler);
    }
    int ExceptionCount() const { return FExceptionCount; }

    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TCustomForm* FMainForm = nullptr;
    bool FTerminated = false;
    int FExceptionCount = 0;
    std::function<void(const std::exception&)> FOnException;
};

// The process's application object, as the host's global.
extern TApplication* Application;
