// The module's development commands, the copy-to-JSON helper, and the age
// boundary of a registered player.
#include <gtest/gtest.h>

#include "anti_fixture.h"
#include "engine/input/clipboard.h"
#include "engine/objects/game_object.h"
#include "game/antiaddiction/anti2json.h"
#include "game/antiaddiction/anti_register.h"

namespace {

using AntiCommands = anti_test::AntiTest;

TEST_F(AntiCommands, SetAdultAndSetNoAdultRegisterTheirTestIdentities) {
    Init();
    AntiSetting::SetAdult();
    EXPECT_TRUE(AntiAddictionSystem::IsAdult());
    // No notice for the adult, so the one checked after SetNoAdult can only come from that second
    // registration, which replaces the first without a clean-up in between.
    EXPECT_FALSE(WarningShown());
    AntiSetting::SetNoAdult();
    EXPECT_FALSE(AntiAddictionSystem::IsAdult());
    EXPECT_TRUE(AntiAddictionSystem::IsRegistered());
    EXPECT_TRUE(WarningShown());  // the under-age notice
    AntiSetting::CleanRegisterInfo();
    EXPECT_FALSE(AntiAddictionSystem::IsRegistered());
}

TEST_F(AntiCommands, CommandsRunByNameAndUnknownOnesAreRefused) {
    Init();
    // Commands are looked up by their text, and the return value tells whether one was found.
    // Renaming a command therefore breaks its callers at run time and not when compiling.
    EXPECT_TRUE(AntiSetting::RunTestCommand("OpenRegisterWindow"));
    EXPECT_TRUE(AddictionRegisterWindow::IsOpen());
    EXPECT_TRUE(AntiSetting::RunTestCommand("OpenLimitHourWindow"));
    EXPECT_EQ(WarningText(), "当前时段不能游戏。");
    EXPECT_FALSE(AntiSetting::RunTestCommand("NoSuchCommand"));
}

TEST_F(AntiCommands, TestPaymentsAreCheckedAndBooked) {
    Init();
    RegisterBirthday("2014-01-01");  // 12: single payments up to 50 yuan
    AntiSetting::TestPay50();
    // Amounts are booked in hundredths of a yuan, so 50 yuan are 5000.
    EXPECT_EQ(AntiSaveDB::PayAmount_Day(), 5000);
    AntiSetting::TestPay60();
    // The refused 60 yuan leave the total as it was: the limit is checked before anything is
    // booked.
    EXPECT_EQ(AntiSaveDB::PayAmount_Day(), 5000);
    EXPECT_TRUE(WarningShown());
    AntiSetting::CleanPayInfo();
    // The permanent total survives every change of period, so this command is what clears it.
    EXPECT_EQ(AntiSaveDB::PayAmount_Permanent(), 0);
}

TEST_F(AntiCommands, SetPlayEndUsesUpTodaysAllowance) {
    Init();
    RegisterBirthday("2014-01-01");
    Start();
    // The time limit data is there only after the system has started; the test stops here if it is
    // not.
    ASSERT_TRUE(AntiAddictionSystem::Instance().timeLimitData.has_value());
    AntiSetting::SetPlayEnd();
    EXPECT_EQ(AntiAddictionSystem::Instance().PlayedSeconds(), 3600);
    EXPECT_TRUE(AntiAddictionSystem::Instance().isTimeEnd);
}

TEST_F(AntiCommands, OneBornOnFifteenthJuneIsAnAdultFromThatDay) {
    RegisterBirthday("2008-06-15");
    // The last second of the day before the eighteenth birthday, then midnight: the age follows
    // the calendar date alone.
    SetClock(2026, 6, 14, 23, 59, 59);
    EXPECT_FALSE(AntiAddictionSystem::IsAdult());
    EXPECT_EQ(AntiAddictionSystem::CurrentAge(), 17);
    SetClock(2026, 6, 15, 0, 0, 0);
    EXPECT_TRUE(AntiAddictionSystem::IsAdult());
    RegisterBirthday("not a date");
    EXPECT_FALSE(AntiAddictionSystem::IsAdult());
    EXPECT_EQ(AntiAddictionSystem::CurrentAge(), -1);
}

TEST_F(AntiCommands, Anti2JsonCopiesTheDocumentInTheServiceKeyOrder) {
    testing_support::LogCapture log;
    auto* c = eng::GameObject::Create("json")->AddComponent<Anti2Json>();
    c->projectSettingData.aboveAge = 2;
    c->generalSettingData.timeLimitText = "限时";
    c->CopyProjectDataToJson();
    // The exact text fixes the order of the keys and shows that fields left unset are still
    // written.
    EXPECT_EQ(eng::Clipboard::GetText(), R"({"aboveAge":2,"ageTipContent":"","hasPayContent":false})");
    EXPECT_TRUE(log.Contains("已将数据复制到剪贴板"));
    c->CopyAllToJson();
    std::string all = eng::Clipboard::GetText();
    EXPECT_EQ(all.find(R"({"projectSettingData":{"aboveAge":2)"), 0u) << all;
    AntiSettingData back;
    // Reading the copied text back shows that the module can load what it wrote, the Chinese text
    // included.
    ASSERT_TRUE(AntiFromJsonText(all, back));
    EXPECT_EQ(back.generalSettingData.timeLimitText, "限时");
}

}  // namespace
