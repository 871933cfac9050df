/*
 * Puts BMP files together byte by byte, loads them through CSurface, CImageLoader and CRuleImage,
 * and checks the pixels, the separate alpha file, the reported reasons and the bytes that saving
 * writes. Bmp supplies the headers and each test the palette, masks or rows that follow. The files
 * live in a temporary folder, and TroubleCapture gathers the reported lines; taking them empties
 * it, so a loop can check each file by itself.
 */
#include <gmock/gmock.h>

#include "effects/rule_image.h"
#include "graphics/image/image_loader.h"
#include "graphics/surface/mem_surface.h"
#include "graphics/surface/surface_handle.h"
#include "host/code_page.h"
#include "platform/file/byte_writer.h"
#include "support/graphics/pictures.h"
#include "support/host/mutation.h"
#include "support/host/temp_folder.h"
#include "support/host/trouble_capture.h"

namespace miravune::test {
namespace {

using Bytes = std::vector<uint8_t>;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The defaults describe a picture of one column and two rows, 24 bits, uncompressed. Designated
// initialisers have to name fields in declaration order, so moving a field here breaks the calls
// below.
struct Header {
    int32_t width = 1;
    int32_t height = 2;
    uint16_t bitCount = 24;
    uint32_t compression = 0;
    uint32_t size = 40;
    uint32_t colorCount = 0;
};

// Spelt out field by field, so that the reader is not judged by the writer. The pixel offset is wrong.
Bytes Bmp(const Header& header, const Bytes& rest) {
    // What is written before the rest comes to 54 bytes, 14 of file header and 40 of picture
    // header, whatever header.size claims. A caller that sets 52 has to put the 12 extra bytes at
    // the front of the rest.
    CByteWriter file;
    file.Text("BM");
    file.Zeros(8);
    file.Write<uint32_t>(9999);
    file.Write<uint32_t>(header.size);
    file.Write<int32_t>(header.width);
    file.Write<int32_t>(header.height);
    file.Write<uint16_t>(1);
    file.Write<uint16_t>(header.bitCount);
    file.Write<uint32_t>(header.compression);
    file.Zeros(12);
    file.Write<uint32_t>(header.colorCount);
    file.Zeros(4);
    file.Bytes(rest);
    return file.Take();
}

Bytes Paletted() {
    // Palette entries are blue, green, red and an unused byte, so entry 0 is 0x030201 and entry 1
    // is 0xFF2010. Growing to 1024 bytes fills up the 256 entries with black.
    Bytes rest = {1, 2, 3, 9, 0x10, 0x20, 0xFF, 9};
    rest.resize(1024);
    // Rows lie bottom-up and are padded to 4 bytes: index 1 is the lower pixel, index 0 the upper,
    // and the sevens are padding that must not be read as pixels.
    rest.insert(rest.end(), {1, 7, 7, 7, 0, 7, 7, 7});
    return Bmp({.bitCount = 8, .colorCount = 256}, rest);
}

// The same two pixels, lower one first. The sevens are row padding at 24 bits but the fourth byte
// of each pixel at 32 bits, so one array serves both depths.
const Bytes kRows = {0x10, 0x20, 0xFF, 7, 1, 2, 3, 7};

class BitmapTest : public testing::Test {
protected:
    TempFolder folder;
    TroubleCapture trouble;
    CSurface surface;
};

TEST_F(BitmapTest, EveryKindOfFileLoadsTopDownAtTheDepthAskedFor) {
    // The red, green and blue masks in little-endian order: 0xFF0000, 0xFF00 and 0xFF. They take
    // 12 bytes, which is why the header that contains them says 52 instead of 40.
    Bytes masked = {0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0};
    masked.insert(masked.end(), kRows.begin(), kRows.end());
    const std::pair<Bytes, uint32_t> filesWithFourthByte[] = {
        {Paletted(), 0},
        {Bmp({}, kRows), 0},
        {Bmp({.bitCount = 32}, kRows), 7},
        {Bmp({.bitCount = 32, .compression = 3, .size = 52}, masked), 7},
    };
    for (const auto& [file, fourthByte] : filesWithFourthByte) {
        folder.Write("any.dat", file);
        ASSERT_TRUE(surface.Load("any.dat"));
        EXPECT_EQ(surface.GetSizeValue(), (SIZE{1, 2}));
        EXPECT_EQ(surface.GetPixel(0, 0), fourthByte << 24 | 0x030201);
        EXPECT_EQ(surface.GetPixel(0, 1), fourthByte << 24 | 0xFF2010);
        // A fourth byte of 7 stays in the pixel, but it is not taken for transparency.
        EXPECT_FALSE(surface.HasAlphaPlane());

        ASSERT_TRUE(surface.Load("any.dat", 16));
        // Red keeps its top five bits at this depth, so 0xFF becomes 0xF8, while 0x20 and 0x10 fit
        // as they are.
        EXPECT_EQ(surface.GetPixel(0, 1), 0xF82010u);
    }
    EXPECT_THAT(trouble.Take(), IsEmpty());
}

TEST_F(BitmapTest, TheLoaderHandsOutBottomUpRowsAndDrawsAPart) {
    folder.Write("a.bmp", Paletted());
    CImageLoader image;
    ASSERT_TRUE(image.Load("a.bmp"));
    EXPECT_EQ(image.GetBitDepth(), 24);
    EXPECT_EQ(image.GetPitch(), 4);
    // Seven bytes cover the lower row with its padding and the three colour bytes of the upper
    // row.
    EXPECT_THAT(Bytes(image.GetBits(), image.GetBits() + 7), ElementsAre(0x10, 0x20, 0xFF, 0, 1, 2, 3));

    host::Canvas canvas({2, 2}, 32);
    // A size of 0 by 0 draws the whole picture. The next call takes the single pixel at (0, 1) of
    // the picture and puts it at (1, 0) of the canvas.
    EXPECT_TRUE(image.DrawToDC(&canvas, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(image.DrawToDC(&canvas, 1, 0, 0, 1, 1, 1));
    EXPECT_THAT(
        (std::array{canvas.Pixel({0, 0}), canvas.Pixel({1, 0}), canvas.Pixel({0, 1}), canvas.Pixel({1, 1})}),
        ElementsAre(0x030201, 0xFF2010, 0xFF2010, 0));

    EXPECT_FALSE(image.Load("missing.bmp"));
    EXPECT_EQ(image.GetBits(), nullptr);
    EXPECT_FALSE(image.DrawToDC(&canvas, 0, 0, 0, 0, 0, 0));
    // Unlike a surface, the loader only returns false for a missing file and leaves the reporting
    // to its caller.
    EXPECT_THAT(trouble.Take(), IsEmpty());
}

TEST_F(BitmapTest, TheAlphaFileIsTopDownUnpaddedAndUsedOnlyWhenWhole) {
    // The second byte of this name's character is a backslash.
    const std::string path = host::ToCodePage("obj/表.1.bmp");
    WritePicture(path, {3, 2}, Gradient);
    // Only the last extension is exchanged, so the ".1" stays in the name. A 3 by 2 picture needs
    // six bytes; the seventh is ignored, and (2, 1) reads byte 1 * 3 + 2, which holds 6.
    folder.Write("obj/表.1.alp", Bytes{1, 2, 3, 4, 5, 6, 7});
    ASSERT_TRUE(surface.Load(path));
    EXPECT_EQ(TransparencyOf(surface.GetFormat()), TransparencyKind::AlphaPlane);
    EXPECT_EQ(surface.GetAlphaPitch(), 3);
    EXPECT_EQ(surface.GetAlpha(0, 0), 1);
    EXPECT_EQ(surface.GetAlpha(2, 1), 6);

    // One byte short: the alpha file is dropped as a whole, but the picture itself still loads.
    folder.Write("obj/表.1.alp", Bytes{1, 2, 3, 4, 5});
    ASSERT_TRUE(surface.Load(path));
    EXPECT_FALSE(surface.HasAlphaPlane());
    EXPECT_FALSE(surface.IsAlphaEnabled());
}

TEST_F(BitmapTest, AFileThatCannotBeShownFailsWithOneLineOfItsReasonAndLeavesNothing) {
    Bytes maskedRows = {0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0};
    maskedRows.insert(maskedRows.end(), kRows.begin(), kRows.end());
    // The short files miss by little: two 24-bit rows need 8 bytes and get 7, and a palette with
    // two rows needs 1032 and gets 1031. Where a file has several faults, the row fixes which one
    // is named: 4 bits with compression 2 is reported for its depth. A width of 0x40000000 at 4
    // bytes per pixel makes a row of 2^32 bytes, too many for 32 bits.
    const std::pair<Bytes, std::string_view> files[] = {
        {{}, "not a BMP picture"},
        {{'B', 'M', 0}, "the picture is cut short"},
        {Bmp({}, Bytes(7)), "the picture is cut short"},
        {Bmp({.bitCount = 8}, Bytes(1031)), "the picture is cut short"},
        {Bmp({.size = 0xFFFFFFFF}, kRows), "the picture is cut short"},
        {Bmp({.width = 10000, .height = 10000}, kRows), "the picture is cut short"},
        {Bmp({.size = 12}, kRows), "the picture's header is shorter than 40 bytes"},
        {Bmp({.bitCount = 16}, kRows), "the picture does not have 8, 24 or 32 bits per pixel"},
        {Bmp({.bitCount = 4, .compression = 2}, kRows),
         "the picture does not have 8, 24 or 32 bits per pixel"},
        {Bmp({.bitCount = 8, .compression = 1}, Bytes(2000)), "the picture is compressed"},
        {Bmp({.bitCount = 0, .compression = 4}, Bytes(2000)), "the picture holds a JPEG image"},
        {Bmp({.bitCount = 0, .compression = 5}, Bytes(2000)), "the picture holds a PNG image"},
        {Bmp({.compression = 6}, kRows), "the picture's pixels are stored in an unknown way"},
        {Bmp({.bitCount = 32, .compression = 3}, maskedRows),
         "the picture's colour masks follow its header instead of lying in it"},
        {Bmp({.bitCount = 32, .compression = 3, .size = 52}, Bytes(20)),
         "the picture's colour masks are not red 0xFF0000, green 0xFF00 and blue 0xFF"},
        {Bmp({.compression = 3, .size = 52}, maskedRows),
         "the picture has colour masks but not 32 bits per pixel"},
        {Bmp({.bitCount = 8, .colorCount = 16}, Bytes(2000)),
         "the picture's palette does not have 256 colours"},
        {Bmp({.height = -2}, kRows), "the picture's rows are stored top-down"},
        {Bmp({.width = 0}, kRows), "the picture's width or height is 0 or less"},
        {Bmp({.width = -1}, kRows), "the picture's width or height is 0 or less"},
        {Bmp({.width = 0x40000000, .bitCount = 32}, kRows), "the picture is too large"},
    };
    for (const auto& [file, reason] : files) {
        folder.Write("bad.bmp", file);
        // Every round starts with a filled surface, so an empty handle afterwards shows that the
        // failed load dropped the old pixels.
        ASSERT_TRUE(surface.Create(4, 4));
        // The first load returns false, so the second runs too; two failures of the same file must
        // still give one line.
        EXPECT_FALSE(surface.Load("bad.bmp") || surface.Load("bad.bmp")) << reason;
        EXPECT_FALSE(surface.HasImpl());
        EXPECT_THAT(trouble.Take(), ElementsAre("miravune: bad.bmp: " + std::string(reason)));
    }
}

TEST_F(BitmapTest, NoMutationIsReadOutOfBoundsOrFailsSilently) {
    // Fifteen bytes are enough alpha for both pictures, 1 by 2 and 5 by 3, so the alpha file is in
    // play for the mutations as well.
    folder.Write("m.alp", Bytes(15));
    // A row of five 24-bit pixels is 15 bytes, padded to 16, so three rows take 48.
    for (const Bytes& good : {Paletted(), Bmp({.width = 5, .height = 3}, Bytes(48))}) {
        ForEachMutation(good, [&](std::span<const uint8_t> bytes) {
            folder.Write("m.bmp", bytes);
            const bool loaded = surface.Load("m.bmp");
            EXPECT_EQ(surface.IsCreated(), loaded);
            EXPECT_EQ(trouble.Take().size(), loaded ? 0u : 1u);
        });
    }
}

TEST_F(BitmapTest, SavingWritesTwentyFourBitsBottomUpAndReportsFailure) {
    ASSERT_TRUE(surface.Create(3, 2, 16));
    surface.SetPixel(0, 0, 0xFFFFFF);
    surface.SetPixel(2, 1, 0x102030);
    ASSERT_TRUE(surface.SaveBitmap("out.bmp"));

    // The lower row comes first: nine colour bytes and three of padding, then the upper row. White
    // has lost its low bits in the 16-bit surface and is written as 0xF8FCF8.
    Bytes expected = Bmp({.width = 3}, {0, 0, 0, 0, 0, 0, 0x30, 0x20, 0x10, 0, 0, 0, 0xF8, 0xFC, 0xF8});
    // 54 bytes of headers and two rows of 12. The bytes set below are those that Bmp leaves at
    // zero or gets wrong on purpose.
    expected.resize(78);
    expected[2] = 78;   // file size
    expected[10] = 54;  // pixel offset
    expected[11] = 0;
    expected[34] = 24;  // size of the pixels
    EXPECT_EQ(folder.Read("out.bmp"), expected);

    EXPECT_FALSE(surface.SaveBitmap("missing\\out.bmp"));
    EXPECT_THAT(trouble.Take(), ElementsAre(HasSubstr("out.bmp")));

    // A surface without pixels still counts as saved and leaves a file of headers alone.
    EXPECT_TRUE(CMemSurface().SaveBitmap("empty.bmp"));
    EXPECT_EQ(folder.Read("empty.bmp").size(), 54u);
}

TEST_F(BitmapTest, ARuleImageTakesThePicturesBlue) {
    folder.Write("rule.bmp", Bmp({}, kRows));
    CRuleImage rule;
    ASSERT_TRUE(rule.Load("rule.bmp"));
    // One pitch into the bits is the start of the second row, so the rows are top-down here, and
    // 0x10 is the blue of 0xFF2010.
    EXPECT_EQ(rule.GetBits()[rule.GetPitch()], 0x10);
    EXPECT_FALSE(rule.Load("missing.bmp"));
    EXPECT_EQ(rule.GetBits(), nullptr);
}

}  // namespace
}  // namespace miravune::test
