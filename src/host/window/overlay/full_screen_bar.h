#pragma once

#include "host/window/overlay/overlay.h"

namespace miravune::host {

// The title and the minimise, restore and close buttons of a window that has no frame to show them.
class FullScreenBar final : public Overlay {
public:
    static constexpr int kButtonWidth = 40;

    explicit FullScreenBar(Window& window);

    void Draw(Canvas& sheet) const override;

private:
    void OnClick(size_t button) override;
};

}  // namespace miravune::host
