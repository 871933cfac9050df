#pragma once

#include <string>

#include "pack/movie_writer.h"

// Movies whose frames tell their number.
namespace miravune::test {

constexpr int kNoFrame = -1;

// Frame n, counted modulo 32, is one shade of grey that no other frame has and that is not black. It is 32 x
// 16 pixels and lasts 40 ms.
pack::MovieRecipe NumberedMovie(int frameCount, pack::MovieFormat format = pack::MovieFormat::Avi);

// The number of the frame that a pixel, 0x00RRGGBB, is from; kNoFrame for black.
int FrameNumberOf(uint32_t pixel);

// Takes an engine path, and creates missing folders.
void WriteMovie(const std::string& path, const pack::MovieRecipe& recipe);

}  // namespace miravune::test
