// The compliance module against the local HTTPS test service: the settings
// fetch, the holiday fetch and the registration, over real TLS with our
// own test CA. Every log line of these tests is checked for the test
// identities' names and numbers in the clear.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "anti_fixture.h"
#include "engine/objects/game_object.h"
#include "game/antiaddiction/anti_register.h"
#include "game/antiaddiction/anti_ui_kit.h"
#include "game/antiaddiction/anti_web_client.h"
#include "support/local_service.h"

namespace {

using testing_support::LocalService;
using testing_support::RunFramesUntil;
using testing_support::TestCerts;

// These paths serve twice: they key the canned replies of the local service, and with `Url()` they
// make the addresses put into the settings.
constexpr const char* kSettingsPath = "/linnet/projectAntiAddictionSetting";
constexpr const char* kHolidayPath = "/holiday/today";
constexpr const char* kRegisterPath = "/realname/check";

// Points at string literals, so identities can be copied freely and nothing has to be released.
struct Identity {
    const char* name;
    const char* id;
};
// Digits 7 to 14 of a number are the birthday: 110105|19491231|002X gives 1949-12-31, and
// 110105|20120305|0010 gives 2012-03-05. Tests below expect exactly these dates, so a changed
// number needs its date changed as well.
constexpr Identity kAdult{"王小明", "11010519491231002X"};
constexpr Identity kMinor{"李小红", "110105201203050010"};

std::string Replace(std::string s, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so `to` may contain `from`. `Settings` relies
    // on this when it puts a new key in front of "isHolidayUrl" and keeps that key in the
    // replacement. `from` must not be empty, since an empty string is found at every position.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// Runs the module against a service owned by the fixture. The helpers and `svc` are public because
// the lambdas in the failure table receive the fixture from outside and rearrange it before the
// fetch starts.
class AntiServiceTest : public anti_test::AntiTest {
protected:
    void SetUp() override {
        AntiTest::SetUp();
        // The capture sits in an optional so that it can begin here, after the base set-up, and
        // end in `TearDown` once its entries have been checked.
        log_.emplace();
        AntiWebClient::Install();
        UseService(*svc);
        // Forces the network to count as reachable, whatever the machine running the test has.
        // `WithoutANetworkNothingIsSent` sets 0 for the opposite case, and `TearDown` puts -1 back
        // because the override outlives the fixture.
        eng::Network::SetReachableOverride(1);
        finishSub_ = AntiAddictionSystem::OnLoadDataFinishHandle.Add([this] { ++finished; });
    }
    void TearDown() override {
        eng::Network::SetReachableOverride(-1);
        // The base tears down while the capture is still running, so lines logged during the
        // shutdown are checked for names and numbers too.
        AntiTest::TearDown();
        // Names and numbers never reach the log in the clear.
        for (auto& e : log_->entries)
            for (const Identity& who : {kAdult, kMinor}) {
                EXPECT_EQ(e.message.find(who.id), std::string::npos) << e.message;
                EXPECT_EQ(e.message.find(who.name), std::string::npos) << e.message;
            }
        log_.reset();
    }

public:
    // The module's settings pointing at a service, its answers ready.
    void UseService(LocalService& s, float timeout = 30) {
        auto setting = std::make_unique<AntiSetting>();
        setting->projectName = "pawprints-test";
        setting->isAntiDataUrl = s.Url(kSettingsPath);
        // The service's certificate is issued by the test CA, so the client must be told to accept
        // that CA. The case with a certificate from another CA keeps this file and fails for that
        // reason.
        setting->caFile = TestCerts::CaFile();
        setting->requestTimeout = timeout;
        // Ownership passes to `AntiSetting` here and the local pointer is empty afterwards. Tests
        // that change a value later go through `AntiSetting::Instance()`.
        AntiSetting::Internal_Set(std::move(setting));
        s.Reply(kSettingsPath, Settings(s));
        s.Reply(kHolidayPath, R"({"result":0,"msg":"workday"})");
    }
    std::string Settings(LocalService& s) {
        // The shared settings text names a holiday address that does not exist locally, so it is
        // pointed at this service first. The second replacement then adds the registration
        // address, which the module learns from this reply and not from `UseService`.
        std::string text = Replace(anti_test::kSettings, "https://holiday.test/today", s.Url(kHolidayPath));
        return Replace(text, R"("isHolidayUrl")",
                       R"("isRealIdUrl": ")" + s.Url(kRegisterPath) + R"(", "isHolidayUrl")");
    }
    // InitSystem, then frames until the fetch has finished.
    bool InitAndWait() {
        // Read before `InitSystem`, so that a finish raised during the call itself still counts.
        // Comparing with the earlier count, not with a flag, lets a test init twice and wait for
        // the second fetch.
        int before = finished;
        AntiAddictionSystem::Instance().InitSystem(nullptr, "user-7", nullptr);
        return RunFramesUntil([&] { return finished > before; });
    }
    bool Logged(const std::string& text) const { return log_->Contains(text); }

    // Built with the fixture, before `SetUp` uses it. It is a pointer so that a failure case can
    // swap in a service with a different certificate.
    std::unique_ptr<LocalService> svc = std::make_unique<LocalService>();
    int finished = 0;

private:
    std::optional<testing_support::LogCapture> log_;
    int finishSub_ = 0;
};

// ---- settings

TEST_F(AntiServiceTest, AGoodSettingsReplyIsHeld) {
    ASSERT_TRUE(InitAndWait());
    auto& sys = AntiAddictionSystem::Instance();
    ASSERT_TRUE(sys.settingData.has_value());
    EXPECT_EQ(AntiSetting::timeLimitText(), "每日限玩一小时。");
    EXPECT_EQ(AntiSetting::aboveAge(), 1);
    EXPECT_EQ(AntiSetting::isHolidayUrl(), svc->Url(kHolidayPath));
    EXPECT_FALSE(WarningShown());
    auto request = svc->LastRequest(kSettingsPath);
    EXPECT_EQ(request.method, "POST");
    // The whole body is compared, so an additional field or changed spacing in the request fails
    // the test.
    EXPECT_EQ(request.body, R"({"projectName":"pawprints-test"})");
    EXPECT_EQ(request.headers["Content-Type"], "application/json");
    EXPECT_EQ(finished, 1);
}

TEST_F(AntiServiceTest, MissingKeysKeepTheirDefaults) {
    // Replaces the full answer from `UseService` with one that has three keys under
    // `generalSettingData`. The address keys, the age, the time rules and the pay content are all
    // absent.
    svc->Reply(kSettingsPath,
               R"({"code":"0","data":{"generalSettingData":{"timeLimitText":"限时","limitTimeTextRate":5,)"
               R"("timeEndText":"用完了{0}"}}})");
    ASSERT_TRUE(InitAndWait());
    ASSERT_TRUE(AntiAddictionSystem::Instance().settingData.has_value());
    EXPECT_EQ(AntiSetting::timeLimitText(), "限时");
    EXPECT_EQ(AntiSetting::timeEndText(), "用完了0");  // 5 is passed as 0
    EXPECT_FALSE(AntiSetting::hasPayContent());
    EXPECT_EQ(AntiSetting::aboveAge(), 0);
    EXPECT_TRUE(AntiSetting::timeLimitSetting().settings.empty());
    EXPECT_FALSE(AntiSetting::showPrivacy());
}

// `name` becomes the suffix of the test's name, so it may hold letters and digits but no spaces.
// The test body also compares it with "MalformedJson" to choose the expected log line. `arrange`
// runs after `SetUp`, on settings that would otherwise succeed.
struct FailureCase {
    const char* name;
    std::function<void(AntiServiceTest&)> arrange;
};

class AntiSettingsFailureTest : public AntiServiceTest, public ::testing::WithParamInterface<FailureCase> {};

// Each failure ends in the warning that closes the game, logs the address
// and the reason, holds no settings, and never holds up a frame.
TEST_P(AntiSettingsFailureTest, GivesTheFetchWarning) {
    GetParam().arrange(*this);
    // Read after `arrange`, which may have changed the address or replaced the settings
    // altogether. For `NoAddress` it is empty, and the expected log line is then the bare
    // "isAntiDataUrl:" prefix.
    std::string url = AntiSetting::Instance()->isAntiDataUrl;
    int frames = 0;
    int before = finished;
    AntiAddictionSystem::Instance().InitSystem(nullptr, "user-7", nullptr);
    ASSERT_TRUE(RunFramesUntil([&] {
        ++frames;
        return finished > before;
    }));
    EXPECT_TRUE(WarningShown());
    EXPECT_EQ(WarningText(), "获取防沉迷信息失败,请检查网络连接");
    EXPECT_FALSE(AntiAddictionSystem::Instance().settingData.has_value());
    // A reply that is no document is reported by what is wrong with it.
    bool malformed = std::string(GetParam().name) == "MalformedJson";
    EXPECT_TRUE(Logged("isAntiDataUrl:" + (malformed ? std::string("not JSON") : url))) << url;
    EXPECT_EQ(finished, before + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, AntiSettingsFailureTest,
    ::testing::Values(
        FailureCase{"Http500", [](AntiServiceTest& t) { t.svc->Reply(kSettingsPath, "{}", 500); }},
        FailureCase{"RefusedConnection",
                    [](AntiServiceTest& t) {
                        // Nothing listens on this port, so the connection itself is refused and no
                        // HTTP status ever comes back.
                        AntiSetting::Instance()->isAntiDataUrl =
                            "https://127.0.0.1:" + std::to_string(testing_support::ClosedPort()) + kSettingsPath;
                    }},
        FailureCase{"SlowerThanTheTimeout",
                    [](AntiServiceTest& t) {
                        // Body and status are those of a good reply. The lateness against the 0.3
                        // s limit is the one thing that can fail this fetch.
                        t.svc->Reply(kSettingsPath, t.Settings(*t.svc), 200, 3000);
                        AntiSetting::Instance()->requestTimeout = 0.3f;
                    }},
        FailureCase{"MalformedJson", [](AntiServiceTest& t) { t.svc->Reply(kSettingsPath, "{\"data\": {"); }},
        FailureCase{"NoAddress", [](AntiServiceTest& t) { AntiSetting::Instance()->isAntiDataUrl.clear(); }},
        FailureCase{"CertificateOfAnotherCa",
                    [](AntiServiceTest& t) {
                        // The new service has its own address and no replies yet, so `UseService`
                        // must follow to point the settings at it and fill in its answers. The
                        // same holds for the other two certificate cases.
                        t.svc = std::make_unique<LocalService>("other");
                        t.UseService(*t.svc);
                    }},
        FailureCase{"ExpiredCertificate",
                    [](AntiServiceTest& t) {
                        t.svc = std::make_unique<LocalService>("expired");
                        t.UseService(*t.svc);
                    }},
        FailureCase{"CertificateForAnotherHost",
                    [](AntiServiceTest& t) {
                        // The certificate comes from a service set up for a different host name,
                        // so the check of the name against the address must refuse it.
                        t.svc = std::make_unique<LocalService>("wronghost");
                        t.UseService(*t.svc);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AntiServiceTest, TheDefaultTimeoutIsThirtySeconds) {
    EXPECT_FLOAT_EQ(AntiSetting{}.requestTimeout, 30.0f);
    // `UseService` writes 30 into the settings itself, so those would prove nothing about the
    // default. They are dropped here, and `Instance()` then has to supply settings from elsewhere.
    AntiSetting::Internal_Reset();
    ASSERT_NE(AntiSetting::Instance(), nullptr);  // the project's asset
    EXPECT_FLOAT_EQ(AntiSetting::Instance()->requestTimeout, 30.0f);
}

TEST_F(AntiServiceTest, ASecondInitFetchesAgainWithoutASecondCanvas) {
    ASSERT_TRUE(InitAndWait());
    // The second reply differs in one sentence, so the text read at the end shows which of the two
    // fetches is held.
    svc->Reply(kSettingsPath, Replace(Settings(*svc), "每日限玩一小时。", "每日限玩两小时。"));
    ASSERT_TRUE(InitAndWait());
    EXPECT_TRUE(Logged("已经初始化过了"));
    EXPECT_EQ(svc->RequestCount(kSettingsPath), 2);
    EXPECT_EQ(AntiSetting::timeLimitText(), "每日限玩两小时。");
    int canvases = 0;
    // Each comparison adds 0 or 1, so the sum is the number of root objects with that name. The
    // second init must leave it at 1.
    eng::GameObject::ForEachRoot([&](eng::GameObject* r) { canvases += r->name == "AntiCanvas"; });
    EXPECT_EQ(canvases, 1);
}

// ---- holiday

TEST_F(AntiServiceTest, TheHolidayModeComesFromTheService) {
    ASSERT_TRUE(InitAndWait());
    // The player must be a minor here: an adult does not ask for the holiday mode, and the wait
    // below would run out.
    RegisterBirthday("2012-03-05");
    AntiAddictionSystem::Instance().StartSystem();
    ASSERT_TRUE(RunFramesUntil([&] { return Logged("holidayMode:0"); }));
    EXPECT_EQ(svc->LastRequest(kHolidayPath).method, "GET");
    EXPECT_TRUE(AntiAddictionSystem::Instance().timeLimitData.has_value());
}

TEST_F(AntiServiceTest, AFailedHolidayFetchGivesItsWarning) {
    ASSERT_TRUE(InitAndWait());
    // Setting the failure after the init is early enough, because the holiday address is asked for
    // after `StartSystem` and not during the settings fetch.
    svc->Reply(kHolidayPath, "{}", 500);
    RegisterBirthday("2012-03-05");
    AntiAddictionSystem::Instance().StartSystem();
    ASSERT_TRUE(RunFramesUntil([&] { return WarningShown(); }));
    EXPECT_EQ(WarningText(), "获取节假日信息失败,请检查网络连接");
    EXPECT_TRUE(Logged("isHolidayUrl:" + svc->Url(kHolidayPath)));
}

TEST_F(AntiServiceTest, AnAdultNeverAsksForTheHolidayMode) {
    ASSERT_TRUE(InitAndWait());
    RegisterBirthday("1990-01-01");
    AntiAddictionSystem::Instance().StartSystem();
    // There is no event to wait for when nothing should happen, so the test gives the module a
    // fixed stretch of a little over a second at 60 frames per second.
    Frames(70);
    EXPECT_EQ(svc->RequestCount(kHolidayPath), 0);
}

// ---- registration

class AntiRegisterTest : public AntiServiceTest {
protected:
    void SetUp() override {
        AntiServiceTest::SetUp();
        // The init has to finish before a registration, since its reply carries the registration
        // address. A failed assertion in `SetUp` makes GoogleTest skip the test body, so `window`
        // is not used while null.
        ASSERT_TRUE(InitAndWait());
        AddictionRegisterWindow::Open();
        window =
            dynamic_cast<AddictionRegisterWindow*>(AntiGUIControl::GetWindow(AddictionRegisterWindow::WINDOW_NAME));
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(AddictionRegisterWindow::IsOpen());
    }
    void Answer(const char* result, bool isok) {
        // The service fills the `${body...}` marks from the request it receives, so the reply
        // returns the name and number that were typed. `result` is sent as a string and `isok` as
        // a bare boolean.
        svc->Reply(kRegisterPath, std::string(R"({"result":")") + result + R"(","realname":"${body.realName}",)" +
                                      R"("idcard":"${body.cardNo}","error_code":"0","reason":"","isok":)" +
                                      (isok ? "true" : "false") + "}");
    }
    void Type(const Identity& who) {
        window->nameInputField->text = who.name;
        window->idInputField->text = who.id;
    }
    // Confirms and waits for the reply to be handled.
    bool Confirm() {
        // Waits for the loading state to end, which says nothing about success. Tests that expect
        // no request call `ClickConfirm` directly.
        window->ClickConfirm();
        return RunFramesUntil([&] { return !window->IsLoading(); });
    }
    // An empty result means either no error text or no label at all.
    std::string Error() const { return window->errorText ? window->errorText->text.value() : ""; }

    AddictionRegisterWindow* window = nullptr;
};

TEST_F(AntiRegisterTest, AnAdultIsRegisteredByTheBirthdayOfTheReturnedNumber) {
    Answer("1", true);
    Type(kAdult);
    ASSERT_TRUE(Confirm());
    EXPECT_EQ(AntiSaveDB::BirthDay(), "1949-12-31");
    EXPECT_FALSE(AntiSaveDB::IsGuest());
    EXPECT_TRUE(AntiAddictionSystem::IsAdult());
    EXPECT_FALSE(AddictionRegisterWindow::IsOpen());
    EXPECT_FALSE(WarningShown());
    EXPECT_TRUE(Logged("实名认证成功,生日：****-**-** 是否成年：True"));
    EXPECT_FALSE(Logged("1949-12-31")) << "the birthday never reaches the log";
    // What was sent: the typed values, the number again as the account, in order.
    auto sent = svc->LastRequest(kRegisterPath);
    EXPECT_EQ(sent.headers["Content-Type"], "application/json;charset=utf-8");
    EXPECT_EQ(sent.body, std::string(R"({"cardNo":")") + kAdult.id + R"(","realName":")" + kAdult.name +
                             R"(","projectName":"pawprints-test","ai":")" + kAdult.id + R"(","userId":"user-7"})");
    EXPECT_TRUE(Logged("请求实名制地址：" + svc->Url(kRegisterPath)));
    // The prefix alone is matched. The reply behind it echoes the name and number, and `TearDown`
    // checks that neither was logged readably.
    EXPECT_TRUE(Logged("实名制请求返回的信息："));
}

TEST_F(AntiRegisterTest, AMinorIsWarnedAfterRegistering) {
    Answer("1", true);
    Type(kMinor);
    ASSERT_TRUE(Confirm());
    EXPECT_EQ(AntiSaveDB::BirthDay(), "2012-03-05");
    EXPECT_FALSE(AntiAddictionSystem::IsAdult());
    EXPECT_TRUE(WarningShown());
    // The text is a fixed sentence followed by the time limit text from the settings reply.
    EXPECT_EQ(WarningText(), "您是未成年人。每日限玩一小时。");
}

// `result` and `isok` go into `Answer`. A `status` other than 200 replaces that reply with an
// empty object, so for `ServerError` the "1" and `true` do not reach the client. `shown` is the
// error the window must display.
struct RejectCase {
    const char* name;
    const char* result;
    bool isok;
    int status;
    const char* shown;
};

class AntiRegisterRejectTest : public AntiRegisterTest, public ::testing::WithParamInterface<RejectCase> {};

TEST_P(AntiRegisterRejectTest, StoresNothingAndKeepsTheWindowOpen) {
    const RejectCase& c = GetParam();
    Answer(c.result, c.isok);
    // Must come after `Answer`, because the later reply for a path replaces the earlier one.
    if (c.status != 200) svc->Reply(kRegisterPath, "{}", c.status);
    Type(kAdult);
    ASSERT_TRUE(Confirm());
    EXPECT_EQ(Error(), c.shown);
    EXPECT_EQ(AntiSaveDB::BirthDay(), "");
    EXPECT_TRUE(AddictionRegisterWindow::IsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Replies, AntiRegisterRejectTest,
    ::testing::Values(RejectCase{"Pending", "3", false, 200,
                                 "身份实名认证中，当前无法进入，如多次尝试验证失败，建议24小时后重试"},
                      RejectCase{"Rejected", "2", false, 200, "身份证错误或身份证姓名不匹配！请重新认证！"},
                      RejectCase{"VerifiedButNotOk", "1", false, 200, "身份证错误或身份证姓名不匹配！请重新认证！"},
                      RejectCase{"ServerError", "1", true, 500, "请求错误，请确定网络状态并重新尝试！"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AntiRegisterTest, EmptyFieldsAreRefusedBeforeAnythingIsSent) {
    window->ClickConfirm();
    EXPECT_EQ(Error(), "身份证姓名不能为空");
    window->nameInputField->text = kAdult.name;
    // The name is checked before the number, so filling in the name alone moves the error on to
    // the number.
    window->ClickConfirm();
    EXPECT_EQ(Error(), "请输入正确的身份证号码");
    EXPECT_EQ(svc->RequestCount(kRegisterPath), 0);
    // The error goes after 2 seconds.
    Frames(110);
    EXPECT_EQ(Error(), "请输入正确的身份证号码");
    // At 60 frames per second the 2 seconds are 120 frames. The error still stands after 110
    // frames and is gone after 125.
    Frames(15);
    EXPECT_EQ(Error(), "");
}

TEST_F(AntiRegisterTest, WithoutANetworkNothingIsSent) {
    eng::Network::SetReachableOverride(0);
    Type(kAdult);
    window->ClickConfirm();
    Frames(5);
    EXPECT_EQ(svc->RequestCount(kRegisterPath), 0);
    auto* top = AntiAddictionSystem::Instance().AntiUILayer();
    ASSERT_NE(top, nullptr);
    auto* board = top->GetComponentInChildren<AntiMessageBoard>();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->contentText);
    EXPECT_EQ(board->contentText->text, "无网络连接");
}

TEST_F(AntiRegisterTest, TheRequestRunsOnlyThroughAnOpenWindow) {
    Answer("1", true);
    window->SetScreenClose();
    // Goes past the button straight to the request. With the window closed the call must end
    // without sending, even though the service would have accepted the identity.
    AddictionRegisterWindow::Internal_RequestRegister(kAdult.name, kAdult.id, kAdult.id, "");
    Frames(5);
    EXPECT_EQ(svc->RequestCount(kRegisterPath), 0);
    AddictionRegisterWindow::Open();
    AddictionRegisterWindow::Internal_RequestRegister(kAdult.name, kAdult.id, "ai-1", "");
    // Waits on the stored birthday and not on `window`, which was looked up before the window was
    // closed and opened again.
    ASSERT_TRUE(RunFramesUntil([&] { return AntiSaveDB::BirthDay() == "1949-12-31"; }));
}

TEST_F(AntiRegisterTest, AReturnedNumberOfAnotherLengthCountsAsBornIn1900) {
    // The reply is fixed and does not echo the request. The typed number would give 2012-03-05, so
    // the result below shows that the returned "12345" decides.
    svc->Reply(kRegisterPath, R"({"result":"1","idcard":"12345","isok":true})");
    Type(kMinor);
    ASSERT_TRUE(Confirm());
    EXPECT_EQ(AntiSaveDB::BirthDay(), "1900-01-01");
    EXPECT_TRUE(AntiAddictionSystem::IsAdult());
}

TEST_F(AntiRegisterTest, NeitherTheNameNorTheNumberReachesTheGameSave) {
    Answer("1", true);
    Type(kAdult);
    ASSERT_TRUE(Confirm());
    // Writes pending values out first, otherwise the files read below could lack something still
    // held in memory.
    eng::Prefs::Save();
    for (auto& entry : std::filesystem::recursive_directory_iterator(data.path())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        // The parentheses around the first iterator are needed: without them the line would
        // declare a function instead of a string.
        std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(text.find(kAdult.id), std::string::npos) << entry.path();
        EXPECT_EQ(text.find(kAdult.name), std::string::npos) << entry.path();
    }
}

}  // namespace
