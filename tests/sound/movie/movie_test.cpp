/*
 * Opens encoded test movies with host::Movie and checks which frames come, when, and with which
 * sound. A frame reaches the fixture through a callback that reads the number painted in the
 * picture and adds it to a list. Watch moves the manual clock and takes the list; Listen moves it
 * in steps of 10 ms, pulling as much sound before each, so that picture and sound cover the same
 * time. A frame lasts 40 ms, and its number starts again from 0 after 31. The last test runs on
 * the real clock instead.
 */
#include "host/video/movie.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cmath>
#include <random>
#include <utility>

#include "host/audio/audio_device.h"
#include "support/host/manual_audio.h"
#include "support/host/manual_clock.h"
#include "support/host/mutation.h"
#include "support/host/temp_folder.h"
#include "support/host/trouble_capture.h"
#include "support/sound/movies.h"

namespace miravune::test {
namespace {

using pack::MovieFormat;
using testing::IsEmpty;
using testing::SizeIs;
using Frames = std::vector<int>;
using Samples = std::vector<int16_t>;

constexpr int kSampleRate = pack::MovieRecipe::kSampleRate;
constexpr int kSamplesPer10Ms = kSampleRate / 100 * 2;

Frames Numbers(int first, int count) {
    Frames numbers;
    for (int i = 0; i < count; ++i) numbers.push_back((first + i) % 32);
    return numbers;
}

// No two stretches of it are alike.
Samples Counting(int milliseconds) {
    Samples samples(static_cast<size_t>(milliseconds / 10 * kSamplesPer10Ms));
    // The ramp starts again every 30011 samples, one higher each time: sample 0 is 0 and sample
    // 30011 is 1.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(i % 30011 + i / 30011);
    return samples;
}

Samples ConcertA(size_t milliseconds) { return Tone(440, kSampleRate, milliseconds * kSampleRate / 1000, 2); }

// Times have to be multiples of 10 ms, as the division drops the rest.
Samples Part(const Samples& samples, int fromMs, int toMs) {
    return {samples.begin() + fromMs / 10 * kSamplesPer10Ms, samples.begin() + toMs / 10 * kSamplesPer10Ms};
}

int CountPeriods(const Samples& samples) {
    int periods = 0;
    // Steps through the left channel and counts each rise from below zero, which a tone makes once
    // a period.
    for (size_t i = 2; i < samples.size(); i += 2) periods += samples[i - 2] < 0 && samples[i] >= 0;
    return periods;
}

class MovieTest : public testing::Test {
protected:
    bool Open(const std::string& path) {
        movie = host::Movie::Open(path, [&](const host::Canvas& frame) {
            frames.push_back(FrameNumberOf(frame.Pixel({5, 5})));
        });
        if (movie) movie->SetRunning(true);
        return movie != nullptr;
    }
    void Start(const pack::MovieRecipe& recipe) {
        // The old movie is let go before its file is written over.
        movie.reset();
        WriteMovie("film", recipe);
        ASSERT_TRUE(Open("film"));
    }
    Frames Watch(uint32_t milliseconds) {
        clock.Advance(milliseconds);
        return std::exchange(frames, {});
    }
    Samples Listen(int milliseconds) {
        // The buffer starts out filled, so silence found in it later was put there by the mixer.
        Samples heard = Counting(milliseconds);
        for (size_t at = 0; at < heard.size(); at += kSamplesPer10Ms) {
            clock.Settle();
            audio.Mixer()->Pull(std::span(heard).subspan(at, kSamplesPer10Ms));
            clock.Advance(10);
        }
        return heard;
    }

    ManualClock clock;
    TempFolder folder;
    ManualAudio audio;
    Frames frames;
    // Declared after the frames, the movie is destroyed before them, so its callback cannot reach
    // a list that is gone.
    std::unique_ptr<host::Movie> movie;
};

class EveryFormatTest : public MovieTest, public testing::WithParamInterface<MovieFormat> {};

TEST_P(EveryFormatTest, FramesComeInOrderAndOnTimeUntilTheDuration) {
    pack::MovieRecipe recipe = NumberedMovie(50, GetParam());
    recipe.sound = ConcertA(1900);
    EXPECT_EQ(pack::EncodeMovie(recipe), pack::EncodeMovie(recipe));
    Start(recipe);
    EXPECT_EQ(movie->Size(), (SIZE{32, 16}));
    EXPECT_DOUBLE_EQ(movie->Duration(), 2);

    EXPECT_EQ(Watch(39), Frames{0});
    EXPECT_EQ(Watch(1), Frames{1});
    // Frame 49 is due at 1960 ms and the clock now stands at 1999, so every frame is out while the
    // movie still has a millisecond to go.
    EXPECT_EQ(Watch(1959), Numbers(2, 48));
    EXPECT_LT(movie->Position(), movie->Duration());
    EXPECT_THAT(Watch(1), IsEmpty());
    EXPECT_EQ(movie->Position(), movie->Duration());

    movie->SetPosition(0);
    // 440 periods a second make 660 in 1.5 seconds. The frames shown meanwhile stay in the list,
    // so the Watch below returns all 50.
    EXPECT_NEAR(CountPeriods(Listen(1500)), 660, 1);
    EXPECT_EQ(Watch(9000), Numbers(0, 50));
    EXPECT_EQ(movie->Position(), movie->Duration());
}

TEST_P(EveryFormatTest, ASeekGoesOnWithTheFrameThatCoversItsTarget) {
    // Noise in the right half spreads the frames over many of the container's packets.
    pack::MovieRecipe recipe = NumberedMovie(150, GetParam());
    recipe.paint = [number = recipe.paint, random = std::mt19937(1)](int frame,
                                                                     host::Canvas& picture) mutable {
        // The number goes in first and the noise covers only columns 16 to 31, so the pixel read
        // at 5, 5 keeps it.
        number(frame, picture);
        for (int i = 0; i < 16 * 16; ++i) picture.SetPixel({16 + i % 16, i / 16}, random() % 256 * 0x010101);
    };
    Start(recipe);
    for (const int frame : {110, 17, 64, 140, 27}) {
        // The target lies 10 ms into the frame, and 70 ms more lead to the start of the second
        // frame after it: for 17 that is from 690 to 760 ms, showing 17, 18 and 19.
        movie->SetPosition(frame * 0.04 + 0.01);
        EXPECT_EQ(Watch(70), Numbers(frame, 3)) << frame;
    }
    movie->SetPosition(99);
    EXPECT_THAT(Watch(100), IsEmpty());
    movie->SetPosition(-1);
    EXPECT_EQ(Watch(0), Frames{0});
}

TEST_P(EveryFormatTest, DamagedFilesAreRefusedOrPlayToAnEnd) {
    pack::MovieRecipe recipe = NumberedMovie(3, GetParam());
    recipe.sound = ConcertA(30);
    TroubleCapture trouble;
    const auto play = [&](std::span<const uint8_t> bytes) {
        folder.Write("film", bytes);
        const bool opened = Open("film");
        // A refused file gives one message and an opened one none. A movie that did not come to
        // its end would keep the loop below running.
        EXPECT_THAT(trouble.Take(), SizeIs(opened ? 0 : 1));
        while (opened && movie->WaitForFrame()) {
        }
        movie.reset();
    };
    ForEachMutation(pack::EncodeMovie(recipe), play, 60);
}

INSTANTIATE_TEST_SUITE_P(, EveryFormatTest,
                         testing::Values(MovieFormat::Avi, MovieFormat::LosslessAvi, MovieFormat::Wmv,
                                         MovieFormat::Mpeg, MovieFormat::H264,
                                         MovieFormat::H264WithoutBFrames));

// A movie ends as the time of its last frame is up: a loop neither cuts that frame short nor holds it. Where
// frames are stored out of the order in which they are shown, the decoder holds some back, but none behind
// the last frame of a movie that has no more frames than it would hold.
TEST_F(MovieTest, AMovieLastsAsLongAsItsFramesWhateverTheirOrder) {
    const std::pair<MovieFormat, int> cases[] = {
        {MovieFormat::H264, 1},
        {MovieFormat::H264, 2},
        {MovieFormat::H264, 3},
        {MovieFormat::H264, 40},
        {MovieFormat::H264InAvi, 1},
        {MovieFormat::H264InAvi, 2},
        {MovieFormat::H264InAvi, 3},
        {MovieFormat::H264InAvi, 40},
        {MovieFormat::Mpeg, 1},
        {MovieFormat::Mpeg, 2},
        {MovieFormat::Mpeg, 3},
        {MovieFormat::Mpeg, 40},
        {MovieFormat::H264WithoutBFrames, 1},
        {MovieFormat::H264WithoutBFrames, 2},
        {MovieFormat::H264WithoutBFrames, 3},
        {MovieFormat::H264WithoutBFrames, 40},
        {MovieFormat::Avi, 1},
        {MovieFormat::Avi, 2},
        {MovieFormat::Avi, 3},
        {MovieFormat::Avi, 40},
        {MovieFormat::Wmv, 3},
        {MovieFormat::Wmv, 40},
    };
    for (const auto& [format, frameCount] : cases) {
        SCOPED_TRACE(testing::Message() << "format " << static_cast<int>(format) << ", " << frameCount);
        Start(NumberedMovie(frameCount, format));
        const auto end = static_cast<uint32_t>(std::lround(movie->Duration() * 1000));
        Frames shown = Watch(0);
        uint32_t lastShownAt = 0;
        // Steps of 1 ms give the exact time of the last frame, and the extra second lets a late
        // one show itself.
        for (uint32_t at = 1; at <= end + 1000; ++at) {
            const Frames more = Watch(1);
            if (!more.empty()) lastShownAt = at;
            shown.insert(shown.end(), more.begin(), more.end());
        }
        EXPECT_EQ(shown, Numbers(0, frameCount));
        // With 40 frames the last comes at 1560 ms and the end at 1600. With one frame lastShownAt
        // stays 0 and the end is 40.
        EXPECT_EQ(lastShownAt + 40, end);
        // Frames with no time of their own are shown as the decoder lets them out, which can be after their
        // turn.
        if (format != MovieFormat::H264InAvi) {
            EXPECT_DOUBLE_EQ(movie->Duration(), frameCount / 25.0);
        }
    }
}

TEST_F(MovieTest, TheSoundIsWholeAndKeepsStepThroughPauseSeekAndLoss) {
    pack::MovieRecipe recipe = NumberedMovie(100);
    recipe.sound = Counting(3500);
    Start(recipe);
    EXPECT_TRUE(Listen(1500) == Part(recipe.sound, 0, 1500));

    movie->SetRunning(false);
    frames.clear();
    clock.Settle();
    audio.Pull(host::Mixer::kReleaseFrames);
    EXPECT_THAT(Listen(100), testing::Each(0));
    EXPECT_THAT(frames, IsEmpty());
    EXPECT_DOUBLE_EQ(movie->Position(), 1.5);
    movie->SetRunning(true);
    EXPECT_TRUE(Listen(100) == Part(recipe.sound, 1500, 1600));

    // 2.61 s falls within frame 65, so the sound has to start inside a frame, not at its edge.
    movie->SetPosition(2.61);
    EXPECT_TRUE(Listen(100) == Part(recipe.sound, 2610, 2710));

    audio.Mixer()->LoseBuffers();
    // For 90 ms after the loss the sound is not judged. Then it must be where the clock is, at
    // 2800 ms, and not behind by what was lost.
    Listen(90);
    EXPECT_TRUE(Listen(700) == Part(recipe.sound, 2800, 3500));
    EXPECT_THAT(Listen(1200), testing::Each(0));
}

TEST_F(MovieTest, TheRateSpeedsUpPictureAndSound) {
    pack::MovieRecipe recipe = NumberedMovie(50);
    recipe.sound = ConcertA(2000);
    Start(recipe);
    // NaN is listed because every ordering comparison with it is false, so a test for zero or less
    // does not catch it.
    for (const double refused : {0.0, -1.0, std::nan("")}) EXPECT_FALSE(movie->SetRate(refused));
    ASSERT_TRUE(movie->SetRate(2));
    EXPECT_NEAR(CountPeriods(Listen(500)), 440, 1);
    // Half a second at double rate reaches 1 s, where frame 25 is due, so 26 frames come out.
    EXPECT_EQ(frames, Numbers(0, 26));
    EXPECT_DOUBLE_EQ(movie->Position(), 1);
}

TEST_F(MovieTest, PlaysWithoutAnAudioDevice) {
    host::ReplaceAudioDevice(nullptr);
    pack::MovieRecipe recipe = NumberedMovie(5);
    recipe.sound = ConcertA(200);
    Start(recipe);
    EXPECT_EQ(Watch(200), Numbers(0, 5));
}

TEST_F(MovieTest, ReadsNothingButTheFileItWasGiven) {
    // A real movie lies where the prefixed names and the lists below point, so following one of
    // them would find something to open.
    WriteMovie("film.avi", NumberedMovie(5));
    const std::string film = folder.Path("film.avi").string();
    folder.Write("list", "ffconcat version 1.0\nfile film.avi\n");
    folder.Write("list.m3u8",
                 "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nfile:" + film + "\n#EXT-X-ENDLIST\n");

    TroubleCapture trouble;
    for (const char* name : {"missing.avi", "file:film.avi", "concat:film.avi"}) {
        EXPECT_FALSE(Open(name)) << name;
    }
    // Prefixed names fail like a missing file, without a message. The two lists do exist, so each
    // gives one.
    EXPECT_THAT(trouble.Take(), IsEmpty());
    for (const char* name : {"list", "list.m3u8"}) EXPECT_FALSE(Open(name)) << name;
    EXPECT_THAT(trouble.Take(), SizeIs(2));
}

// On the real clock, for the thread sanitizer.
TEST(MovieRaceTest, NoFrameFromBeforeASeekArrivesAfterIt) {
    const TempFolder folder;
    const ManualAudio audio;
    pack::MovieRecipe recipe = NumberedMovie(32);
    recipe.sound = ConcertA(1280);
    WriteMovie("film", recipe);

    // The callback keeps only the first frame since the last reset.
    std::atomic<int> first = kNoFrame;
    const auto movie = host::Movie::Open("film", [&](const host::Canvas& frame) {
        if (first == kNoFrame) first = FrameNumberOf(frame.Pixel({0, 0}));
    });
    for (int round = 0; round < 32; ++round) {
        // 13 and 32 share no factor, so the 32 rounds visit every frame once: 0, 13, 26, 7 and so
        // on.
        const int frame = round * 13 % 32;
        movie->SetPosition(frame * 0.04);
        // Reset after the seek, so that a late frame from before it would be kept as the first and
        // fail the comparison.
        first = kNoFrame;
        movie->SetRunning(true);
        ASSERT_TRUE(movie->WaitForFrame());
        movie->SetRunning(false);
        EXPECT_EQ(first, frame);
    }
}

}  // namespace
}  // namespace miravune::test
