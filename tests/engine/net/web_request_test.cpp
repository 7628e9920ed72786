/*
 * Checks HTTPS requests against a service on this machine, driven the way a game drives them: Send
 * starts the request and Step is polled once a frame until it is done, after which result, code,
 * text and error are read. Failures fall into two kinds: a reply with an error status, and a
 * connection that gave no usable reply, whether refused, late, not https or turned down over its
 * certificate. Tests that should get through set the test CA file before sending, since the
 * default certificate check refuses the service.
 */
#include "engine/net/web_request.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"
#include "support/local_service.h"

using eng::WebRequest;
using testing_support::LocalService;
using testing_support::RunFramesUntil;
using testing_support::TestCerts;

namespace {

class WebRequestTest : public testing_support::EngineTest {
protected:
    // Sends and steps frames until done; false when it never finished.
    bool Run(const std::shared_ptr<WebRequest>& r, double seconds = 10) {
        r->Send();
        return RunFramesUntil([&] { return r->Step(); }, seconds);
    }
};

TEST_F(WebRequestTest, PostsItsBodyAndHeadersAndReadsTheReply) {
    LocalService svc;
    svc.Reply("/api/echo", R"({"ok":true})");
    auto r = WebRequest::Post(svc.Url("/api/echo"), R"({"projectName":"p"})", "application/json");
    r->SetRequestHeader("Client-Tag", "tag-1");
    r->SetCaFile(TestCerts::CaFile());
    ASSERT_TRUE(Run(r));
    EXPECT_EQ(r->result(), WebRequest::Result::Success) << r->error();
    EXPECT_EQ(r->responseCode(), 200);
    EXPECT_EQ(r->text(), R"({"ok":true})");
    auto seen = svc.LastRequest("/api/echo");
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, R"({"projectName":"p"})");
    EXPECT_EQ(seen.headers["Content-Type"], "application/json");
    EXPECT_EQ(seen.headers["Client-Tag"], "tag-1");
}

// The reply did arrive, so its code can be read, yet the request still counts as failed.
TEST_F(WebRequestTest, AnErrorStatusIsAProtocolErrorWithTheStatusLine) {
    LocalService svc;
    svc.Reply("/api/broken", "{}", 500);
    auto r = WebRequest::Get(svc.Url("/api/broken"));
    r->SetCaFile(TestCerts::CaFile());
    ASSERT_TRUE(Run(r));
    EXPECT_EQ(r->result(), WebRequest::Result::ProtocolError);
    EXPECT_EQ(r->responseCode(), 500);
    EXPECT_NE(r->error().find("500"), std::string::npos) << r->error();
}

TEST_F(WebRequestTest, ARefusedConnectionFailsAtOnce) {
    TestCerts::Dir();
    auto r = WebRequest::Get("https://127.0.0.1:" + std::to_string(testing_support::ClosedPort()) + "/x");
    r->SetCaFile(TestCerts::CaFile());
    ASSERT_TRUE(Run(r));
    EXPECT_EQ(r->result(), WebRequest::Result::ConnectionError);
    EXPECT_FALSE(r->error().empty());
}

TEST_F(WebRequestTest, AReplySlowerThanTheTimeoutFailsWithoutHoldingAFrame) {
    LocalService svc;
    svc.Reply("/api/slow", "{}", 200, 3000);
    auto r = WebRequest::Get(svc.Url("/api/slow"));
    r->SetCaFile(TestCerts::CaFile());
    r->SetTimeout(0.3f);
    r->Send();
    // Every step returns at once; the frames go on while the reply is late.
    int frames = 0;
    ASSERT_TRUE(RunFramesUntil(
        [&] {
            ++frames;
            return r->Step();
        },
        10));
    // A Step that waited for the reply would be done within a frame or two; more than 10 frames
    // show that it only polls.
    EXPECT_GT(frames, 10);
    EXPECT_EQ(r->result(), WebRequest::Result::ConnectionError);
    // The first letter is left off so that the text matches with a capital or a small one.
    EXPECT_NE(r->error().find("imed out"), std::string::npos) << r->error();
}

TEST_F(WebRequestTest, TheDefaultTimeoutIsThirtySeconds) {
    auto r = WebRequest::Get("https://127.0.0.1/");
    EXPECT_FLOAT_EQ(r->timeout(), 30.0f);
}

TEST_F(WebRequestTest, PlainHttpIsNeverSent) {
    auto r = WebRequest::Post("http://127.0.0.1:9/x", "secret", "application/json");
    // The refusal happens inside Send: the request is done before any Step has run.
    r->Send();
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->result(), WebRequest::Result::ConnectionError);
    EXPECT_EQ(r->error(), "only https addresses are allowed");
}

// cert picks the certificate the service presents and also names the test, so it may hold only
// letters, digits and underscores and must be unique; why is printed on failure.
struct CertCase {
    const char* cert;
    const char* why;
};

class WebRequestCertTest : public WebRequestTest, public ::testing::WithParamInterface<CertCase> {};

// The server's certificate is checked: each of these is refused.
TEST_P(WebRequestCertTest, IsRefused) {
    LocalService svc(GetParam().cert);
    svc.Reply("/api/x", "{}");
    auto r = WebRequest::Get(svc.Url("/api/x"));
    r->SetCaFile(TestCerts::CaFile());
    ASSERT_TRUE(Run(r));
    EXPECT_EQ(r->result(), WebRequest::Result::ConnectionError) << GetParam().why;
    // A count of 0 shows that the connection failed before the request was handed over, so a wrong
    // server does not get to see it.
    EXPECT_EQ(svc.RequestCount("/api/x"), 0) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(Certificates, WebRequestCertTest,
                         ::testing::Values(CertCase{"other", "signed by another CA"},
                                           CertCase{"expired", "expired yesterday"},
                                           CertCase{"wronghost", "made for another host name"}),
                         [](const auto& info) { return std::string(info.param.cert); });

// No CA file is set here. The same kind of service that succeeds in the first test must then be
// refused, as the system store does not know the test CA.
TEST_F(WebRequestTest, WithoutOurCaTheSystemTrustStoreRefusesTheTestCertificate) {
    LocalService svc;
    svc.Reply("/api/x", "{}");
    auto r = WebRequest::Get(svc.Url("/api/x"));
    ASSERT_TRUE(Run(r));
    EXPECT_EQ(r->result(), WebRequest::Result::ConnectionError);
}

}  // namespace
