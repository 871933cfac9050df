/*
 * Checks the DirectDraw and Direct3D wrappers against a simulated display adapter and desktop.
 * Managers hold at most one object per window; surfaces and display changers depend on that object
 * and have to cope when it is released, replaced or loses its memory. A test that needs a special
 * adapter sets it before the object is created, and the fixture puts the default back. Several
 * tests also check that the desktop returns to 32 bits once a mode is given up.
 */
#include <gmock/gmock.h>

#include <climits>

#include "graphics/device/direct3d8.h"
#include "graphics/surface/dd_surface.h"
#include "graphics/surface/surface_handle.h"
#include "host/window/display.h"
#include "platform/app/app_manager.h"
#include "platform/thread/com.h"
#include "support/graphics/pictures.h"
#include "support/host/manual_clock.h"
#include "support/platform/test_app.h"

namespace miravune::test {
namespace {

using host::GetDesktopBitCount;
using testing::ElementsAre;

class DeviceTest : public testing::Test {
protected:
    void TearDown() override {
        // The objects are kept per window and the adapter setting outlives the fixture, so both
        // are put back here, while app and its window still exist.
        CDirectDrawManager::Release(window);
        CDirect3D8Manager::Finalize(window);
        host::SetDisplayAdapter({});
    }

    CDirectDraw* StartDirectDraw() {
        // Fails the test if the window already has an object. The manager keeps the object, so
        // callers only borrow the pointer.
        EXPECT_TRUE(CDirectDrawManager::Initialize(window));
        return CDirectDrawManager::Find(window);
    }

    ManualClock clock;
    TestApp app;
    // Taken from app, like window below, so app has to be declared above both.
    ManualDesktop& desktop = app.Desktop();
    const HWND window = app.GetHWnd();
};

TEST_F(DeviceTest, AWindowGetsAtMostOneDirectDrawObjectOfTheBestKindThereIs) {
    // Compared again at the end: the refused Initialize and both rounds of creating and releasing
    // must leave COM as they found it.
    const bool comBefore = IsComInitialized();
    host::SetDisplayAdapter({.hasDirectDraw = false});
    EXPECT_FALSE(CDirectDrawManager::Initialize(window));
    EXPECT_EQ(CDirectDrawManager::Find(window), nullptr);

    for (const bool accelerated : {true, false}) {
        host::SetDisplayAdapter({.isAccelerated = accelerated});
        CDirectDraw* first = StartDirectDraw();
        // A second call is refused and must leave the first object in place.
        EXPECT_FALSE(CDirectDrawManager::Initialize(window));
        EXPECT_EQ(CDirectDrawManager::Find(window), first);
        EXPECT_EQ(CDirectDrawManager::Find(nullptr), nullptr);

        CDirectDrawSurface surface(first);
        ASSERT_TRUE(surface.Create(4, 4, 0, false));
        EXPECT_EQ(surface.GetMemoryKind(), accelerated ? MemoryKind::Video : MemoryKind::System);
        CDirectDrawManager::Release(window);
        // Releasing the object empties the surfaces made from it, and they must then refuse to be
        // created again.
        EXPECT_FALSE(surface.IsCreated());
        EXPECT_FALSE(surface.Create(4, 4, 0, false));
    }
    EXPECT_EQ(IsComInitialized(), comBefore);
}

TEST_F(DeviceTest, OnlyVideoMemoryRunsOutAndIsLost) {
    // A 4 by 4 surface at 32 bits takes 64 bytes, so one fits into 100 and the second spills into
    // system memory.
    host::SetDisplayAdapter({.is555 = true, .videoMemory = 100});
    CDirectDraw* directDraw = StartDirectDraw();
    CDirectDrawSurface video(directDraw), spilled(directDraw);
    ASSERT_TRUE(video.Create(4, 4, 0, false) && spilled.Create(4, 4, 0, false));
    EXPECT_EQ(spilled.GetMemoryKind(), MemoryKind::System);

    host::LoseVideoMemory();
    EXPECT_TRUE(video.IsLost());
    EXPECT_FALSE(spilled.IsLost());
    // A lost surface can be neither locked nor used as the source of a blit, even when the
    // destination is intact.
    EXPECT_FALSE(video.Lock() || spilled.Blt(&video, nullptr, nullptr, false));
    GetDirectDrawSurfaceList().RestoreAll(directDraw);
    EXPECT_TRUE(spilled.Blt(&video, nullptr, nullptr, false));

    desktop.SetBitCount(16);
    EXPECT_TRUE(video.IsLost());
    // Restoring works only at the old depth. After a change of depth the surface has to be created
    // anew.
    EXPECT_FALSE(video.Restore());
    // 8 * 6 pixels of 2 bytes are 96 of the 100 bytes, so this fits only if the old 64 are given
    // back first. The adapter is a 555 one, so a 16-bit desktop yields a depth of 15.
    ASSERT_TRUE(video.Create(8, 6, 0, false));
    EXPECT_EQ(video.GetMemoryKind(), MemoryKind::Video);
    EXPECT_EQ(video.GetBitDepth(), 15);
    EXPECT_FALSE(video.Create(4, 4, 8, true));
}

TEST_F(DeviceTest, ALockAndADeviceContextExcludeEachOther) {
    CDirectDrawSurface surface(StartDirectDraw());
    ASSERT_TRUE(surface.Create(3, 2, 24, true));
    EXPECT_EQ(surface.GetBits(), nullptr);
    ASSERT_TRUE(surface.Lock());
    // Three pixels of 3 bytes are 9, rounded up to a multiple of four.
    EXPECT_EQ(surface.GetPitch(), 12);
    // Skips one row of 12 bytes and then blue and green, so it sets the red of pixel (0, 1).
    surface.GetBits()[12 + 2] = 0x7F;
    // Each call in such a chain runs only if those before it returned false, so the check covers
    // all three.
    EXPECT_FALSE(surface.Lock() || surface.GetDC() || surface.ReleaseDC());
    EXPECT_TRUE(surface.Unlock());

    const HDC dc = surface.GetDC();
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(dc->Pixel({0, 1}), 0x7F0000u);
    EXPECT_EQ(surface.GetDC(), dc);
    EXPECT_FALSE(surface.Lock() || surface.Unlock());
    // One release is enough, although GetDC was called twice: both calls gave the same context,
    // and Lock works again right after.
    EXPECT_TRUE(surface.ReleaseDC());
    EXPECT_TRUE(surface.Lock());
}

TEST_F(DeviceTest, DeviceBlitsStretchAndKeyAtEveryDepth) {
    CDirectDraw* directDraw = StartDirectDraw();
    for (const int bitCount : {15, 16, 24, 32}) {
        CDDSurface source(directDraw), dest(directDraw);
        ASSERT_TRUE(source.Create(2, 1, bitCount) && dest.Create(4, 1, bitCount));
        const auto row = [&] {
            return std::array{dest.GetPixel(0, 0), dest.GetPixel(1, 0), dest.GetPixel(2, 0),
                              dest.GetPixel(3, 0)};
        };
        // The channel values used here have their low three bits clear, so they come back exactly
        // even where a channel has only five bits.
        source.SetPixel(0, 0, 0xF80000);
        source.SetPixel(1, 0, kDefaultColorKey);
        // Fill takes a COLORREF with red in the low byte, while SetPixel and GetPixel have red in
        // the high byte; blue 8 therefore reads back as 8.
        dest.Fill(RGB(0, 0, 8));
        // Whether to key is decided by the destination, but the key colour is that of the source.
        dest.SetColorKeyEnabled(true);

        // Two pixels stretch to four. The second has the key colour, so the right half keeps its
        // blue.
        EXPECT_TRUE(dest.BltHardware(&source, dest.GetBounds(), source.GetBounds()));
        EXPECT_THAT(row(), ElementsAre(0xF80000, 0xF80000, 8, 8)) << bitCount;

        // Now red is the key: the copy to x = 2 leaves blue there and writes only the green at x =
        // 3.
        source.SetColorKey(RGB(0xF8, 0, 0));
        source.SetPixel(1, 0, 0x008000);
        EXPECT_TRUE(dest.BltFastHardware(&source, 2, 0, source.GetBounds()));
        EXPECT_THAT(row(), ElementsAre(0xF80000, 0xF80000, 8, 0x008000)) << bitCount;

        dest.SetColorKeyEnabled(false);
        EXPECT_TRUE(dest.BltFastHardware(&source, 2, 0, {0, 0, 1, 1}));
        EXPECT_EQ(dest.GetPixel(2, 0), 0xF80000u);
        // Three columns are asked of a source that has two; the blit is refused, not clipped.
        EXPECT_FALSE(dest.BltFastHardware(&source, 0, 0, {0, 0, 3, 1}));

        // Rectangles that an int can only just hold, or not at all.
        EXPECT_FALSE(dest.BltFastHardware(&source, INT_MAX, 0, source.GetBounds()));
        // The width of 2^32 - 1 does not fit an int. The middle of the rectangle lies just left of
        // 0, so all four visible pixels fall into its right half and show the second source pixel.
        EXPECT_TRUE(dest.BltHardware(&source, {INT_MIN, 0, INT_MAX, 1}, source.GetBounds()));
        EXPECT_THAT(row(), ElementsAre(0x008000, 0x008000, 0x008000, 0x008000)) << bitCount;
    }
}

TEST_F(DeviceTest, ThePrimarySurfaceIsTheWindow) {
    CDirectDraw* directDraw = StartDirectDraw();
    CDirectDrawPrimarySurface primary(directDraw);
    CDDSurface picture(directDraw);
    ASSERT_TRUE(primary.Create() && picture.Create(80, 60));
    EXPECT_TRUE(primary.GetInterface()->HasClipper());
    // The primary surface reports no size of its own, so code must not take its extent from here.
    EXPECT_EQ(primary.GetSizeValue(), SIZE{});
    PaintPicture(picture, Gradient);

    // Without rectangles the picture fills the window: 80 by 60 becomes 800 by 600, so (799, 19)
    // shows (79, 1).
    ASSERT_TRUE(primary.Blt(picture.GetDirectDrawSurface(), nullptr, nullptr, false));
    app.Pump();
    EXPECT_EQ(desktop.Pixel({799, 19}), Gradient(79, 1));

    primary.GetDC()->SetPixel({0, 0}, 0xFFFFFF);
    primary.ReleaseDC();
    app.Pump();
    EXPECT_EQ(desktop.Pixel({0, 0}), 0xFFFFFFu);
    EXPECT_EQ(desktop.Pixel({799, 19}), Gradient(79, 1));

    // The mode can be set only after the full-screen cooperative level has been taken.
    EXPECT_FALSE(directDraw->SetDisplayMode(800, 600, 16));
    ASSERT_TRUE(directDraw->SetCooperativeLevel(CDirectDraw::kFullScreenLevel) &&
                directDraw->SetDisplayMode(800, 600, 16));
    // The change of mode costs the primary its memory. Created again in full screen, it has no
    // clipper, unlike in a window.
    EXPECT_TRUE(primary.IsLost());
    ASSERT_TRUE(primary.Create());
    EXPECT_FALSE(primary.GetInterface()->HasClipper());
    EXPECT_EQ(primary.GetBitDepth(), 16);

    CDirectDrawManager::Release(window);
    EXPECT_EQ(GetDesktopBitCount(), 32);
    EXPECT_FALSE(primary.Create());
}

TEST_F(DeviceTest, ASurfaceOutlivesItsDirectDrawObjectEmptyUntilItsHandleCreatesAnother) {
    StartDirectDraw();
    CSurface surface, plain;
    // Has to come before Create to keep this surface in plain memory, where the release below does
    // not reach it.
    plain.SetUseVideoMemory(false);
    ASSERT_TRUE(surface.Create(4, 4) && plain.Create(4, 4));
    EXPECT_EQ(SurfaceKindOf(surface.GetFormat()), SurfaceKind::DirectDrawSystem);
    EXPECT_EQ(SurfaceKindOf(plain.GetFormat()), SurfaceKind::Memory);
    plain.Fill(0xFFFFFF);
    surface.Blt(&plain, 0, 0, kAlphaOpaque);
    EXPECT_TRUE(SamePicture(surface, plain));
    surface.SetAlphaEnabled(true);

    // A new object for the same window is not the one that the surface stood on.
    CDirectDrawManager::Release(window);
    StartDirectDraw();
    // IsCreated alone does not prove that there are pixels: the surface still counts as created
    // but has no size.
    EXPECT_TRUE(surface.IsCreated());
    EXPECT_EQ(surface.GetSizeValue(), SIZE{});
    // Filling it and blitting to or from it must simply do nothing.
    surface.Fill(0);
    surface.Blt(&plain, 0, 0, kAlphaOpaque);
    plain.Blt(&surface, 0, 0, {0, 0, 4, 4}, kAlphaOpaque);
    EXPECT_FALSE(surface.Lock() || surface.SaveBitmap("never.bmp") || surface.Restore());
    // The old implementation is tied to the released object and cannot recover; Create on the
    // surface itself replaces it with one on the new object.
    EXPECT_FALSE(surface.GetImpl()->Create(4, 4));
    EXPECT_TRUE(surface.Create(4, 4));
}

TEST_F(DeviceTest, TheChangerSwitchesThroughDirectDrawAndGivesTheModeBack) {
    CDirectDraw* directDraw = StartDirectDraw();
    auto changer = CreateDisplayChanger(DisplayChangerChoice::DirectDraw);
    const uint32_t start = clock.Now();
    ASSERT_TRUE(changer->ChangeDisplay(800, 600, 16));
    // The change lets the clock run on by 300 before it returns.
    EXPECT_EQ(clock.Now() - start, 300u);
    EXPECT_TRUE(directDraw->IsFullScreen() && desktop.GetWindowState().fullScreen);
    EXPECT_EQ(GetDesktopBitCount(), 16);
    // Destroying a changer undoes its change.
    changer.reset();
    EXPECT_FALSE(directDraw->IsFullScreen() || desktop.GetWindowState().fullScreen);

    changer = CreateDisplayChanger(DisplayChangerChoice::DirectDraw);
    EXPECT_FALSE(changer->ChangeDisplay(800, 600, 8));
    // A refused depth still counts as a change, so the display has to be reset; a depth of 0 does
    // that.
    EXPECT_TRUE(changer->IsChanged());
    EXPECT_TRUE(changer->ChangeDisplay(800, 600, 0));
    EXPECT_FALSE(changer->IsChanged());

    // Releasing the object gives the mode back, but the changer's own change stays in force until a
    // Reset through an object that the window has again.
    ASSERT_TRUE(changer->ChangeDisplay(800, 600, 16));
    CDirectDrawManager::Release(window);
    EXPECT_EQ(GetDesktopBitCount(), 32);
    EXPECT_FALSE(changer->Reset() || changer->Reset() || changer->ChangeDisplay(800, 600, 16));
    EXPECT_TRUE(changer->IsChanged());
    directDraw = StartDirectDraw();
    EXPECT_TRUE(changer->Reset());
    EXPECT_FALSE(changer->IsChanged() || directDraw->IsFullScreen());
}

TEST_F(DeviceTest, AChangerBuiltWithoutDirectDrawStaysThePlainOne) {
    // Created before the window has a DirectDraw object, and the choice of route is made here: the
    // object started later is never switched to full screen, although GetKind says DirectDraw.
    const auto changer = CreateDisplayChanger(DisplayChangerChoice::DirectDraw);
    EXPECT_EQ(changer->GetKind(), DisplayChangerKind::DirectDraw);
    CDirectDraw* directDraw = StartDirectDraw();
    ASSERT_TRUE(changer->ChangeDisplay(800, 600, 16));
    EXPECT_TRUE(changer->IsChanged());
    EXPECT_FALSE(directDraw->IsFullScreen());
    EXPECT_TRUE(changer->Reset());
    EXPECT_EQ(GetDesktopBitCount(), 32);
}

TEST_F(DeviceTest, Direct3DIsRefusedOrFallsBackToSoftware) {
    host::SetDisplayAdapter({.hasDirect3D = false});
    EXPECT_FALSE(CDirect3D8Manager::Initialize(window));
    EXPECT_EQ(CAppManager::GetDirect3D(), nullptr);

    host::SetDisplayAdapter({.isAccelerated = false});
    ASSERT_TRUE(CDirect3D8Manager::Initialize(window));
    EXPECT_FALSE(CDirect3D8Manager::Initialize(window));
    ASSERT_EQ(CAppManager::GetDirect3D(), CDirect3D8Manager::Get(window));
    // An adapter without acceleration is no reason to fail, since a software device takes its
    // place.
    EXPECT_EQ(CAppManager::GetDirect3DDevice()->Type(), host::DeviceType::Software);
    CDirect3D8Manager::Finalize(window);
    EXPECT_EQ(CAppManager::GetDirect3D(), nullptr);
}

TEST_F(DeviceTest, ADirect3DDeviceHoldsItsModeUntilItIsResetOrReplaced) {
    CDirect3D8 direct3D(window);
    EXPECT_TRUE(direct3D.GetDevice()->Parameters().windowed);

    // Zero for the size gives a back buffer of 800 by 600.
    ASSERT_TRUE(direct3D.CreateDevice(0, 0, 16));
    EXPECT_EQ(direct3D.GetDevice()->Parameters().backBufferSize, (SIZE{800, 600}));
    EXPECT_EQ(direct3D.GetDevice()->Parameters().backBufferLayout, host::PixelLayout::R5G6B5);
    // A refused Reset keeps the device and its mode, so the desktop stays at 16 bits.
    EXPECT_FALSE(direct3D.Reset(640, 480, 24));
    EXPECT_EQ(GetDesktopBitCount(), 16);
    EXPECT_TRUE(direct3D.Reset(0, 0, 0));
    EXPECT_EQ(GetDesktopBitCount(), 32);

    ASSERT_TRUE(direct3D.Reset(640, 480, 15) && direct3D.CreateDevice(640, 480, 16));
    EXPECT_EQ(GetDesktopBitCount(), 16);
    // Unlike a refused Reset, a refused CreateDevice has already given up the old device: the
    // desktop is back at 32 bits, and there is nothing left to reset.
    EXPECT_FALSE(direct3D.CreateDevice(640, 480, 24));
    EXPECT_EQ(GetDesktopBitCount(), 32);
    EXPECT_FALSE(direct3D.Reset(0, 0, 0));
}

}  // namespace
}  // namespace miravune::test
