/*
 * Evaluates short condition texts against a store of numbers and checks only whether they come out
 * true or false. VAR and FLG read the same store from different first places, set in the
 * constructor, and broken texts must still give a fixed answer.
 */
#include "script/check_condition.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/file/byte_reader.h"
#include "platform/file/save_data.h"
#include "support/host/mutation.h"

namespace miravune {
namespace {

class Conditions : public testing::Test {
protected:
    Conditions() {
        store.SetValueCount(60);
        store.GetValueRef(7) = 1;
        store.GetValueRef(50) = 4;
        store.GetValueRef(53) = -5;
        store.GetValueRef(54) = INT_MIN;
        // VAR[n] reads value 50 + n and FLG[n] value n, so VAR[3] is -5 and VAR[-43] is the same
        // value as FLG[7].
        check.SetVariables(&store, 50);
        check.SetFlags(&store, 0);
    }

    void Expect(bool result, std::initializer_list<const char*> texts) const {
        for (const char* text : texts) EXPECT_EQ(check.IsCondition(text), result) << text;
    }

    CSaveData store;
    CCheckCondition check;
};

TEST_F(Conditions, CompareAndGroupFromTheLeft) {
    Expect(true, {"", "7", "1==1==1", "1==2<3", "1!=2", "-2<-1", "2<=2", "2>=2", "3>2", "2==(2)", "0&&0||1",
                  "1||(1&&0)", "2==2&&3==3", "((1))", "2&&4"});
    // Comparisons come before && and ||, which share one rank and go from the left: "1||1&&0" is
    // (1||1)&&0, so 0, and "0&&0==0" is 0&&(0==0).
    Expect(false, {"0", "(0)", "0||1&&0", "1||1&&0", "(1)&&(0)", "2<2", "2>2", "3<=2", "2>=3", "2!=2",
                   "3>2>1", "0&&0==0"});
}

TEST_F(Conditions, NamesReadTheStore) {
    // An empty index means 0, and one far outside the store reads as 0 instead of overflowing when
    // 50 is added.
    Expect(true, {"VAR[3]==-5", "var[ +3]<0&&Flg[7]==1", "VAR[-43]", "VAR[]==4", "VAR[4]<-2147483647",
                  "VAR[2147483647]==0", "VAR [1]"});
    Expect(false, {"FLG[3]", "1||VAR[3", "FLG[7]==VAR[7]"});
    EXPECT_TRUE(CCheckCondition().IsCondition("VAR[3]==0&&FLG[7]==0"));
}

TEST_F(Conditions, MalformedTextsStillHaveAValue) {
    // The byte 0x83 starts a two-byte character and takes the first bar with it, so no "||" is
    // left.
    Expect(true, {"0=1", "words", " 1 == x1 ", "0|1", "()", "1\x83||0 1"});
    Expect(false, {"1=0", "1&0", "==1", "1==", "(1", "1)", "1\x83||0"});
    // These are 1023 characters and still count in full. The next text has 1024, and its final 1
    // no longer makes it true.
    EXPECT_TRUE(check.IsCondition(std::string(511, '(') + '1' + std::string(511, ')')));
    EXPECT_FALSE(check.IsCondition(std::string(1023, ' ') + '1'));
    test::ForEachMutation(AsBytes("(VAR[3]<=-5||FLG[7]!=1)&&(2>1)==99999999999"),
                          [&](auto bytes) { check.IsCondition(AsText(bytes)); });
}

}  // namespace
}  // namespace miravune
