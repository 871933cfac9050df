// Laying out a message of outlined kanji, as the message window does for each line of the story. The
// counters give the time in copies of one 800 x 600 frame, measured in the same run. A full message of
// 96 kanji should take at most 120, and the time for one kanji should not grow with the length.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/text/message_text.h"

namespace miravune::bench {
namespace {

constexpr int kKanjiPerLine = 24;

template <class Work>
double Seconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double SecondsPerFrameCopy() {
    constexpr int kCopies = 500;
    std::vector<uint32_t> from(800 * 600, 1), to(from.size());
    return Seconds([&] {
               for (int i = 0; i < kCopies; ++i) {
                   std::memcpy(to.data(), from.data(), from.size() * sizeof from[0]);
                   benchmark::DoNotOptimize(to.data());
               }
           }) /
           kCopies;
}

// All different, from the common kanji of the code page.
std::string Kanji(int count) {
    constexpr int kPerRow = 94;
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += static_cast<char>(0x89 + i / kPerRow);
        text += static_cast<char>(0x9F + i % kPerRow);
    }
    return text;
}

void LayOutMessage(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const std::string kanji = Kanji(count);
    CMessageText text;
    text.GetDefaultFont()->SetSize(22, 0);
    text.GetDefaultFont()->SetTextColor(RGB(255, 255, 255));
    text.SetCharsPerLine(2 * kKanjiPerLine);
    text.SetLineCount(count / kKanjiPerLine);
    text.SetRevealEffect(CharSpriteKind::Fade);
    text.SetText(kanji);

    const double seconds = Seconds([&] {
        for (auto _ : state) {
            text.SetText(kanji);
            text.StartReveal();
        }
    });
    const double copies = seconds / static_cast<double>(state.iterations()) / SecondsPerFrameCopy();
    state.counters["frame_copies"] = copies;
    state.counters["per_kanji"] = copies / count;
}
BENCHMARK(LayOutMessage)->Name("text/layout")->Arg(24)->Arg(96)->Arg(384)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace miravune::bench
