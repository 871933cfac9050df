#pragma once

#include <unordered_map>
#include <vector>

#include "graphics/draw/button.h"

namespace miravune {

// Feeds the mouse to the buttons of one screen, so that only one of them takes a press. It does not own or
// draw them. To see presses it puts itself between each button and the listener the button had when it was
// added, and stays there after Remove: a button that is used after the manager is gone needs a new listener.
// Operations on a button that is not listed do nothing and return false. Application thread only.
class CControlManager : private IButtonListener {
public:
    CControlManager() = default;
    CControlManager(const CControlManager&) = delete;
    CControlManager& operator=(const CControlManager&) = delete;

    // While a grouped button is pressed, no button takes a press.
    void Add(CButton* button, bool grouped);
    void Remove(const CButton* button);
    void RemoveAll();
    bool Contains(const CButton* button) const;

    // Once a frame. Of the buttons under the cursor, the one added first takes the press.
    void Update(POINT mouse, bool down);

    // These two leave out buttons that are disabled, here or by their state.
    bool IsCursorOver(const CButton* button) const;
    bool IsCursorOverAny() const;

    // A disabled button sees the mouse as far away; its look does not change.
    void Enable(const CButton* button);
    void Disable(const CButton* button);
    void EnableAll();
    void DisableAll();
    bool IsEnabled(const CButton* button) const;

    // Hiding only makes a button invisible: it can still be pressed.
    void Show(const CButton* button);
    void Hide(const CButton* button);
    void ShowAll();
    void HideAll();

    // A locked button hovers but takes no press.
    void LockAll();
    void UnlockAll();

private:
    struct Entry {
        CButton* button = nullptr;  // null once removed, until no Update is under way
        bool grouped = false;
        bool visible = true;
        bool enabled = true;
        bool locked = false;
        int savedAlpha = 0;

        void SetVisible(bool show);
        bool IsCursorOver() const;
    };

    void OnButtonDown(CButton* button) override;
    void OnButtonUp(CButton* button) override;
    void OnButtonOver(CButton* button) override;

    const Entry* _Find(const CButton* button) const;
    Entry* _Find(const CButton* button);
    bool _IsGrouped(const CButton* button) const;
    IButtonListener* _GetOwnListener(const CButton* button) const;
    void _SetAll(bool Entry::*flag, bool value);
    void _Purge();

    std::vector<Entry> m_Entries;
    // Outlasts Remove, so that a button that is added again still reaches its own listener.
    std::unordered_map<const CButton*, IButtonListener*> m_OwnListeners;
    int m_UpdateDepth = 0;
};

}  // namespace miravune
