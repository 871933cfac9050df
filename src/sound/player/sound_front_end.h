/*
 * Gives a link of the chain the whole sound interface by owning the next link and calling it. The
 * playback calls go through Forward, which takes the lock and checks that there is a link. A
 * derived class supplies OpenNext, overrides GetLock if several threads reach it, and otherwise
 * overrides just the calls to which it adds something.
 */
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "platform/thread/critical_section.h"
#include "sound/player/sound_interface.h"

namespace miravune {

// A link in the chain of objects that make up a sound. `Open` makes the next link, and every other
// call is passed on to it.
template <class Interface, class Next>
class CSoundFrontEnd : public Interface {
public:
    bool IsOpen() {
        CCriticalLock lock(GetLock());
        return m_pNext != nullptr;
    }

    bool Open(std::string_view path) override {
        CCriticalLock lock(GetLock());
        // The old link is destroyed before OpenNext runs, so the two never exist together, and a
        // failed open leaves the sound closed instead of keeping the old one.
        m_pNext.reset();
        m_pNext = OpenNext(path);
        return m_pNext != nullptr;
    }

    void Close() override {
        CCriticalLock lock(GetLock());
        m_pNext.reset();
    }

    // Default arguments do not apply through a pointer to member, so the start is passed on
    // explicitly.
    bool Play(bool loop, int start = 0) override { return Forward(&Next::Play, loop, start); }
    bool Stop() override { return Forward(&Next::Stop); }
    bool Pause() override { return Forward(&Next::Pause); }
    bool Replay() override { return Forward(&Next::Replay); }
    bool SetPosition(int milliseconds) override { return Forward(&Next::SetPosition, milliseconds); }
    int GetPosition() override { return Forward(&Next::GetPosition); }
    bool SetVolume(int volume) override { return Forward(&Next::SetVolume, volume); }
    int GetVolume() override { return Forward(&Next::GetVolume); }
    bool SetPan(int pan) override { return Forward(&Next::SetPan, pan); }
    int GetPan() override { return Forward(&Next::GetPan); }
    bool SetFrequency(uint32_t hertz) override { return Forward(&Next::SetFrequency, hertz); }
    uint32_t GetFrequency() override { return Forward(&Next::GetFrequency); }
    bool IsPlaying() override { return Forward(&Next::IsPlaying); }
    bool IsPaused() override { return Forward(&Next::IsPaused); }
    bool IsLoop() override { return Forward(&Next::IsLoop); }
    int GetLength() override { return Forward(&Next::GetLength); }
    std::string GetFileName() override { return Forward(&Next::GetFileName); }

protected:
    // Null on failure.
    virtual std::unique_ptr<Next> OpenNext(std::string_view path) = 0;

    // Held around every call, for a link that more than one thread reaches.
    virtual ILock* GetLock() { return nullptr; }

    // Calls the method on the next link, by virtual dispatch where it is virtual. The lock is held
    // until the call returns, so a Close on another thread cannot destroy the link in the middle
    // of it. Without a link, the empty braces give the return type's own zero: false, 0 or an
    // empty string.
    template <class Method, class... Arguments>
    std::invoke_result_t<Method, Next&, Arguments...> Forward(Method method, Arguments... arguments) {
        CCriticalLock lock(GetLock());
        if (!m_pNext) return {};
        return (*m_pNext.*method)(arguments...);
    }

private:
    std::unique_ptr<Next> m_pNext;
};

}  // namespace miravune
