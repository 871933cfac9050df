/*
 * Compiles the chapters into scenario files and then makes the voices for their spoken lines. One
 * VoiceList gathers the lines of all chapters, so the voices come last, in parallel, when the list
 * is complete.
 */
#include <stdexcept>

#include "sample/kit/parallel.h"
#include "sample/makers.h"
#include "sample/story/chapters.h"

namespace miravune::sample {
namespace {

// Each call has a fresh Scene, so no figures carry over from chapter to chapter. The voices do.
Bytes Compile(const Chapter& chapter, VoiceList& voices, bool isAddOn) {
    Scene scene(voices, isAddOn);
    chapter.write(scene);
    Bytes bytes = scene.Bytes();
    if (bytes.empty())
        throw std::invalid_argument("the chapter " + std::string(chapter.name) + " is miswritten");
    return bytes;
}

// The game looks in the scenario for the commands that follow these two labels.
Bytes ReplayRange() {
    pack::ScenarioBuilder range;
    range.Label("BeginPoint");
    range.Label(Scene::kReplayBegins);
    range.Label("EndPoint");
    range.Label(Scene::kReplayEnds);
    return range.Bytes();
}

}  // namespace

void MakeScenarios(DataSet& data) {
    // File numbers come from the size of this list, so the order of the chapters decides them.
    VoiceList voices;
    for (const auto chapters : {FirstDay(), SecondDay(), LanternRoute(), StarRoute(), Endings()}) {
        for (const Chapter& chapter : chapters) {
            data.Add(ChapterFile(chapter.name), Compile(chapter, voices, false));
            // Compiled again with the same list: lines common to both versions share one voice
            // file.
            if (chapter.hasAddOn)
                data.Add(ChapterFile(chapter.name, "scr_anm"), Compile(chapter, voices, true),
                         Edition::Animation);
            if (chapter.hasReplayRange) data.Add(ChapterFile(chapter.name, "cfg\\playview"), ReplayRange());
        }
    }
    ForEachInParallel(std::vector(voices.begin(), voices.end()), [&](const VoiceList::value_type& voice) {
        const auto& [person, line] = voice.first;
        data.Add(voice.second, MakeVoice(TimbreOf(person), line));
    });
}

}  // namespace miravune::sample
