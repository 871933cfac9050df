#include <gmock/gmock.h>

#include <cstring>

#include "pack/archive_writer.h"
#include "platform/file/byte_reader.h"
#include "sound/decoder/wave_decoder.h"
#include "sound/player/wave_sound.h"
#include "support/host/mutation.h"
#include "support/host/trouble_capture.h"
#include "support/sound/sound_test.h"

namespace miravune {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Bytes = std::vector<uint8_t>;

// Two bytes a millisecond.
constexpr WAVEFORMATEX kSlowFormat = MakePcmFormat(1, 1000, 16);

Bytes Wave(std::string_view data, const WAVEFORMATEX& format = kSlowFormat) {
    return pack::EncodeWave(format, AsBytes(data));
}

Bytes Ogg(size_t frames, int channels = 2) {
    return pack::EncodeOggVorbis(test::Tone(440, 8000, frames, channels), channels, 8000);
}

// Mends the checksums, so that damage gets past the pages and into the codec.
void SealOggPages(Bytes& file) {
    constexpr size_t kChecksumAt = 22, kHeaderSize = 27;
    for (CByteReader reader(file); reader.Remaining() > 0;) {
        const size_t start = reader.Position();
        reader.Skip(kHeaderSize - 1);
        for (const uint8_t length : reader.Bytes(reader.Read<uint8_t>())) reader.Skip(length);
        if (!reader.Ok()) return;
        uint32_t sum = 0;
        std::memcpy(&file[start + kChecksumAt], &sum, sizeof sum);
        for (size_t i = start; i < reader.Position(); ++i) {
            sum ^= uint32_t{file[i]} << 24;
            for (int bit = 0; bit < 8; ++bit) sum = sum << 1 ^ (sum >> 31 ? 0x04C11DB7 : 0);
        }
        std::memcpy(&file[start + kChecksumAt], &sum, sizeof sum);
    }
}

class Decoder : public test::SoundTest {
protected:
    bool Open(std::string_view name, const Bytes& bytes) {
        m_Folder.Write(name, bytes);
        return m_Decoder.Open(name);
    }

    std::string Read(size_t count, bool loop) {
        Bytes bytes(count);
        bytes.resize(m_Decoder.Read(bytes, loop, &m_bEnded));
        return std::string(AsText(bytes));
    }

    void PlayDamaged(std::string_view name, std::span<const uint8_t> bytes) {
        m_Folder.Write(name, bytes);
        CWaveSound sound;
        if (!sound.Open(name)) return;
        EXPECT_TRUE(sound.Play(bytes.size() % 2 == 0, 1500));
        m_Audio.Record(2);
        EXPECT_GE(sound.GetPosition(), 0);
    }

    test::TroubleCapture m_Trouble;
    CWaveDecoder m_Decoder;
    bool m_bEnded = false;
};

TEST_F(Decoder, IsChosenByTheLastExtension) {
    const Bytes ogg = Ogg(100);
    EXPECT_TRUE(Open("Voice.OGG", ogg));
    EXPECT_EQ(m_Decoder.GetType(), DecoderType::OggVorbis);
    EXPECT_TRUE(Open("ogg", Wave("ab")));
    EXPECT_EQ(m_Decoder.GetType(), DecoderType::Wave);

    EXPECT_FALSE(m_Decoder.Open("missing.ogg"));
    EXPECT_FALSE(Open("voice.ogg.bak", ogg));
    EXPECT_FALSE(Open("wave.ogg", Wave("ab")));
    EXPECT_THAT(m_Trouble.Take(), ElementsAre(HasSubstr("voice.ogg.bak"), HasSubstr("wave.ogg")));
    EXPECT_EQ(m_Decoder.GetFormat(), nullptr);
    EXPECT_EQ(Read(4, true), "");
}

TEST_F(Decoder, WaveReadsWrapOrEndWithinTheDataChunk) {
    Bytes file = Wave("AaBbCc");
    file.insert(file.begin() + 36, 5000, 'x');
    file.insert(file.end(), 8, 'y');
    ASSERT_TRUE(Open("a.wav", file));
    EXPECT_EQ(*m_Decoder.GetFormat(), kSlowFormat);
    EXPECT_EQ(m_Decoder.GetLength(), 3);

    EXPECT_EQ(Read(14, true), "AaBbCcAaBbCcAa");
    EXPECT_EQ(m_Decoder.GetPosition(), 1);
    EXPECT_EQ(Read(4, false), "BbCc");
    EXPECT_FALSE(m_bEnded);
    EXPECT_TRUE(m_Decoder.Seek(2));
    EXPECT_EQ(Read(10, false), "Cc");
    EXPECT_TRUE(m_bEnded);
    EXPECT_EQ(m_Decoder.GetPosition(), 0);

    m_Decoder.Seek(1000);
    EXPECT_EQ(Read(2, false), "");
    m_Decoder.Seek(-5);
    EXPECT_EQ(Read(2, false), "Aa");
}

TEST_F(Decoder, WaveHeadersThatLieAreCutOrRefused) {
    Bytes cut = Wave("AaBbCc");
    cut.pop_back();
    ASSERT_TRUE(Open("cut.wav", cut));
    EXPECT_EQ(Read(6, true), "AaBbAa");

    ASSERT_TRUE(Open("empty.wav", Wave("")));
    EXPECT_EQ(Read(6, true), "");
    EXPECT_TRUE(m_bEnded);

    EXPECT_FALSE(Open("no_block.wav", Wave("Aa", MakePcmFormat(0, 1000, 16))));
    cut[36] = 'D';
    EXPECT_FALSE(Open("no_data.wav", cut));
}

TEST_F(Decoder, OggInAnArchiveSeeksToWholeSecondsAndLoops) {
    m_Folder.Write("bgm.pak", pack::MakeFolderPak({{"a.ogg", Ogg(28000)}}));
    ASSERT_TRUE(m_Decoder.Open("bgm\\a.ogg"));
    EXPECT_EQ(*m_Decoder.GetFormat(), MakePcmFormat(2, 8000, 16));
    EXPECT_EQ(m_Decoder.GetLength(), 3500);
    const std::string whole = Read(200000, false);
    EXPECT_EQ(whole.size(), 28000u * 4);
    EXPECT_TRUE(m_bEnded);

    EXPECT_TRUE(m_Decoder.Seek(3999));
    EXPECT_EQ(m_Decoder.GetPosition(), 3000);
    EXPECT_TRUE(Read(20000, true) == whole.substr(24000 * 4) + whole.substr(0, 4000));
    EXPECT_FALSE(m_bEnded);
    EXPECT_FALSE(m_Decoder.Seek(4000));
}

TEST_F(Decoder, OggNeverSpins) {
    ASSERT_TRUE(Open("a.ogg", Ogg(100)));
    EXPECT_EQ(Read(43, true).size(), 40u);
    EXPECT_FALSE(m_bEnded);

    ASSERT_TRUE(Open("empty.ogg", Ogg(0)));
    EXPECT_EQ(Read(40, true), "");
    EXPECT_TRUE(m_bEnded);
}

TEST_F(Decoder, DamagedWaveFilesAreRefusedOrPlayed) {
    for (const size_t frames : {100, 2100}) {
        test::ForEachMutation(
            pack::EncodeWave(test::Tone(100, 1000, frames), 1, 1000),
            [&](std::span<const uint8_t> bytes) { PlayDamaged("a.wav", bytes); }, 150);
    }
}

TEST_F(Decoder, DamagedOggFilesAreRefusedOrPlayed) {
    for (const size_t frames : {800, 17000}) {
        const auto play = [&](std::span<const uint8_t> bytes) {
            Bytes file(bytes.begin(), bytes.end());
            SealOggPages(file);
            PlayDamaged("a.ogg", file);
        };
        test::ForEachMutation(Ogg(frames, 1), play, 150);
    }
}

}  // namespace
}  // namespace miravune
