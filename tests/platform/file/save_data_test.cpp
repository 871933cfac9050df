/*
 * Saves and loads a CSaveData through real files and checks that a store is kept whole or not at
 * all. The fixture fills a small store with known items; FileOf builds the file those items must
 * give, and SavedValue reads the disk through a second store, so the one under test stays
 * untouched. The later tests feed in damaged files and make single file calls fail.
 */
#include "platform/file/save_data.h"

#include "host/file/file_faults.h"
#include "platform/archive/zip_buffer.h"
#include "platform/file/byte_writer.h"
#include "support/host/mutation.h"
#include "support/platform/file_test.h"

namespace miravune {
namespace {

using host::FileCall;
using host::FileFault;
using test::Bytes;
using test::FromHex;
using testing::ElementsAre;

// Little-endian words: two values, two strings, a zero, the values 5 and -1, then each string
// behind its length. The empty string has length 0, while "abc" has 4 because its closing zero
// byte counts; 32 bytes in all.
const Bytes kPayload = FromHex("02000000 02000000 00000000 05000000 ffffffff 00000000 04000000 61626300");

class Stores : public test::FileTest {
protected:
    Stores() {
        store.SetPath("save\\read\\a.sav");
        store.SetValueCount(2);
        store.SetStringCount(2);
        Fill();
    }

    void Fill() {
        store.GetValueRef(0) = 5;
        store.GetValueRef(1) = -1;
        store.GetString(1) = "abc";
    }

    bool IsCleared() const {
        return store.GetValue(0) == 0 && store.GetValue(1) == 0 && store.GetString(1) == "";
    }

    // A file is a 32-bit size, then the payload compressed at level 9. Save writes the
    // uncompressed length there, 32 for kPayload, but Load does not depend on it and also takes
    // 0xFFFFFFFF.
    static Bytes FileOf(std::span<const uint8_t> payload, uint32_t leadingSize) {
        CZipBuffer zip;
        zip.SetCompressSource(payload);
        zip.Compress(9);
        CByteWriter file;
        file.Write<uint32_t>(leadingSize);
        file.Bytes(zip.GetCompressedData());
        return file.Take();
    }

    // The first value of the store on disk.
    int SavedValue() const {
        CSaveData saved(store);
        // The copy takes the counts and items but no path, so it has to be given one before it can
        // load.
        saved.SetPath(store.GetPath());
        return saved.Load() ? saved.GetValue(0) : kNoStore;
    }

    static constexpr int kNoStore = -1;
    static constexpr const char* kFile = "save/read/a.sav";
    CSaveData store;
};

TEST_F(Stores, HaveTheirKnownBytes) {
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(folder.Read(kFile), FileOf(kPayload, 32));

    folder.Write(kFile, FileOf(kPayload, 0xFFFFFFFF));
    store.Clear();
    store.GetString(0) = "stale";
    ASSERT_TRUE(store.Load());
    EXPECT_EQ(store.GetValue(0), 5);
    EXPECT_EQ(store.GetValue(1), -1);
    EXPECT_EQ(store.GetString(0), "");
    EXPECT_EQ(store.GetString(1), "abc");
}

TEST_F(Stores, CarryTheCallersBlob) {
    Bytes blob = {1, 2, 3};
    store.SetBlob(blob);
    ASSERT_TRUE(store.Save());
    store.Clear();
    // The store works on the caller's own memory: Clear zeroes it and Load fills it again.
    EXPECT_THAT(blob, ElementsAre(0, 0, 0));
    ASSERT_TRUE(store.Load());
    EXPECT_THAT(blob, ElementsAre(1, 2, 3));
}

TEST_F(Stores, ACopyKeepsItsOwnPathAndItems) {
    CSaveData slot;
    slot.SetPath("slot.sav");
    slot = store;
    store.Clear();
    ASSERT_TRUE(slot.Save());
    EXPECT_THAT(folder.Files(), ElementsAre("slot.sav"));
    EXPECT_EQ(folder.Read("slot.sav"), FileOf(kPayload, 32));
    EXPECT_FALSE(CSaveData(slot).Save());
}

TEST_F(Stores, ItemsOutOfRangeAreOneSharedDummy) {
    *store.GetValuePtr(-1) = 7;
    store.GetString(2) = "x";
    EXPECT_EQ(CSaveData().GetValue(0), 7);
    EXPECT_EQ(CSaveData().GetString(-5), "x");
    // The dummies outlive the stores, so both are put back here; otherwise a later test reading
    // out of range would see 7 or "x".
    EXPECT_EQ(std::exchange(store.GetValueRef(2), 0), 7);
    store.GetString(2).clear();
}

TEST_F(Stores, AFreedArrayKeepsItsCountUntilTheStoreIsSavedOrLoaded) {
    const int32_t* dummy = CSaveData().GetValuePtr(0);
    const std::string* emptyDummy = &CSaveData().GetString(0);
    store.FreeValues();
    EXPECT_EQ(store.GetValueCount(), 2);
    EXPECT_EQ(store.GetValuePtr(0), dummy);
    EXPECT_EQ(store.GetValuePtr(1), dummy);
    EXPECT_EQ(store.GetString(1), "abc");
    store.AllocateValues();
    EXPECT_EQ(store.GetValueCount(), 2);
    ASSERT_NE(store.GetValuePtr(1), dummy);
    EXPECT_EQ(store.GetValue(0), 0);

    Fill();
    store.FreeStrings();
    EXPECT_EQ(store.GetStringCount(), 2);
    EXPECT_EQ(&store.GetString(1), emptyDummy);
    // Save settles the count of the freed strings to 0, so the file shrinks to three leading words
    // and two values, 20 bytes.
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(store.GetStringCount(), 0);
    EXPECT_EQ(folder.Read(kFile), FileOf(FromHex("02000000 00000000 00000000 05000000 ffffffff"), 20));

    store.FreeValues();
    EXPECT_FALSE(store.Load()) << "the file holds two integers, and the store now counts none";
    EXPECT_EQ(store.GetValueCount(), 0);
    ExpectOneLineAbout("a.sav");
}

TEST_F(Stores, AFailedLoadClearsTheStoreAndLeavesTheFile) {
    EXPECT_FALSE(store.Load());
    EXPECT_TRUE(IsCleared());
    EXPECT_FALSE(folder.Exists("save"));

    Bytes otherCount = kPayload, longString = kPayload;
    // Byte 0 is the low byte of the value count, byte 24 that of the last string's length; 5 is
    // one more than the four bytes left.
    otherCount[0] = 3;
    longString[24] = 5;
    for (const Bytes& file : {Bytes(), Bytes(4), Bytes(40), FileOf(otherCount, 32), FileOf(longString, 32)}) {
        folder.Write(kFile, file);
        Fill();
        EXPECT_FALSE(store.Load());
        EXPECT_TRUE(IsCleared());
        EXPECT_EQ(folder.Read(kFile), file);
        ExpectOneLineAbout("a.sav");
    }
}

TEST_F(Stores, WhicheverCallOfASaveFailsTheOldStoreOrTheNewOneIsLeft) {
    for (const int oldValue : {kNoStore, 5}) {
        for (int failing = 0;; ++failing) {
            SCOPED_TRACE(testing::Message() << "call " << failing << " over " << oldValue);
            folder.Remove("save");
            Fill();
            ASSERT_TRUE(oldValue == kNoStore || store.Save());
            store.GetValueRef(0) = 6;

            int calls = 0;
            bool renamed = false;
            std::optional<FileCall> failed;
            // Runs before each file call of Save: the call numbered failing gets an error, the
            // others Short, which a save must get through.
            std::optional<host::FileFaults> faults([&](FileCall call) {
                // What the disk holds now is what a killed program would leave.
                EXPECT_EQ(SavedValue(), renamed ? 6 : oldValue);
                if (calls++ == failing) {
                    failed = call;
                    return FileFault::Fail;
                }
                renamed |= call == FileCall::Rename;
                return FileFault::Short;
            });
            const bool saved = store.Save();
            faults.reset();

            // A folder that is there already need not be made, and a mode is not worth a save.
            const bool harmless =
                failed == FileCall::SetMode || (failed == FileCall::MakeFolder && oldValue != kNoStore);
            EXPECT_EQ(saved, !failed || harmless);
            // If a call after the rename fails, Save returns false although the new store is
            // already in place.
            EXPECT_EQ(SavedValue(), saved || renamed ? 6 : oldValue);
            EXPECT_EQ(trouble.Take().size(), saved ? 0u : 1u);
            EXPECT_THAT(folder.Files(), testing::IsSubsetOf({kFile}));
            if (failed) continue;
            // The first run without a failure ends the loop; by then at least ten calls, 0 to 9,
            // have each failed once.
            EXPECT_GE(failing, 10);
            break;
        }
    }
}

TEST_F(Stores, AMutatedFileLoadsWholeOrNotAtAll) {
    const auto load = [&](std::span<const uint8_t> file) {
        folder.Write(kFile, file);
        const bool loaded = store.Load();
        EXPECT_TRUE(loaded || IsCleared());
        EXPECT_EQ(trouble.Take().size(), loaded ? 0u : 1u);
    };
    test::ForEachMutation(FileOf(kPayload, 32), load);
    // Damage done before compressing gets past the unpacking and reaches the code that reads
    // counts and lengths.
    test::ForEachMutation(kPayload, [&](auto payload) { load(FileOf(payload, 32)); });
}

}  // namespace
}  // namespace miravune
