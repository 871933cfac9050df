/*
 * Checks both archive formats, PAK with its scrambled compressed blocks and DAT with LZSS, against
 * fixed bytes, and then loads files from archives written to a temporary folder. LoadText gives a
 * file's content, or the result of a failed load in parentheses: 0 where no usable archive was
 * found, -1 where the archive was found but not the entry. Damaged input has to end in such a
 * result and in a reported line that names the archive. The mutation tests repeat this for many
 * changed copies.
 */
#include <random>

#include "host/code_page.h"
#include "pack/archive_writer.h"
#include "platform/archive/dat_archive.h"
#include "platform/archive/lzss_codec.h"
#include "platform/archive/pak_archive.h"
#include "platform/file/file.h"
#include "platform/util/path_util.h"
#include "support/host/mutation.h"
#include "support/platform/file_test.h"
#include "support/platform/test_app.h"

namespace miravune {
namespace {

using test::Bytes;
using test::FromHex;
using test::LoadText;
using testing::AnyOf;
using testing::ElementsAreArray;
using Archives = test::FileTest;

// The 13 bytes into which the text "a" is packed; the PAK constants below end with them.
const std::string kBlockOfA = "75e81c78a1c68910575b7fa4c9";
const std::string kText = "to be or not to be, or not, or not to be at all";

Bytes Pack(std::string_view text) {
    CZipBuffer zip;
    zip.SetCompressSource(AsBytes(text));
    zip.Compress(9);
    return {zip.GetCompressedData().begin(), zip.GetCompressedData().end()};
}

std::optional<std::string> Unpack(Bytes block) {
    CZipBuffer zip;
    zip.SetUncompressSource(block);
    return zip.Uncompress() ? std::optional(std::string(AsText(zip.GetUncompressedData()))) : std::nullopt;
}

// Scrambling twice gives the first bytes again. So the first call uncovers the block, the size is
// written over its last four bytes, and the second call hides it again.
Bytes WithTrailer(Bytes block, uint32_t size) {
    ScrambleBlock(block);
    std::memcpy(&block[block.size() - sizeof size], &size, sizeof size);
    ScrambleBlock(block);
    return block;
}

TEST(CompressedBlock, HasItsKnownBytes) {
    EXPECT_EQ(Pack("a"), FromHex(kBlockOfA));
    EXPECT_EQ(Unpack(FromHex(kBlockOfA)), "a");
    EXPECT_EQ(Pack(""), Bytes());

    Bytes zeros(33);
    ScrambleBlock(zeros);
    // Over zeros the result is the key itself: (33 + 37 * 31) % 256 = 1180 % 256 = 156. The key
    // depends on the block's length and the position, and the last byte is left as it is.
    EXPECT_EQ(zeros[31], (33 + 37 * 31) % 256);
    EXPECT_EQ(zeros[32], 0);
}

// The trailer states the size of the unpacked text, which for kText is 47. It serves as an upper
// limit, so 0xFFFFFFFF passes and must not be allocated blindly, while 46 is refused.
TEST(CompressedBlock, ATrailerMayBeTooLargeButNotTooSmall) {
    EXPECT_EQ(Unpack(WithTrailer(Pack(kText), 0xFFFFFFFF)), kText);
    EXPECT_EQ(Unpack(WithTrailer(Pack(kText), kText.size() - 1)), std::nullopt);
    EXPECT_EQ(Unpack(WithTrailer(Pack("a"), 0)), std::nullopt);
    for (size_t size = 0; size <= 5; ++size) EXPECT_EQ(Unpack(Bytes(size)), std::nullopt);

    const std::string mostCompressible(8 << 20, '\0');
    // Such a high ratio is still valid and must not be taken for damage. The comparison stands
    // inside EXPECT_TRUE so that a failure does not print 8 MiB.
    EXPECT_TRUE(Unpack(Pack(mostCompressible)) == mostCompressible);
}

TEST(CompressedBlock, ItsSizeOutlastsItsMemoryButNoViewDoes) {
    CZipBuffer zip;
    zip.SetCompressSource(AsBytes("a"));
    ASSERT_TRUE(zip.Compress(9));
    zip.FreeCompressedBuffer();
    EXPECT_EQ(zip.GetCompressedSize(), 13u);
    // Only the number is left after the memory is freed; the view must be empty and not point at
    // it.
    EXPECT_TRUE(zip.GetCompressedData().empty());
    EXPECT_EQ(zip.AllocateCompressedBuffer(4).size(), 5u) << "one byte to spare";
    EXPECT_EQ(zip.GetCompressedData().size(), 5u);
    EXPECT_EQ(zip.AllocateUncompressedBuffer(0).size(), 1u);
    EXPECT_EQ(zip.GetUncompressedSize(), 0u);
}

// The offsets 36 and 27 and the size 13 are XOR-ed with 0xC1EBF7BA, the CRC of "a.txt".
const Bytes kFolderPak =
    FromHex("52494d4f5041434b 3441 16000000 06000000 612e74787400 9ef7ebc1 b7f7ebc1 00000000" + kBlockOfA);
const Bytes kSinglePak = FromHex("52494d4f5041434b 3453 05000000 612e747874 a1f7ebc1 b7f7ebc1" + kBlockOfA);

TEST_F(Archives, PaksHaveTheirKnownBytes) {
    EXPECT_EQ(pack::MakeFolderPak({{"a.txt", "a"}}), kFolderPak);
    EXPECT_EQ(pack::MakeSinglePak({"a.txt", "a"}), kSinglePak);
    folder.Write("scr.pak", kFolderPak);
    // The extension is written as the decimal codes of its characters: t is 116 and x is 120, so
    // "a.txt" becomes "a116120116.pak".
    folder.Write("a116120116.pak", kSinglePak);
    EXPECT_EQ(LoadText<CZipArchiveFile>("scr\\a.txt"), "a");
    EXPECT_EQ(LoadText<CZipSingleFile>("a.txt"), "a");

    EXPECT_EQ(SinglePakPath("C:\\a.txt"), "C:\\a116120116.pak");
    // A dot in a folder's name does not begin an extension.
    EXPECT_EQ(SinglePakPath("C:\\x.y\\a"), "C:\\x.y\\a.pak");
    // The codes are those of signed characters: 0x95 gives -107 and 0x5C gives 92, together
    // "-10792". As the second byte of a character, 0x5C is not a separator here either.
    EXPECT_EQ(SinglePakPath("a.b.\x95\x5C"), "a.b-10792.pak");
}

TEST_F(Archives, EntryNamesMatchInAnyCaseAndWithOneKindOfSeparator) {
    // Of two entries with the same name the first one counts. An entry whose own name mixes both
    // separators is not found.
    folder.Write("scr.pak", pack::MakeFolderPak({{"Sub/B.BMP", "1"},
                                                 {"sub\\c.bmp", "2"},
                                                 {"SUB\\C.BMP", "second of a name"},
                                                 {"x/y\\z", "mixed"},
                                                 {host::ToCodePage("表/ア"), "3"},
                                                 {"empty", ""}}));
    // In Shift-JIS the second byte of 表 equals a backslash, and ア (83 41) and ヂ (83 61) differ
    // just as A and a do. Separators and case may therefore only be treated in whole characters,
    // or ヂ would find the entry of ア.
    const std::pair<const char*, const char*> cases[] = {
        {"scr\\sub\\b.bmp", "1"}, {"SCR/sub//C.BMP", "2"}, {"scr\\x\\y\\z", "(-1)"}, {"scr\\表\\ア", "3"},
        {"scr\\表\\ヂ", "(-1)"},  {"scr\\empty", ""},      {"bg\\empty", "(0)"},
    };
    for (const auto& [path, text] : cases)
        EXPECT_EQ(LoadText<CZipArchiveFile>(host::ToCodePage(path)), text) << path;

    std::string archive, entry;
    ASSERT_TRUE(FindPakArchive("scr\\sub\\b.bmp", archive, entry));
    EXPECT_EQ(archive, GetFullPath("scr.pak"));
    EXPECT_EQ(entry, "sub\\b.bmp");
    EXPECT_FALSE(ExistsSinglePak("scr")) << "the archive of a folder is not that of a file of its name";
}

TEST_F(Archives, AnImageIsNotReadFromBeforeItsStart) {
    folder.Write("scr.pak", kFolderPak);
    CZipArchiveFile file;
    ASSERT_EQ(file.Load("scr\\a.txt"), 1);
    char byte = 0;
    // The image holds one byte, so this position lies before its start. The seek is accepted, and
    // it is the read that has to refuse.
    EXPECT_TRUE(file.Seek(-2, SeekOrigin::End));
    EXPECT_EQ(file.Read(&byte, 1, 1), 0u);
    // An archive's entry cannot be created, and the attempt also drops the image that was loaded.
    EXPECT_FALSE(file.Create("scr\\a.txt", true));
    EXPECT_EQ(file.GetSize(), 0u);
}

TEST_F(Archives, ADamagedPakFailsWithOneLine) {
    // Bytes 13, 17, 27 and 31 are the highest of four-byte numbers, so flipping them gives sizes
    // and offsets far beyond the archive. Damage found before the directory is read gives 0, later
    // damage gives -1.
    const std::tuple<const char*, size_t, const char*> cases[] = {
        {"magic", 0, "(0)"},    {"directory size", 13, "(0)"}, {"name length", 17, "(-1)"},
        {"offset", 27, "(-1)"}, {"size", 31, "(-1)"},          {"block", 40, "(-1)"},
    };
    for (const auto& [field, at, result] : cases) {
        SCOPED_TRACE(field);
        Bytes damaged = kFolderPak;
        damaged[at] ^= 0xFF;
        folder.Write("scr.pak", damaged);
        EXPECT_EQ(LoadText<CZipArchiveFile>("scr\\a.txt"), result);
        ExpectOneLineAbout("scr.pak");
    }
}

// The game asks for its files by paths relative to its folder, and a refusal names an archive the same way.
TEST_F(Archives, ARefusalNamesTheArchiveAsTheGameAskedForIt) {
    Bytes badMagic = kFolderPak, longName = kFolderPak, badBlock = kFolderPak;
    badMagic[0] ^= 0xFF;
    longName[17] ^= 0xFF;
    badBlock[40] ^= 0xFF;
    const Bytes single = pack::MakeSinglePak({"a.txt", "a"});
    // Ends five bytes after the header, so the archive is recognized but cannot be read any
    // further.
    const Bytes cutSingle(single.begin(), single.begin() + kPakHeaderSize + 5);
    const auto loadData = LoadText<CFile>;
    const auto loadDat = LoadText<CLZSSArchiveFile>;
    // The line repeats the case of the request, "BG\sub", not that of the file on the disk, and it
    // shows slashes as backslashes.
    const struct {
        const char* archive;
        Bytes bytes;
        std::string (*load)(std::string_view);
        const char* request;
        const char* line;
    } cases[] = {
        {"scr.pak", badMagic, loadData, "scr\\a.txt", "scr.pak: the archive's header is damaged"},
        {"bg/sub.pak", longName, loadData, "bg/sub/a.txt", "bg\\sub.pak: the archive's directory is damaged"},
        {"bg/sub.pak", badBlock, loadData, "BG\\sub\\a.txt", "BG\\sub.pak: the entry a.txt is damaged"},
        {"scr/a116120116.pak", cutSingle, loadData, "scr\\a.txt",
         "scr\\a116120116.pak: the archive's header is damaged"},
        {"scr.dat", Bytes(10), loadDat, "scr\\a", "scr.dat: the archive's directory has no end"},
    };
    for (const auto& [archive, bytes, load, request, line] : cases) {
        SCOPED_TRACE(request);
        folder.Write(archive, bytes);
        EXPECT_THAT(load(request), testing::StartsWith("("));
        EXPECT_THAT(trouble.Take(), testing::ElementsAre("miravune: " + std::string(line)));
        // The next case must not find this archive on its search.
        folder.Remove(archive);
    }
}

TEST_F(Archives, AboveTheGameOnlyAPakThatBeginsAsOursCountsAsDamaged) {
    folder.Write("games/novel/cfg", "");
    // A folder named like an archive lies on the search path upwards, and it has to be passed over
    // without a report.
    ASSERT_TRUE(SetCurrentDir("games\\novel") && CreateDir("..\\..\\games.pak"));
    EXPECT_EQ(LoadText<CZipArchiveFile>("scr\\a.txt"), "(0)");
    folder.Write("games/novel.pak", "PACK of another program");
    EXPECT_EQ(LoadText<CZipArchiveFile>("scr\\a.txt"), "(0)");
    EXPECT_THAT(trouble.Take(), testing::IsEmpty());

    // This begins as an archive of the game does but breaks off, so unlike the foreign file before
    // it, it is reported.
    folder.Write("games/novel.pak", "RIMOPACK4A");
    EXPECT_EQ(LoadText<CZipArchiveFile>("scr\\a.txt"), "(0)");
    // Outside the game's folder an archive is named in full.
    EXPECT_THAT(trouble.Take(), testing::ElementsAre("miravune: " + GetFullPath("..\\novel.pak") +
                                                     ": the archive's header is damaged"));
    // An archive further up holds its entries by their path from the folder that it stands for,
    // here with "scr/" in front.
    folder.Write("games/novel.pak", pack::MakeFolderPak({{"scr/a.txt", "a"}}));
    EXPECT_EQ(LoadText<CZipArchiveFile>("scr\\a.txt"), "a");
}

// A change may hit a part that does not matter for the entry, so the right text is allowed as well
// as a refusal. Wrong text or a second reported line is not.
TEST_F(Archives, AMutatedPakGivesTheRightBytesOrNone) {
    test::ForEachMutation(pack::MakeFolderPak({{"a", "x"}, {"b", kText}}), [&](auto bytes) {
        folder.Write("scr.pak", bytes);
        EXPECT_THAT(LoadText<CZipArchiveFile>("scr\\b"), AnyOf(kText, "(0)", "(-1)"));
        EXPECT_LE(trouble.Take().size(), 1u);
    });
    test::ForEachMutation(pack::MakeSinglePak({"b", kText}), [&](auto bytes) {
        folder.Write("b.pak", bytes);
        EXPECT_THAT(LoadText<CZipSingleFile>("b"), AnyOf(kText, "(0)"));
        EXPECT_LE(trouble.Take().size(), 1u);
    });
}

TEST(Lzss, DecodesKnownStreams) {
    // The bits of a flag byte, lowest first, announce a literal (1) or a two-byte reference (0).
    // In "01 61 eef2" the low half of f2 gives a length of 2 + 3 = 5, so one literal and five
    // copies make six letters. The ring starts with zeros, which a reference may read, and a
    // reference cut off at the end is ignored.
    const std::pair<const char*, std::string> cases[] = {
        {"ff 6162636465666768 01 69", "abcdefghi"},
        {"01 61 eef2", "aaaaaa"},
        {"00 0000 f3f0", std::string(6, '\0')},
        {"01 61 ee", "a"},
        {"", ""},
    };
    CLZSSDecoder decoder;
    for (const auto& [hex, text] : cases) {
        SCOPED_TRACE(hex);
        const Bytes stream = FromHex(hex);
        // The stream has to fill the output exactly: a buffer one byte larger or smaller is
        // refused.
        Bytes exact(text.size()), larger(text.size() + 1);
        EXPECT_EQ(decoder.DecodeBounded(stream, exact), std::ssize(text));
        EXPECT_EQ(AsText(exact), text);
        EXPECT_EQ(decoder.DecodeBounded(stream, larger), -1);
        // There is no size below 0, and the subtraction would wrap.
        if (text.empty()) continue;
        Bytes smaller(text.size() - 1);
        EXPECT_EQ(decoder.DecodeBounded(stream, smaller), -1);
    }
}

TEST(Lzss, EncodesRunsAndRefusesShortInput) {
    CLZSSEncoder encoder;
    EXPECT_EQ(encoder.Encode(Bytes(17, 'a')), 4u);
    // One literal and a reference of 13 + 3 = 16 bytes make the 17. Input shorter than that is
    // refused with a size of 0.
    EXPECT_THAT(encoder.GetOutput(), ElementsAreArray(FromHex("01 61 eefd")));
    EXPECT_EQ(encoder.Encode(Bytes(16, 'a')), 0u);
}

TEST(Lzss, RoundTripsAndFindsEveryRepeatInTheRing) {
    std::mt19937 random(1);
    // One encoder and one decoder serve all rounds, so nothing may be left over from the input
    // before.
    CLZSSEncoder encoder;
    CLZSSDecoder decoder;
    for (const int alphabet : {1, 2, 5, 256}) {
        for (const size_t size : {17, 18, 19, 4078, 4097, 20'000}) {
            Bytes input(size);
            for (size_t i = 0; i < size; ++i)
                input[i] = i < 4000 || alphabet < 256 ? random() % alphabet : input[i - 4000];
            encoder.Encode(input);
            decoder.Decode(encoder.GetOutput());
            ASSERT_TRUE(std::ranges::equal(decoder.GetOutput(), input)) << alphabet << ' ' << size;
        }
    }
    // 4000 literals of 9 bits, then 16000 bytes in 889 references of 17 bits.
    EXPECT_LE(encoder.GetOutput().size(), (4000 * 9 + 889 * 17) / 8 + 1u);
}

TEST_F(Archives, DatsHaveTheirKnownBytesAndLoad) {
    // The sizes 1 and 2 and the offset 280 are XOR-ed with 0xA5C3961E.
    const std::string record = "61" + std::string(2 * 127, '0') + "1f96c3a5 1c96c3a5 0697c3a5";
    // A record has 128 bytes of name and three numbers, 140 in all. An empty record closes the
    // directory, so the first data begins at 2 * 140 = 280. The name is stored in lower case.
    EXPECT_EQ(pack::MakeFolderDat({{"A", "x"}}), FromHex(record + std::string(2 * 140, '0') + "ff78"));
    EXPECT_EQ(pack::MakeSingleDat(AsBytes("x")), FromHex("01000000 ff78"));
    // A name of 128 characters leaves no room for the closing zero.
    EXPECT_EQ(pack::MakeFolderDat({{std::string(128, 'n'), "x"}}), std::nullopt);

    // "short" and "empty" have fewer than the 17 bytes that the encoder accepts, so they test the
    // writer's other way of storing them.
    folder.Write("scr.dat", *pack::MakeFolderDat({{"short", "0123456789"}, {"sub/b", kText}, {"empty", ""}}));
    folder.Write("a.txt.dat", pack::MakeSingleDat(AsBytes(kText)));
    EXPECT_EQ(LoadText<CLZSSArchiveFile>("scr\\short"), "0123456789");
    EXPECT_EQ(LoadText<CLZSSArchiveFile>("scr\\Sub\\B"), kText);
    EXPECT_EQ(LoadText<CLZSSArchiveFile>("scr\\empty"), "");
    EXPECT_EQ(LoadText<CLZSSArchiveFile>("scr\\missing"), "(-1)");
    EXPECT_EQ(LoadText<CLZSSArchiveFile>("bg\\short"), "(0)");
    EXPECT_EQ(LoadText<CLZSSSingleFile>("a.txt"), kText);
    EXPECT_EQ(LoadText<CLZSSSingleFile>("b.txt"), "(0)");
}

TEST_F(Archives, ADamagedDatIsShownInABox) {
    test::TestApp app;
    Bytes cutShort = *pack::MakeFolderDat({{"a", kText}});
    cutShort.pop_back();
    folder.Write("scr.dat", cutShort);
    // The box waits for an answer, so the answer has to be ready before the load.
    app.Desktop().AnswerNextBox(host::MessageAnswer::Ok);
    EXPECT_EQ(LoadText<CLZSSArchiveFile>("scr\\a"), "(-1)");
    ExpectOneLineAbout("scr\\a");

    // At 401 characters the path is longer than many fixed buffers, and the box has to show it in
    // full.
    const std::string longPath = std::string(200, 'd') + '/' + std::string(200, 'f');
    folder.Write(longPath + ".dat", FromHex("05000000"));
    app.Desktop().AnswerNextBox(host::MessageAnswer::Ok);
    EXPECT_EQ(LoadText<CLZSSSingleFile>(longPath), "(0)");
    ExpectOneLineAbout(longPath);

    const auto boxes = app.Desktop().GetQuestions();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_THAT(boxes[0].text, testing::StartsWith("[ReadError]\n"));
    EXPECT_THAT(boxes[1].text, testing::StartsWith("[DecodeError]\n"));
    EXPECT_THAT(boxes[1].text, testing::EndsWith("\n[" + longPath + "]"));
}

TEST_F(Archives, AMutatedDatIsReadWithinItsBytes) {
    // Without a window that could show them, the boxes return at once.
    test::ManualDesktop desktop;
    desktop.RefuseWindows();
    test::ForEachMutation(*pack::MakeFolderDat({{"a", kText}}), [&](auto bytes) {
        folder.Write("scr.dat", bytes);
        // At best a reference turns two bytes into 18, which is nine for each byte of the archive.
        // The 4 leaves room for the text "(-1)".
        EXPECT_LE(LoadText<CLZSSArchiveFile>("scr\\a").size(), 9 * bytes.size() + 4);
    });
    test::ForEachMutation(pack::MakeSingleDat(AsBytes(kText)), [&](auto bytes) {
        folder.Write("a.dat", bytes);
        EXPECT_LE(LoadText<CLZSSSingleFile>("a").size(), 9 * bytes.size() + 4);
    });
    // How many lines the mutations cause is not fixed, so they are removed without a check.
    trouble.Take();
}

}  // namespace
}  // namespace miravune
