/*
 * Passes the mouse to the listed buttons in the order they were added, until one of them takes the
 * press. What the buttons report comes back through the listener methods, which lock or unlock all
 * entries for a grouped button and then forward the call to the button's own listener. Such a
 * listener may add or remove buttons while Update is still looping, so removal only clears an
 * entry's pointer, and the entry is erased once no Update is running.
 */
#include "graphics/draw/control_manager.h"

#include <algorithm>
#include <utility>

namespace miravune {
namespace {

// No button reaches this far from its own position.
constexpr POINT kFarAway{-65535, -65535};

}  // namespace

void CControlManager::Entry::SetVisible(bool show) {
    // A repeated call must stop here: hiding at opacity 200 saves 200 and sets 0, and hiding again
    // would save that 0 and lose the 200.
    if (!button || std::exchange(visible, show) == show) return;
    if (!show) savedAlpha = button->GetAlpha();
    button->SetAlpha(show ? savedAlpha : 0);
}

bool CControlManager::Entry::IsCursorOver() const {
    return button && enabled && button->GetState() != ButtonState::Disabled && button->HitTestCursor();
}

void CControlManager::Add(CButton* button, bool grouped) {
    if (!button || Contains(button)) return;
    m_Entries.push_back({.button = button, .grouped = grouped});
    // A button added again after Remove still has the manager as its listener. Storing that would
    // make the manager forward calls to itself without end, so the listener remembered earlier is
    // kept.
    if (button->GetListener() != this) m_OwnListeners[button] = button->GetListener();
    button->SetListener(this);
}

void CControlManager::Remove(const CButton* button) {
    if (Entry* entry = _Find(button)) entry->button = nullptr;
    _Purge();
}

void CControlManager::RemoveAll() {
    for (Entry& entry : m_Entries) entry.button = nullptr;
    _Purge();
}

bool CControlManager::Contains(const CButton* button) const { return _Find(button) != nullptr; }

void CControlManager::Update(POINT mouse, bool down) {
    ++m_UpdateDepth;
    bool pressTaken = false;
    // By index, since listeners may add buttons.
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        // A copy, because a listener that adds a button may make the vector move its entries.
        const Entry entry = m_Entries[i];
        if (!entry.button) continue;
        if (!entry.enabled || pressTaken) {
            entry.button->UpdateMouse(entry.button->GetPositionValue() + kFarAway, false);
        } else {
            entry.button->UpdateMouse(mouse, down && !entry.locked);
            // A listener that removed the button may have destroyed it too.
            const bool removed = !m_Entries[i].button;
            // The removed flag is tested first, so that a button that may be gone is not touched.
            // A locked button under the cursor also counts as taking the press, which keeps it
            // from the buttons added later.
            pressTaken = down && (removed || entry.button->HitTestCursor());
        }
    }
    // A count and not a flag, since a listener may call Update again: only the outermost call may
    // erase entries.
    --m_UpdateDepth;
    _Purge();
}

bool CControlManager::IsCursorOver(const CButton* button) const {
    const Entry* entry = _Find(button);
    return entry && entry->IsCursorOver();
}

bool CControlManager::IsCursorOverAny() const { return std::ranges::any_of(m_Entries, &Entry::IsCursorOver); }

void CControlManager::Enable(const CButton* button) {
    if (Entry* entry = _Find(button)) entry->enabled = true;
}

void CControlManager::Disable(const CButton* button) {
    if (Entry* entry = _Find(button)) entry->enabled = false;
}

void CControlManager::EnableAll() { _SetAll(&Entry::enabled, true); }

void CControlManager::DisableAll() { _SetAll(&Entry::enabled, false); }

bool CControlManager::IsEnabled(const CButton* button) const {
    const Entry* entry = _Find(button);
    return entry && entry->enabled;
}

void CControlManager::Show(const CButton* button) {
    if (Entry* entry = _Find(button)) entry->SetVisible(true);
}

void CControlManager::Hide(const CButton* button) {
    if (Entry* entry = _Find(button)) entry->SetVisible(false);
}

void CControlManager::ShowAll() {
    for (Entry& entry : m_Entries) entry.SetVisible(true);
}

void CControlManager::HideAll() {
    for (Entry& entry : m_Entries) entry.SetVisible(false);
}

void CControlManager::LockAll() { _SetAll(&Entry::locked, true); }

void CControlManager::UnlockAll() { _SetAll(&Entry::locked, false); }

void CControlManager::OnButtonDown(CButton* button) {
    // Locking comes before forwarding, so the button's own listener can still lift it with
    // UnlockAll.
    if (_IsGrouped(button)) LockAll();
    if (IButtonListener* listener = _GetOwnListener(button)) listener->OnButtonDown(button);
}

void CControlManager::OnButtonUp(CButton* button) {
    if (_IsGrouped(button)) UnlockAll();
    if (IButtonListener* listener = _GetOwnListener(button)) listener->OnButtonUp(button);
}

void CControlManager::OnButtonOver(CButton* button) {
    if (IButtonListener* listener = _GetOwnListener(button)) listener->OnButtonOver(button);
}

const CControlManager::Entry* CControlManager::_Find(const CButton* button) const {
    const auto found = std::ranges::find(m_Entries, button, &Entry::button);
    // Null must not count as found, although entries removed during Update hold null and would
    // match it.
    return button && found != m_Entries.end() ? &*found : nullptr;
}

CControlManager::Entry* CControlManager::_Find(const CButton* button) {
    return const_cast<Entry*>(std::as_const(*this)._Find(button));
}

bool CControlManager::_IsGrouped(const CButton* button) const {
    const Entry* entry = _Find(button);
    return entry && entry->grouped;
}

IButtonListener* CControlManager::_GetOwnListener(const CButton* button) const {
    const auto found = m_OwnListeners.find(button);
    // The map still knows removed buttons, so the list decides whether a call is forwarded.
    return found != m_OwnListeners.end() && Contains(button) ? found->second : nullptr;
}

void CControlManager::_SetAll(bool Entry::*flag, bool value) {
    for (Entry& entry : m_Entries) entry.*flag = value;
}

void CControlManager::_Purge() {
    // Erasing shifts the later entries down, which would make a running Update skip one.
    if (m_UpdateDepth == 0) std::erase_if(m_Entries, [](const Entry& entry) { return !entry.button; });
}

}  // namespace miravune
