/*
 * Sends requests to a local server and follows their pooled handles until they are done. Results
 * reach a handle while frames run, so the tests tick until one is there, or hold the tick back to
 * act while a result is still on its way.
 */
#include "framework/http/IHttpManager.h"
#include "framework/reference_pool/ReferencePool.h"
#include "support/FrameworkScope.h"
#include "support/HttpServer.h"

namespace Tests {
namespace {

using namespace Framework;
using namespace Framework::Http;

// Echoes method, content type and body, so that a test can read from the answer what was really
// sent. A request without a content type or body gives "GET||".
HttpServer::Response Answer(const HttpServer::Request& request) {
    if (request.path == "/broken") return {.status = 500, .body = "sorry"};
    if (request.path == "/stall") return {.body = "late", .stallAfter = 1};
    const auto type = request.headers.find("content-type");
    return {.body = Base::Format("{0}|{1}|{2}", request.method, type == request.headers.end() ? "" : type->second,
                                 request.body)};
}

class HttpManagerTest : public testing::Test {
protected:
    std::shared_ptr<IHttpHandle> Get(const std::string& path, float timeout = 30) {
        return http->Request(server.Url(path), HttpRequestParam::Create("GET", {}, "", "text", timeout));
    }

    static void Wait(const std::shared_ptr<IHttpHandle>& handle) {
        // A failed ASSERT leaves only this function; the calling test goes on.
        ASSERT_TRUE(StepUntil([&] { return handle->IsDone(); }, [] { FrameworkScope::Tick(); }));
    }

    HttpServer server{&Answer};
    FrameworkScope framework;
    std::shared_ptr<IHttpManager> http = FrameworkManager::CreateManager<IHttpManager>();
};

// Any spelling of POST is sent as POST with its body: text is marked as JSON even when empty,
// bytes get no content type. PUT goes out as GET without its body. The last two cases give their
// result as bytes and leave the text empty.
TEST_F(HttpManagerTest, TheMethodChoosesTheBodyAndTheResponseTypeTheResult) {
    const struct {
        std::shared_ptr<HttpRequestParam> param;
        std::string text;
        std::string bytes;
    } cases[] = {
        {HttpRequestParam::Create("pOsT", {}, "\"東\"", HttpResponseType::Json, 30), "POST|application/json|\"東\"",
         ""},
        {HttpRequestParam::Create("POST", {}, "", HttpResponseType::Text, 30), "POST|application/json|", ""},
        {HttpRequestParam::Create("POST", {}, Base::Bytes{0xFF}, HttpResponseType::Blob, 30), "", "POST||\xFF"},
        {HttpRequestParam::Create("PUT", {{"X-Seat", "2"}}, "ignored", "", 30), "", "GET||"},
    };
    for (const auto& [param, text, bytes] : cases) {
        const auto handle = http->Request(server.Url("/"), param);
        EXPECT_THAT(http->TotalRequests(), ElementsAre(handle));
        Wait(handle);
        EXPECT_EQ(handle->Error(), "");
        EXPECT_EQ(handle->Text(), text);
        EXPECT_EQ(Base::AsText(handle->Bytes()), bytes);
        // The manager has given the parameters back to the pool by the time the handle is done.
        EXPECT_FALSE(param->IsAlive());
        handle->Release();
    }
    // The last request was the PUT case: its body was dropped, but its header was sent.
    EXPECT_EQ(server.Requests().back().headers.at("x-seat"), "2");
}

TEST_F(HttpManagerTest, FailuresArriveOnceAsAnErrorWithoutABody) {
    for (const auto& handle : {Get("/broken"), Get("/stall", 0.1f)}) {
        int calls = 0;
        handle->Completed().Add([&](IHttpHandle&) { ++calls; });
        Wait(handle);
        EXPECT_NE(handle->Error(), "");
        EXPECT_EQ(handle->Text(), "");
        EXPECT_EQ(calls, 1);
    }
    EXPECT_THAT(http->TotalRequests(), IsEmpty());

    EXPECT_EQ(http->Request(server.Url("/"), nullptr), nullptr);
    EXPECT_THAT(framework.TakeLog(), ElementsAre("Error: RequestParam is invalid."));
}

TEST_F(HttpManagerTest, AReusedHandleGetsNothingFromItsEarlierRequest) {
    const auto first = Get("/broken");
    // Waits for the result without running a frame, so it is still undelivered when the request is
    // removed.
    ASSERT_TRUE(Base::MainThread::WaitForWork(std::chrono::seconds(30)));
    http->RemoveAllRequests();
    first->Release();
    EXPECT_THAT(http->TotalRequests(), IsEmpty());

    const auto second = Get("/broken");
    // The pool returns the same object, so a late result of the first request would show up in the
    // second.
    ASSERT_EQ(second, first);
    std::shared_ptr<IHttpHandle> third;
    // Releases the handle inside its own event and starts a request that reuses it; the manager
    // must not touch it as the old request afterwards.
    second->Completed().Add([&](IHttpHandle& handle) {
        handle.Release();
        third = Get("/");
    });
    ASSERT_TRUE(StepUntil([&] { return third && third->IsDone(); }, [] { FrameworkScope::Tick(); }));
    EXPECT_EQ(third, first);
    EXPECT_EQ(third->Text(), "GET||");
}

TEST_F(HttpManagerTest, ARequestOutlivesShutdownButDeliversNothing) {
    Get("/stall");
    const auto handle = Get("/");
    handle->Completed().Add([](IHttpHandle&) { ADD_FAILURE(); });
    FrameworkManager::Shutdown();
    // The request still finishes after shutdown and queues its result; the next tick runs that
    // work, which must leave the handle alone.
    ASSERT_TRUE(Base::MainThread::WaitForWork(std::chrono::seconds(30)));
    FrameworkScope::Tick();
    EXPECT_FALSE(handle->IsDone());
}

}  // namespace
}  // namespace Tests
