/*
 * Builds wave and Ogg Vorbis files in memory, whole, odd or damaged, and checks what the decoder
 * and the sound player make of them. The helpers put the bytes together, and the fixture writes
 * them to its folder under a name that also decides which decoder is tried. Decoder tests compare
 * the bytes, times and end flag that come out; player tests compare the reported trouble. One
 * decoder serves a whole test, so an open also replaces the file before it.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "pack/archive_writer.h"
#include "platform/file/byte_reader.h"
#include "platform/file/byte_writer.h"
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

struct Chunk {
    std::string_view tag;
    Bytes body;
};

// The total is known only once the chunks are written, so they go to a buffer of their own first.
// It leaves out the RIFF tag and itself: a 16-byte format and an empty data chunk give 4 + 24 + 8
// = 36.
Bytes Riff(std::initializer_list<Chunk> chunks) {
    CByteWriter body;
    body.Text("WAVE");
    for (const Chunk& chunk : chunks) {
        body.Text(chunk.tag);
        body.Write<uint32_t>(static_cast<uint32_t>(chunk.body.size()));
        body.Bytes(chunk.body);
        if (chunk.body.size() % 2 != 0) body.Zeros(1);
    }
    CByteWriter file;
    file.Text("RIFF");
    file.Write<uint32_t>(static_cast<uint32_t>(body.Size()));
    file.Bytes(body.View());
    return file.Take();
}

// The body of a "fmt " chunk whose fields agree, unless a block size is given; `extension` follows them.
Bytes Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, const Bytes& extension = {},
          uint16_t blockSize = 0) {
    // Stereo at 24 bits gives 2 * 24 / 8 = 6 bytes. One channel of 4 bits would give 0, so such a
    // format has to pass its block size.
    const auto block = static_cast<uint16_t>(blockSize != 0 ? blockSize : channels * bits / 8);
    CByteWriter fields;
    fields.Write<uint16_t>(tag);
    fields.Write<uint16_t>(channels);
    fields.Write<uint32_t>(rate);
    fields.Write<uint32_t>(rate * block);
    fields.Write<uint16_t>(block);
    fields.Write<uint16_t>(bits);
    fields.Bytes(extension);
    return fields.Take();
}

// What follows the plain fields of an extensible format of PCM samples.
Bytes PcmExtension(uint16_t bits, uint32_t speakers) {
    constexpr uint8_t kPcmSubformat[] = {1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
    CByteWriter extension;
    // Counts what follows it: 2 + 4 + 16 bytes. With the count itself the extension has 24 bytes,
    // which puts the data chunk at byte 60, still a multiple of 4 after byte 36.
    extension.Write<uint16_t>(22);
    extension.Write<uint16_t>(bits);
    extension.Write<uint32_t>(speakers);
    extension.Bytes(kPcmSubformat);
    return extension.Take();
}

// The list that the usual converters put before the data, naming themselves.
Bytes InfoList() {
    CByteWriter list;
    list.Text("INFOISFT");
    // Thirteen characters and the closing zero. The body comes to 26 bytes and its header to 8, so
    // the list moves the data chunk from byte 36 to byte 70.
    list.Write<uint32_t>(14);
    list.Text(std::string_view("Lavf59.27.100", 14));
    return list.Take();
}

// Mends the checksums, so that damage gets past the pages and into the codec.
void SealOggPages(Bytes& file) {
    constexpr size_t kChecksumAt = 22, kHeaderSize = 27;
    // Each round handles one page: the byte at 26 tells how many length bytes follow the header,
    // and those add up to the page's content. A page that runs past the end is left alone and
    // stops the walk.
    for (CByteReader reader(file); reader.Remaining() > 0;) {
        const size_t start = reader.Position();
        reader.Skip(kHeaderSize - 1);
        for (const uint8_t length : reader.Bytes(reader.Read<uint8_t>())) reader.Skip(length);
        if (!reader.Ok()) return;
        uint32_t sum = 0;
        // The sum is taken with its own field at zero, so the old value has to go first.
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

    // A refusal ends the check, but a file that opens must also play. The parity of the size picks
    // the first argument of Play, so damage that changes the length can try both values.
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

// The case of the extension does not matter, and a name without a dot has none, so "ogg" alone is
// read as a wave.
TEST_F(Decoder, IsChosenByTheLastExtension) {
    const Bytes ogg = Ogg(100);
    EXPECT_TRUE(Open("Voice.OGG", ogg));
    EXPECT_EQ(m_Decoder.GetType(), DecoderType::OggVorbis);
    EXPECT_TRUE(Open("ogg", Wave("ab")));
    EXPECT_EQ(m_Decoder.GetType(), DecoderType::Wave);

    // A file that is not there is refused without a message, hence only two are expected below.
    // The other two exist, but their content does not match the decoder that their names pick.
    EXPECT_FALSE(m_Decoder.Open("missing.ogg"));
    EXPECT_FALSE(Open("voice.ogg.bak", ogg));
    EXPECT_FALSE(Open("wave.ogg", Wave("ab")));
    EXPECT_THAT(m_Trouble.Take(), ElementsAre(HasSubstr("voice.ogg.bak"), HasSubstr("wave.ogg")));
    EXPECT_EQ(m_Decoder.GetFormat(), nullptr);
    EXPECT_EQ(Read(4, true), "");
}

TEST_F(Decoder, WaveReadsWrapOrEndWithinTheDataChunk) {
    Bytes file = Wave("AaBbCc");
    // The data chunk began at byte 36. The filler is a multiple of 4 bytes long, so the chunk is
    // still found, and the bytes added behind it must not be read as sound.
    file.insert(file.begin() + 36, 5000, 'x');
    file.insert(file.end(), 8, 'y');
    ASSERT_TRUE(Open("a.wav", file));
    EXPECT_EQ(*m_Decoder.GetFormat(), kSlowFormat);
    EXPECT_EQ(m_Decoder.GetLength(), 3);

    // Six bytes go twice into 14 and leave 2, which is one millisecond in. The next read takes
    // exactly the 4 bytes left and does not count as the end; the one that asks for 10 and gets 2
    // does, and it rewinds.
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
    // Only 5 of the 6 promised bytes are there, so the sound is cut to its 4 bytes of whole
    // samples and loops over those.
    Bytes cut = Wave("AaBbCc");
    cut.pop_back();
    ASSERT_TRUE(Open("cut.wav", cut));
    EXPECT_EQ(Read(6, true), "AaBbAa");

    // A looping read of an empty sound has to return, not go round for ever.
    ASSERT_TRUE(Open("empty.wav", Wave("")));
    EXPECT_EQ(Read(6, true), "");
    EXPECT_TRUE(m_bEnded);

    EXPECT_FALSE(Open("no_block.wav", Wave("Aa", MakePcmFormat(0, 1000, 16))));
    cut[36] = 'D';
    EXPECT_FALSE(Open("no_data.wav", cut));
}

// Each file must fail to open with exactly one message. Where several fields are wrong, their
// reasons are joined in it, as the 24-bit extensible case shows.
TEST_F(Decoder, ARefusedWaveSaysWhyOnce) {
    constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
    const Bytes data(4800, 0x11);
    const Bytes monoFormat = Fmt(kPcm, 1, 44100, 16);
    const std::string notPcm = " is not plain PCM (0x0001)";
    Bytes cut = Riff({{"fmt ", monoFormat}, {"data", {}}});
    cut.resize(cut.size() - 2);
    const std::string notFound =
        "has no data chunk where one is looked for: at byte 36 or a multiple of 4 bytes after it";
    const struct {
        const char* name;
        Bytes file;
        std::string reason;
    } cases[] = {
        {"empty.wav", Riff({{"fmt ", monoFormat}, {"data", {}}}), "holds no sound"},
        {"short.wav", Riff({{"fmt ", monoFormat}, {"data", Bytes(20, 0x11)}}), "is too short to play"},
        {"extensible.wav",
         Riff({{"fmt ", Fmt(kExtensible, 2, 44100, 16, PcmExtension(16, 3))}, {"data", data}}),
         "its format tag 0xFFFE (extensible)" + notPcm},
        {"extensible24.wav",
         Riff({{"fmt ", Fmt(kExtensible, 6, 96000, 24, PcmExtension(24, 0x3F))}, {"data", data}}),
         "its format tag 0xFFFE (extensible)" + notPcm +
             "; it has 6 channels, not 1 or 2; its samples have 24 bits, not 8 or 16"},
        {"24.wav", Riff({{"fmt ", Fmt(kPcm, 2, 48000, 24)}, {"data", data}}),
         "its samples have 24 bits, not 8 or 16"},
        {"float.wav", Riff({{"fmt ", Fmt(kFloat, 2, 48000, 32)}, {"data", data}}),
         "its format tag 0x0003 (floating point)" + notPcm},
        {"adpcm.wav", Riff({{"fmt ", Fmt(2, 1, 22050, 4, {}, 256)}, {"data", data}}),
         "its format tag 0x0002" + notPcm},
        {"fast.wav", Riff({{"fmt ", Fmt(kPcm, 1, 400000, 16)}, {"data", data}}),
         "its rate of 400000 Hz is not from 100 to 200000"},
        {"block.wav", Riff({{"fmt ", Fmt(kPcm, 2, 44100, 16, {}, 2)}, {"data", data}}),
         "its block size or bytes per second do not fit its channels, bits and rate"},
        // Both put the data chunk two bytes off the places where it is looked for.
        {"listed.wav", Riff({{"fmt ", monoFormat}, {"LIST", InfoList()}, {"data", data}}), notFound},
        {"fmt18.wav", Riff({{"fmt ", Fmt(kPcm, 1, 44100, 16, {0, 0})}, {"data", data}}), notFound},
        {"cut.wav", cut, "damaged: its data chunk is cut short"},
        {"noise.wav", Bytes(100, 'R'), "damaged, or not a WAVE sound"},
        {"empty.ogg", Ogg(0), "holds no sound"},
    };
    for (const auto& [name, file, reason] : cases) {
        m_Folder.Write(name, file);
        CWaveSound sound;
        EXPECT_FALSE(sound.Open(name)) << name;
        EXPECT_THAT(m_Trouble.Take(), ElementsAre("miravune: " + std::string(name) + ": " + reason));
    }
}

TEST_F(Decoder, OggInAnArchiveSeeksToWholeSecondsAndLoops) {
    m_Folder.Write("bgm.pak", pack::MakeFolderPak({{"a.ogg", Ogg(28000)}}));
    ASSERT_TRUE(m_Decoder.Open("bgm\\a.ogg"));
    EXPECT_EQ(*m_Decoder.GetFormat(), MakePcmFormat(2, 8000, 16));
    EXPECT_EQ(m_Decoder.GetLength(), 3500);
    const std::string whole = Read(200000, false);
    EXPECT_EQ(whole.size(), 28000u * 4);
    EXPECT_TRUE(m_bEnded);

    // A seek drops to the whole second below its target. Hence 3999 is accepted although the sound
    // lasts 3500: it means second 3, while 4000 means second 4, which does not exist.
    EXPECT_TRUE(m_Decoder.Seek(3999));
    EXPECT_EQ(m_Decoder.GetPosition(), 3000);
    // From second 3 on there are 4000 frames, or 16000 bytes, left; the other 4000 bytes come from
    // the start.
    EXPECT_TRUE(Read(20000, true) == whole.substr(24000 * 4) + whole.substr(0, 4000));
    EXPECT_FALSE(m_bEnded);
    EXPECT_FALSE(m_Decoder.Seek(4000));
}

TEST_F(Decoder, OggNeverSpins) {
    ASSERT_TRUE(Open("a.ogg", Ogg(100)));
    // Only whole frames of 4 bytes are given out, so 3 of the 43 bytes stay unfilled.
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
