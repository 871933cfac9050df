#pragma once

#include "host/window/menu.h"
#include "host/window/overlay/overlay.h"

namespace miravune::host {

// A strip with the titles of a menu, and the list of the one that is open. An open list takes the pointer
// everywhere and all keys, until a line is chosen, a click goes elsewhere or Esc is pressed.
class MenuBar final : public Overlay {
public:
    // The menu must outlive it.
    MenuBar(Window& window, const Menu& menu, int top);

    bool IsOpen() const { return m_Open.has_value(); }
    void Close() { _Open(std::nullopt); }

    void Draw(Canvas& sheet) const override;
    bool TakesPointer(POINT at) const override { return IsOpen() || Overlay::TakesPointer(at); }
    void OnKey(int key) override;

private:
    void OnClick(size_t button) override;
    void OnClickElsewhere() override { Close(); }

    void _Open(std::optional<size_t> title);
    // The buttons are the titles, then the lines of the open list.
    const MenuItem& _GetItem(size_t button) const;

    const Menu& m_Menu;
    RECT m_Strip;
    RECT m_List;
    std::optional<size_t> m_Open;
};

}  // namespace miravune::host
