/*
 * Keeps one list of windows and one queue of posted messages for the whole process, and gives each
 * thread its share by comparing thread ids. PumpMessages empties that share, sends each message to
 * its window, and then paints and presents. One lock guards both containers but is not held while
 * a handler runs, so handlers may post, destroy windows or pump again.
 */
#include "host/window/message_queue.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "host/system/thread.h"
#include "host/window/input/input_router.h"
#include "host/window/window.h"
#include "host/window/window_list.h"

namespace miravune::host {
namespace {

// The thread is the one that called ListWindow, and messages for the window are taken there.
struct ListedWindow {
    HWND window;
    uint32_t thread;
};

struct Posted {
    ListedWindow target;
    Message message;
};

struct Queues {
    std::mutex lock;
    std::vector<ListedWindow> windows;
    std::deque<Posted> posted;
};

Queues& GetQueues() {
    static Queues queues;
    return queues;
}

// Takes the oldest message of the calling thread and leaves the others in order. With messages for
// threads 7, 9, 7 queued, thread 9 takes the second.
std::optional<Posted> TakePosted() {
    Queues& queues = GetQueues();
    const std::scoped_lock guard(queues.lock);
    const auto found = std::ranges::find(queues.posted, GetCurrentThreadId(),
                                         [](const Posted& p) { return p.target.thread; });
    if (found == queues.posted.end()) return std::nullopt;
    // Copied first, as erasing the entry ends the iterator's use.
    const Posted taken = *found;
    queues.posted.erase(found);
    return taken;
}

// Any handler may destroy any window, so the list is asked anew for every message.
std::optional<Posted> TakeNext() {
    if (std::optional<Posted> posted = TakePosted()) return posted;
    for (HWND window : GetThreadWindows()) {
        // The thread id of 0 is never looked at, because this entry does not go through the queue.
        if (const std::optional<Message> input = window->GetInput().TakeMessage())
            return Posted{{window, 0}, *input};
    }
    // A click on the bar gives no message of its own, but posts one.
    return TakePosted();
}

}  // namespace

void ListWindow(HWND window) {
    Queues& queues = GetQueues();
    const std::scoped_lock guard(queues.lock);
    queues.windows.push_back({window, GetCurrentThreadId()});
}

// Posted messages go with the window, so the pump does not send one to a window that is gone.
void UnlistWindow(HWND window) {
    Queues& queues = GetQueues();
    const std::scoped_lock guard(queues.lock);
    std::erase_if(queues.windows, [&](const ListedWindow& listed) { return listed.window == window; });
    std::erase_if(queues.posted, [&](const Posted& posted) { return posted.target.window == window; });
}

// Only compares the pointer, so it can be asked about a window that has been destroyed.
bool IsWindow(HWND window) {
    Queues& queues = GetQueues();
    const std::scoped_lock guard(queues.lock);
    return std::ranges::count(queues.windows, window, &ListedWindow::window) != 0;
}

// Returns a copy that can go stale as soon as a handler runs.
std::vector<HWND> GetThreadWindows() {
    Queues& queues = GetQueues();
    const std::scoped_lock guard(queues.lock);
    std::vector<HWND> windows;
    for (const ListedWindow& listed : queues.windows) {
        if (listed.thread == GetCurrentThreadId()) windows.push_back(listed.window);
    }
    return windows;
}

bool PostMessage(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) {
    Queues& queues = GetQueues();
    const std::scoped_lock guard(queues.lock);
    // Search and insertion share one lock, so the window cannot be unlisted between them.
    const auto listed = std::ranges::find(queues.windows, window, &ListedWindow::window);
    if (listed == queues.windows.end()) return false;
    queues.posted.push_back({*listed, {message, wParam, lParam}});
    return true;
}

void PostQuitMessage() {
    Queues& queues = GetQueues();
    const std::scoped_lock guard(queues.lock);
    // There is no target window, so the thread id alone decides who takes it.
    queues.posted.push_back({{nullptr, GetCurrentThreadId()}, {WM_QUIT}});
}

bool PumpMessages() {
    bool quit = false;
    for (HWND window : GetThreadWindows()) window->GetInput().ResumeInput();
    while (const std::optional<Posted> next = TakeNext()) {
        const auto [id, wParam, lParam] = next->message;
        if (id == WM_QUIT) {
            // The loop goes on, so messages behind WM_QUIT are still dispatched and the windows
            // still painted.
            quit = true;
        } else {
            next->target.window->SendMessage(id, wParam, lParam);
        }
    }
    for (HWND window : GetThreadWindows()) {
        // Painting may destroy this window or a later one in the copied list, hence a check before
        // each use.
        if (IsWindow(window) && window->NeedsPaint()) window->SendMessage(WM_PAINT);
        if (IsWindow(window)) window->Present();
    }
    return !quit;
}

}  // namespace miravune::host
