#pragma once

#include <span>
#include <string>
#include <string_view>

#include "sample/story/scene.h"

// The story, in scenario files. The flow names them.
namespace miravune::sample {

struct Chapter {
    std::string_view name;
    void (*write)(Scene& s);
    bool hasReplayRange = false;
    // The animation edition has a version of its own.
    bool hasAddOn = false;
};

std::span<const Chapter> FirstDay();
std::span<const Chapter> SecondDay();
std::span<const Chapter> LanternRoute();
std::span<const Chapter> StarRoute();
std::span<const Chapter> Endings();

inline std::string ChapterFile(std::string_view name, std::string_view folder = "scr") {
    return std::string(folder) + '\\' + std::string(name) + ".txt";
}

}  // namespace miravune::sample
