/*
 * Turns each step into a request to the X server, waits within a limit for the window to show the
 * outcome, then settles the display so that the report reads a finished state. ShowForm has to
 * come first, since RunStep finds the window through the form's handle and throws when there is
 * none. Both end by taking the pending outside change, so what the program itself caused is not
 * mistaken for the user's doing. ReportUserChanges then hooks the desktop's wait, where the same
 * flag leads to a report.
 */
#include "TWindowDemo.h"

#include "display/x11/TX11Display.h"
#include "display/x11/TX11Window.h"
#include "vcl/forms/TApplication.h"
#include "vcl/forms/TCustomForm.h"
#include "win/Desktop.h"

namespace {
// Generous: a loaded machine may take its time, and a wait ends as soon as it is met.
constexpr int StepTimeoutMs = 10000;

int WidthOf(const RECT& R) {
    return R.right - R.left;
}
int HeightOf(const RECT& R) {
    return R.bottom - R.top;
}
} // namespace

TWindowDemo::TWindowDemo(TCustomForm* Form, const TShowcaseOptions& Options, std::ostream& Out,
                         TX11Display& Display)
    : THeadlessDemo(Form, Options, Out), FForm(Form), FDisplay(Display) {}

// Looks the window up anew at each call and throws rather than hand back null, so callers can use
// the reference unchecked.
TX11Window& TWindowDemo::Window() const {
    TX11Window* W = FDisplay.WindowOf(FForm->Handle());
    if (!W) throw EUsage("the form's window is not on the display");
    return *W;
}

void TWindowDemo::ShowForm() {
    FForm->Show();
    FDisplay.WaitFor(
        [&] {
            // Null is tolerated here, where Window() would throw and end the wait at its first
            // poll.
            const TX11Window* W = FDisplay.WindowOf(FForm->Handle());
            return W && W->Mapped() && W->Exposed();
        },
        StepTimeoutMs);
    FDisplay.Settle();
    // What the window manager did to place the window is the first show's.
    FDisplay.TakeOutsideChange();
}

void TWindowDemo::RunStep(const TShowcaseStep& Step) {
    TX11Window& W = Window();
    const HWND Wnd = FForm->Handle();
    // The rectangle before the request: ClientIs compares later ones with it, and drag and move
    // compute their targets from it.
    const RECT Server = W.ServerRect().value_or(RECT{});
    // Done when the client has the size, or when the window manager has answered
    // with another (held to the form's limits, say).
    auto ClientIs = [&](int Width, int Height) {
        // The returned condition outlives this call, so the sizes are copied into it; W is read
        // live at each poll.
        return [=, &W] {
            RECT C{};
            GetClientRect(Wnd, &C);
            const RECT Now = W.ServerRect().value_or(RECT{});
            const bool Answered = Now.left != Server.left || Now.top != Server.top ||
                                  Now.right != Server.right || Now.bottom != Server.bottom;
            // Asking for the size the window already has is met at once. If 100 wide is asked and
            // the window manager grants 200, the first half stays false, but the changed rectangle
            // ends the wait.
            return (C.right == Width && C.bottom == Height) || Answered;
        };
    };
    switch (Step.Kind) {
    case TShowcaseStep::skClient:
        W.RequestClientSize(Step.A, Step.B);
        FDisplay.WaitFor(ClientIs(Step.A, Step.B), StepTimeoutMs);
        break;
    case TShowcaseStep::skDrag: {
        RECT R = Server;
        const UINT E = Step.Edge;
        // A corner passes one horizontal and one vertical test, a plain side only one, and the
        // opposite sides stay put. With WMSZ_TOPLEFT, A = -10 and B = 5 the client becomes 10
        // wider and 5 lower in height.
        if (E == WMSZ_LEFT || E == WMSZ_TOPLEFT || E == WMSZ_BOTTOMLEFT) R.left += Step.A;
        if (E == WMSZ_RIGHT || E == WMSZ_TOPRIGHT || E == WMSZ_BOTTOMRIGHT) R.right += Step.A;
        if (E == WMSZ_TOP || E == WMSZ_TOPLEFT || E == WMSZ_TOPRIGHT) R.top += Step.B;
        if (E == WMSZ_BOTTOM || E == WMSZ_BOTTOMLEFT || E == WMSZ_BOTTOMRIGHT) R.bottom += Step.B;
        W.RequestClientRect(R);
        FDisplay.WaitFor(ClientIs(WidthOf(R), HeightOf(R)), StepTimeoutMs);
        break;
    }
    case TShowcaseStep::skMaximize:
        W.RequestState(TX11Window::wsMaximizedState);
        FDisplay.WaitFor([&] { return IsZoomed(Wnd) != FALSE; }, StepTimeoutMs);
        break;
    case TShowcaseStep::skMinimize:
        W.RequestState(TX11Window::wsMinimizedState);
        FDisplay.WaitFor([&] { return IsIconic(Wnd) != FALSE; }, StepTimeoutMs);
        break;
    case TShowcaseStep::skRestore:
        W.RequestState(TX11Window::wsNormalState);
        FDisplay.WaitFor([&] { return !IsIconic(Wnd) && !IsZoomed(Wnd); }, StepTimeoutMs);
        break;
    case TShowcaseStep::skMove: {
        RECT Outer{};
        GetWindowRect(Wnd, &Outer);
        // The step names the outer corner while the request takes the client rectangle, so the
        // distance is measured on one and added to the other. With the outer corner at 50,40 and
        // the client at 54,63, a move to 100,100 gives 50 and 60, and the client goes to 104,123.
        const int DX = Step.A - Outer.left, DY = Step.B - Outer.top;
        W.RequestClientRect(
            {Server.left + DX, Server.top + DY, Server.right + DX, Server.bottom + DY});
        FDisplay.WaitFor(
            [&] {
                RECT R{};
                GetWindowRect(Wnd, &R);
                return R.left == Step.A && R.top == Step.B;
            },
            StepTimeoutMs);
        break;
    }
    case TShowcaseStep::skClick: {
        auto* C = DynamicCast<TControl>(FForm->FindComponent(UTF8ToString(Step.Name)));
        if (!C) throw EUsage("bad step '" + Step.Text + "': the form has no control of that name");
        POINT P{C->Width() / 2, C->Height() / 2};
        // Left and Top count from the parent, so adding them up to the form, but not the form's
        // own, gives a point in its client area. An 80 x 20 button at 10,15 in a group box at
        // 100,50 is clicked at 150,75.
        for (TControl* A = C; A && A != FForm; A = A->Parent()) {
            P.x += A->Left();
            P.y += A->Top();
        }
        W.SendClick(P.x, P.y);
        break;
    }
    case TShowcaseStep::skHide:
        FForm->Hide();
        FDisplay.WaitFor([&] { return !W.Mapped(); }, StepTimeoutMs);
        break;
    case TShowcaseStep::skShow:
        FForm->Show();
        FDisplay.WaitFor([&] { return W.Mapped(); }, StepTimeoutMs);
        break;
    }
    FDisplay.Settle();
    // What the step made the window manager post is handled before the report.
    MSG Msg;
    // PM_NOREMOVE only looks, leaving the message for ProcessMessage to take. A click may have
    // closed the form, so termination is tested before each message.
    while (!Application->Terminated() && PeekMessageW(&Msg, nullptr, 0, 0, PM_NOREMOVE))
        Application->ProcessMessage();
    FDisplay.TakeOutsideChange();
}

void TWindowDemo::ReportUserChanges() {
    // The handler stays installed after this returns and holds this object, which must live as
    // long as the desktop may wait.
    Desktop::Get().SetWaitHandler([this] {
        const bool More = FDisplay.Wait();
        if (FDisplay.TakeOutsideChange() && !Application->Terminated()) {
            FDisplay.Settle();
            // Changes that arrive while settling belong to the same report and would otherwise
            // raise another at the next wait.
            FDisplay.TakeOutsideChange();
            Report(StepCount() + 1, "window");
        }
        return More;
    });
}
