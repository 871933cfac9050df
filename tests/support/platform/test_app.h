#pragma once

#include <gtest/gtest.h>

#include "host/window/window.h"
#include "platform/app/app_base.h"
#include "platform/window/window.h"
#include "support/host/manual_desktop.h"

namespace miravune::test {

// An application with a focused window on a hand-driven desktop, registered for the test's own thread.
// No application thread runs: the test builds what it needs after this and steps the frames itself.
// A ManualClock, if there is one, comes before it. `App` may be any application class.
template <class App>
class BasicTestApp : public App {
public:
    explicit BasicTestApp(SIZE screen = {800, 600}) : m_Desktop(screen) {
        EXPECT_TRUE(App::OpenWindow());
        Pump();
        m_Desktop.TakePresentedPixels();
    }
    ~BasicTestApp() override { App::CloseWindow(); }

    ManualDesktop& Desktop() { return m_Desktop; }
    // Delivers the input given to the desktop so far, and presents.
    void Pump() { App::PumpMessages(); }
    bool IsStopped() const { return m_bStopped; }

    bool IsActive() override {
        Pump();
        return !m_bStopped;
    }
    void Stop() override { m_bStopped = true; }

private:
    ManualDesktop m_Desktop;
    std::atomic<bool> m_bStopped = false;
};

using TestApp = BasicTestApp<CFullScreenAppBase>;

}  // namespace miravune::test
