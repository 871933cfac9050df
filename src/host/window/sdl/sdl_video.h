#pragma once

#include <memory>
#include <string>

namespace miravune::host {

// SDL's video, running for as long as anyone holds it.
class SdlVideo {
public:
    // Null, with the reason, when there is no display or another thread holds it.
    static std::shared_ptr<SdlVideo> Acquire(std::string& reason);

    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    ~SdlVideo();

private:
    SdlVideo() = default;
};

}  // namespace miravune::host
