/*
 * Switches between two stacks on one thread by saving and setting contexts. The first Resume lands
 * in _Enter, which runs the body; Yield and the body's end both lead back into the _Switch that
 * Resume called.
 */
#include "support/game/fiber.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace miravune::test {
namespace {

constexpr size_t kStackSize = 8 << 20;

thread_local Fiber* t_pResumed = nullptr;

// The address sanitizer must be told of every change of stack.
#ifdef __SANITIZE_ADDRESS__
constexpr auto BeginSwitch = __sanitizer_start_switch_fiber;
constexpr auto EndSwitch = __sanitizer_finish_switch_fiber;
#else
void BeginSwitch(void**, const void*, size_t) {}
void EndSwitch(void*, const void**, size_t*) {}
#endif

}  // namespace

Fiber::Fiber(std::function<void()> body)
    : m_Body(std::move(body)), m_pStack(std::make_unique_for_overwrite<std::byte[]>(kStackSize)) {
    m_Inside.stack = m_pStack.get();
    m_Inside.stackSize = kStackSize;
    getcontext(&m_Inside.context);
    m_Inside.context.uc_stack = {.ss_sp = m_pStack.get(), .ss_size = kStackSize};
    // _Enter takes no argument and finds its fiber through t_pResumed.
    makecontext(&m_Inside.context, _Enter, 0);
}

void Fiber::Resume() {
    if (m_bEnded) return;
    t_pResumed = this;
    m_bInside = true;
    _Switch(m_Outside, m_Inside);
    m_bInside = false;
}

void Fiber::Yield() { _Switch(m_Inside, m_Outside); }

void Fiber::_Enter() {
    Fiber& fiber = *t_pResumed;
    // Keeps the caller's stack bounds, which Yield hands to BeginSwitch.
    EndSwitch(nullptr, &fiber.m_Outside.stack, &fiber.m_Outside.stackSize);
    fiber.m_Body();
    fiber.m_bEnded = true;
    // A null first argument tells the sanitizer that this stack is finished.
    BeginSwitch(nullptr, fiber.m_Outside.stack, fiber.m_Outside.stackSize);
    setcontext(&fiber.m_Outside.context);
}

// Not swapcontext, which the address sanitizer warns of however well it is told.
void Fiber::_Switch(Side& from, Side& to) {
    void* fakeStack = nullptr;
    // getcontext returns a second time when this side is resumed. The flag is volatile so that its
    // new value is then read from memory.
    volatile bool isBack = false;
    getcontext(&from.context);
    if (!isBack) {
        isBack = true;
        BeginSwitch(&fakeStack, to.stack, to.stackSize);
        setcontext(&to.context);
    }
    EndSwitch(fakeStack, nullptr, nullptr);
}

}  // namespace miravune::test
