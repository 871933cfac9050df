#pragma once

#include <ucontext.h>

#include <cstddef>
#include <functional>
#include <memory>

namespace miravune::test {

// Runs a function on a stack of its own but on the caller's thread, so that it can be left halfway and
// taken up again while all that the engine keeps for each thread stays shared with the caller.
class Fiber {
public:
    explicit Fiber(std::function<void()> body);
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;

    // From outside: returns when the body has yielded or ended. It must end before this is destroyed.
    void Resume();
    // From the body.
    void Yield();

    bool IsInside() const { return m_bInside; }
    bool HasEnded() const { return m_bEnded; }

private:
    struct Side {
        ucontext_t context{};
        const void* stack = nullptr;
        size_t stackSize = 0;
    };

    static void _Enter();
    void _Switch(Side& from, Side& to);

    std::function<void()> m_Body;
    std::unique_ptr<std::byte[]> m_pStack;
    Side m_Inside;
    Side m_Outside;
    bool m_bInside = false;
    bool m_bEnded = false;
};

}  // namespace miravune::test
