#pragma once

#include <memory>

namespace miravune {

// What a changer says it is.
enum class DisplayChangerKind { Win32Api = 1, DirectDraw = 2 };

// Switches the display mode for a window, which owns it. Application thread.
class CChangeDisplay {
public:
    virtual ~CChangeDisplay() = default;

    // A bit count of 0 is Reset.
    virtual bool ChangeDisplay(int width, int height, int bitCount) = 0;
    virtual bool Test(int width, int height, int bitCount) = 0;
    virtual bool Reset() = 0;
    // True from an attempt, even a failed one, until Reset.
    virtual bool IsChanged() const = 0;
    virtual DisplayChangerKind GetKind() const = 0;
};

class CChangeDisplayWin32API final : public CChangeDisplay {
public:
    CChangeDisplayWin32API() = default;
    CChangeDisplayWin32API(const CChangeDisplayWin32API&) = delete;
    CChangeDisplayWin32API& operator=(const CChangeDisplayWin32API&) = delete;
    ~CChangeDisplayWin32API() override { _Finalize(); }

    bool ChangeDisplay(int width, int height, int bitCount) override;
    bool Test(int width, int height, int bitCount) override;
    bool Reset() override;
    bool IsChanged() const override { return m_bChanged; }
    DisplayChangerKind GetKind() const override { return DisplayChangerKind::Win32Api; }

    // The step that the destructor takes: when a change is in force, the desktop's own mode is put back.
    // Unlike Reset it leaves the change counted, and reports nothing.
    void _Finalize();

private:
    bool m_bChanged = false;
};

// What a window is asked for. These are not the numbers of DisplayChangerKind.
enum class DisplayChangerChoice { Win32Api = 0, DirectDraw = 1 };

// The DirectDraw changer lives in the graphics layer, which hands in its maker. Until it has, that
// choice gives the plain changer.
using DisplayChangerFactory = std::unique_ptr<CChangeDisplay> (*)();
void SetDirectDrawChangerFactory(DisplayChangerFactory factory);
std::unique_ptr<CChangeDisplay> CreateDisplayChanger(DisplayChangerChoice choice);

}  // namespace miravune
