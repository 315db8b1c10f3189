/*
 * Drives the HTTP client against a local server whose answers depend on the path of the request.
 * Send gathers a whole answer and delivers it through the main thread's queue, so its helper
 * drains that queue while it waits. Stream hands head, body pieces and end to a receiver away from
 * the main thread, and its helper just waits for the end flag.
 */
#include "platform/net/HttpClient.h"

#include <atomic>
#include <latch>

#include "base/MainThread.h"
#include "platform/net/Settings.h"
#include "support/HttpServer.h"

namespace Tests {
namespace {

using namespace Platform::Net;
using namespace std::chrono_literals;

HttpServer::Response Answer(const HttpServer::Request& request) {
    // The target comes from the request's own "To" header, whose name the server holds in lower
    // case.
    if (request.path == "/redirect")
        return {.status = 302, .body = "moved", .headers = {{"Location", request.headers.at("to")}}};
    if (request.path == "/missing") return {.status = 404, .body = "no"};
    if (request.path == "/empty") return {};
    if (request.path == "/cut") return {.body = "0123456789", .cutAfter = 4};
    if (request.path == "/stall") return {.body = "0123456789", .stallAfter = 4};
    return {.body = "0123456789", .honoursRange = request.path != "/whole"};
}

// Collects what a stream delivers and refuses the body of an answer that isn't a success. Tests
// hook in through onBody, which may throw to end the transfer, and onEnd.
struct Receiver final : IHttpReceiver {
    bool OnHead(const HttpHead& answer) override {
        head = answer;
        return answer.IsSuccess();
    }
    bool OnBody(Base::ByteSpan chunk) override {
        body += Base::AsText(chunk);
        if (onBody) onBody();
        return true;
    }
    void OnEnd(const std::string& failure) override {
        EXPECT_FALSE(Base::MainThread::IsCurrent());
        error = failure;
        if (onEnd) onEnd();
        // Set last, so a test that sees the flag finds the error and the effects of onEnd in
        // place.
        hasEnded = true;
    }

    HttpHead head;
    std::string body;
    std::string error;
    Base::Action onBody;
    Base::Action onEnd;
    std::atomic<bool> hasEnded = false;
};

class HttpClientTest : public testing::Test {
protected:
    // The configuration reaches beyond one client, so roots set by one test must not stay for the
    // next.
    ~HttpClientTest() override { Configure({}); }

    HttpResponse Send(HttpRequest request) {
        std::optional<HttpResponse> result;
        client.Send(std::move(request), [&](HttpResponse response) { result = std::move(response); });
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }, &Base::MainThread::Drain));
        return result.value();
    }

    std::shared_ptr<Receiver> Stream(HttpRequest request, Base::Action onBody = {}) {
        auto receiver = std::make_shared<Receiver>();
        receiver->onBody = std::move(onBody);
        client.Stream(std::move(request), receiver);
        EXPECT_TRUE(StepUntil([&] { return receiver->hasEnded.load(); }, [] {}));
        return receiver;
    }

    HttpServer server{&Answer};
    HttpClient client;
};

TEST_F(HttpClientTest, FollowsRedirectsOnOneConnectionAndLeavesOutMalformedHeaders) {
    // Three of these are malformed: a line break in the value, one in the name, and a colon in the
    // name.
    const auto response = Send({.url = server.Url("/redirect"),
                                .headers = {{"To", "/file"}, {"A", "1\r\nEvil: 1"}, {"B\nEvil", "1"}, {"C: 1", "1"}}});
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(Base::AsText(response.body), "0123456789");
    EXPECT_EQ(Send({.url = server.Url("/empty")}).status, 200);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    // The requests are the redirect, its target and the empty file; one client port for the first
    // and the last means one connection.
    EXPECT_EQ(requests[0].clientPort, requests[2].clientPort);
    for (const auto* name : {"a", "b", "c", "evil"}) EXPECT_FALSE(requests[0].headers.contains(name)) << name;
}

TEST_F(HttpClientTest, EveryFailureEndsInAnErrorWithoutABody) {
    const TempFolder folder;
    // The file exists, so a client that followed such a URL would return its text and not fail by
    // chance.
    const auto file = "file://" + folder.Write("secret", "secret").string();
    const std::pair<HttpRequest, std::string> cases[] = {
        {{.url = server.Url("/missing")}, "status 404"},
        {{.url = server.Url("/cut")}, "closed"},
        {{.url = server.Url("/stall"), .timeout = 100ms}, "timed out"},
        {{.url = server.Url("/stall"), .stallTimeout = 100ms}, "timed out"},
        {{.url = "http://127.0.0.1:1/"}, "connect"},
        {{.url = file}, "not an http"},
        {{.url = server.Url("/redirect"), .headers = {{"To", file}}}, "file"},
        {{.url = server.Url("/redirect"), .headers = {{"To", "ftp://127.0.0.1:1/"}}}, "ftp"},
        {{.url = server.Url("/redirect"), .headers = {{"To", "/redirect"}}}, "redirects"},
    };
    for (const auto& [request, error] : cases) {
        const auto response = Send(request);
        EXPECT_THAT(response.error, HasSubstr(error));
        EXPECT_THAT(response.body, IsEmpty());
    }
}

TEST_F(HttpClientTest, TrustsOnlyTheConfiguredRootsAndTheNamedHost) {
    const Certificate right;
    const Certificate misnamed("DNS:elsewhere.example");
    const HttpServer secure(&Answer, &right);
    const HttpServer impostor(&Answer, &misnamed);
    EXPECT_THAT(Send({.url = secure.Url("/")}).error, HasSubstr("certificate"));

    Configure({.trustedRoots = right.File()});
    EXPECT_EQ(Send({.url = secure.Url("/")}).error, "");
    // Leads from a secure server to a plain one. The empty request list below shows that the
    // client stopped before asking the second server.
    EXPECT_NE(Send({.url = secure.Url("/redirect"), .headers = {{"To", server.Url("/")}}}).error, "");
    EXPECT_THAT(server.Requests(), IsEmpty());

    // Now the certificate itself is accepted, which leaves the name in it as the reason to refuse.
    Configure({.trustedRoots = misnamed.File()});
    EXPECT_THAT(Send({.url = impostor.Url("/")}).error, HasSubstr("host name"));
}

TEST_F(HttpClientTest, AStreamSaysWhereItsBodyBeginsAndCanBeRefused) {
    // Starting at 7, the ten bytes leave 3.
    const auto part = Stream({.url = server.Url("/file"), .rangeStart = 7});
    EXPECT_EQ(part->head.offset, 7u);
    EXPECT_EQ(part->head.contentLength, 3u);
    EXPECT_EQ(part->body, "789");

    // This path ignores the range and sends everything; offset 0 tells the receiver not to append
    // the body to what it has.
    const auto whole = Stream({.url = server.Url("/whole"), .rangeStart = 7});
    EXPECT_EQ(whole->head.offset, 0u);
    EXPECT_EQ(whole->body, "0123456789");

    const auto refused = Stream({.url = server.Url("/missing")});
    EXPECT_EQ(refused->head.status, 404);
    EXPECT_EQ(refused->body, "");
    EXPECT_NE(refused->error, "");

    // An exception from the receiver ends the transfer, and its text becomes the error.
    EXPECT_EQ(Stream({.url = server.Url("/file")}, [] { throw std::runtime_error("disk full"); })->error, "disk full");
}

TEST_F(HttpClientTest, TransfersRunSideBySideAndChainWithoutTheMainThread) {
    constexpr int Count = 12;
    std::latch together(Count);
    const HttpServer gate([&](const auto&) {
        // Holds each answer back until all 12 requests are in, so a client that ran fewer at a
        // time would get stuck here.
        together.arrive_and_wait();
        return HttpServer::Response();
    });
    std::atomic<int> chained = 0;
    for (int i = 0; i < Count; ++i) {
        const auto second = std::make_shared<Receiver>();
        second->onEnd = [&] { ++chained; };
        const auto first = std::make_shared<Receiver>();
        // Starts the second transfer from within the end of the first; the copied pointer keeps
        // the second receiver alive until then.
        first->onEnd = [this, second] { client.Stream({.url = server.Url("/file")}, second); };
        client.Stream({.url = gate.Url("/")}, first);
    }
    EXPECT_TRUE(StepUntil([&] { return chained == Count; }, [] {}));
}

TEST_F(HttpClientTest, NothingRunsAfterCancelling) {
    client.Send({.url = server.Url("/file")}, [](HttpResponse) { ADD_FAILURE() << "A queued answer got through."; });
    // Waits until the answer is queued but doesn't run it, so Cancel has to remove it. The Send
    // further down drains the queue and would bring a leftover to light.
    ASSERT_TRUE(Base::MainThread::WaitForWork(30s));

    std::atomic<bool> isStreaming = false;
    const auto running = std::make_shared<Receiver>();
    running->onBody = [&] { isStreaming = true; };
    client.Stream({.url = server.Url("/stall")}, running);
    ASSERT_TRUE(StepUntil([&] { return isStreaming.load(); }, [] {}));
    client.Cancel();
    // The client must have let go of the receiver by the time Cancel returns.
    EXPECT_EQ(running.use_count(), 1);

    auto other = std::make_unique<HttpClient>();
    std::atomic<bool> isGone = false;
    const auto leaving = std::make_shared<Receiver>();
    leaving->onBody = [&] {
        // Destroys the client from inside its own callback, so the destructor can't simply wait
        // for that callback to return.
        other.reset();
        isGone = true;
    };
    other->Stream({.url = server.Url("/file")}, leaving);
    ASSERT_TRUE(StepUntil([&] { return isGone.load(); }, [] {}));

    EXPECT_EQ(Send({.url = server.Url("/file")}).error, "");
    EXPECT_FALSE(running->hasEnded || leaving->hasEnded);
}

}  // namespace
}  // namespace Tests
