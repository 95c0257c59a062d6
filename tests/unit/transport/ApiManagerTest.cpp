/*
 * Drives ApiManager against a local test server and checks what goes out and which event comes
 * back. A test sends a request, takes the matching exchange from the server, answers it or breaks
 * it off, and then waits for the event that the listener has put in a list. Faults carry a code
 * and the HTTP status, if one had arrived. The last tests cover the envelope's uid and the
 * RequestManager registry, which need no server.
 */
#include "transport/ApiManager.h"

#include "core/Json.h"
#include "core/Scheduler.h"
#include "support/TestServer.h"
#include "support/TestSupport.h"
#include "transport/RequestManager.h"
#include "transport/TransferLimits.h"

#include <QUrlQuery>

using namespace std::chrono_literals;

namespace {

// Fixture that points ApiManager at its own server and collects the events. The address and the
// listener are set through static calls, so they are set anew for each test, including after one
// that replaced them.
class Sender : public testing::Test {
protected:
    Sender()
    {
        ApiManager::init(server.url("/api/"));
        ApiManager::setCallbackListener(&context, [this](const ApiEvent &event) { events.append(event); });
    }

    /// Sends the request and gives what the server got.
    TestServer::Exchange send(const RequestModel &request = RequestModel::make("S", "M"))
    {
        // Read before sending, this count is the index that the new request will get. It holds
        // only if earlier requests have already reached the server.
        const size_t index = server.requestCount();
        ApiManager::send(request);
        return server.request(index);
    }

    // Takes the oldest event that hasn't been looked at yet, so calls must follow the order in
    // which events are expected. If none comes in time, the test fails but goes on with an empty
    // event.
    ApiEvent nextEvent()
    {
        EXPECT_TRUE(waitUntil([this] { return !events.isEmpty(); }));
        return events.isEmpty() ? ApiEvent() : events.takeFirst();
    }

    // Compares the whole data object, so an extra member fails too. A status of 0 means that the
    // fault came before the server's status did.
    void expectFault(const char *faultCode, int statusCode = 0)
    {
        const ApiEvent event = nextEvent();
        EXPECT_EQ(event.type, ApiEvent::FAULT_ERROR);
        EXPECT_EQ(event.data.toObject(), QJsonObject({{"statusCode", statusCode}, {"faultCode", faultCode}}));
    }

    TestServer server;
    QObject context;
    QList<ApiEvent> events;
};

TEST_F(Sender, PostsTheWholeEnvelope)
{
    // The letter takes two bytes in UTF-8, so this text alone is 1,000,000 bytes. It shows that a
    // large body arrives whole and that characters outside ASCII survive.
    const QString photo(500'000, u'ж');
    const RequestModel request{.service = "S", .method = "M", .data = {{"photo", photo}}, .isSigned = true};
    const auto received = send(request);
    EXPECT_EQ(received.method + received.path, "POST/api/");
    EXPECT_EQ(received.headers["content-type"], "application/json; charset=UTF-8");
    const QJsonObject expected{
        {"service", "S"}, {"method", "M"}, {"uid", request.uid}, {"data", request.data}, {"isSigned", true}};
    // A plain comparison, because EXPECT_EQ would print both huge objects on failure.
    EXPECT_TRUE(jsonOf(received.body) == expected);
    received.reply("{}");
    EXPECT_EQ(nextEvent().type, ApiEvent::SUCCESS);
}

TEST_F(Sender, RepliesOutOfOrderFindTheirOwnRequests)
{
    // More than the six connections to which Qt would limit one host.
    QList<RequestModel> requests;
    // The helper waits for each request to reach the server, so index N on the server is request N
    // in the list and eight calls are open at once.
    for (int index = 0; index < 8; ++index)
        send(requests.emplace_back(RequestModel::make("S", "M")));
    // Answers from the last to the first, each with its own index as the code. The code is sent as
    // a number and must come back as text: 7 becomes "7".
    for (int index = 7; index >= 0; --index) {
        server.request(index).reply(Json::serialize(QJsonObject{{"resultCode", index}}));
        const ApiEvent event = nextEvent();
        EXPECT_EQ(event.resultCode, QString::number(index));
        EXPECT_EQ(event.uid, requests[index].uid);
        EXPECT_EQ(event.request, requests[index]);
    }
}

TEST_F(Sender, ReadsEveryShapeOfReply)
{
    const struct {
        QByteArray body;
        ApiEvent::Type type;
        QString resultCode;
        // Left out, it takes the value of the body: the event then carries the entire reply. That
        // is expected where "data" is absent and also where it is 0.
        QByteArray data = body;
    } cases[] = {
        {R"({"resultCode": "owc_100", "data": {"a": 1}})", ApiEvent::SUCCESS, "owc_100", R"({"a": 1})"},
        {R"({"resultCode": 200, "message": "Hi"})", ApiEvent::SUCCESS, "200"},
        {R"({"resultCode": "x", "data": 0})", ApiEvent::SUCCESS, "x"},
        {"[]", ApiEvent::SUCCESS, ""},
        {"null", ApiEvent::DATA_ERROR, ""},
        {"0", ApiEvent::DATA_ERROR, ""},
        {"", ApiEvent::DATA_ERROR, ""},
        {"<html>", ApiEvent::DATA_ERROR, ""},
    };
    for (const auto &expected : cases) {
        SCOPED_TRACE(expected.body.toStdString());
        send().reply(expected.body);
        const ApiEvent event = nextEvent();
        EXPECT_EQ(event.type, expected.type);
        EXPECT_EQ(event.resultCode, expected.resultCode);
        // For the four data errors the expected data is whatever Json::parse makes of the same
        // text, even where it isn't JSON.
        EXPECT_EQ(event.data, Json::parse(expected.data));
    }
}

// The second call is answered and cancelled inside the listener for the first, so its reply has
// been sent but not yet reported. Cancelling the first call's own uid there must do no harm
// either.
TEST_F(Sender, TheListenerMayCancelACallWhoseReplyIsOnItsWay)
{
    const RequestModel first = RequestModel::make("S", "M"), cancelled = RequestModel::make("S", "M"),
                       last = RequestModel::make("S", "M");
    ApiManager::setCallbackListener(&context, [&](const ApiEvent &event) {
        events.append(event);
        server.request(1).reply("{}");
        ApiManager::cancel(event.uid);
        ApiManager::cancel(cancelled.uid);
    });
    send(first);
    send(cancelled);
    server.request(0).reply("{}");
    EXPECT_EQ(nextEvent().uid, first.uid);
    send(last).reply("{}");
    // An event from the cancelled call would stand in the list ahead of this one, and the uid
    // would differ.
    EXPECT_EQ(nextEvent().uid, last.uid);
}

// One envelope is sent twice, so both sendings share a uid. Cancelling that uid while the first is
// being reported must not take the second along, which still has to bring the count to 2.
TEST_F(Sender, TheListenerCancelsTheAnsweredSendingAndNotALaterOne)
{
    const RequestModel request = RequestModel::make("S", "M");
    int answered = 0;
    ApiManager::setCallbackListener(&context, [&](const ApiEvent &event) {
        if (++answered == 1)
            ApiManager::cancel(event.uid);
    });
    send(request);
    send(request);
    server.request(0).reply("{}");
    EXPECT_TRUE(waitUntil([&] { return answered == 1; }));
    server.request(1).reply("{}");
    EXPECT_TRUE(waitUntil([&] { return answered == 2; }));
}

TEST_F(Sender, GoesToTheAddressAndWithTheMethodItIsGiven)
{
    const RequestModel request{.service = "S", .method = "M", .data = {{"a", 1}}};
    // An address given here takes the place of the one from init, for this call only: the GET
    // below gives none and goes to "/api/".
    ApiManager::send(request, "POST", server.url("/other/"));
    const auto posted = server.request(0);
    EXPECT_EQ(posted.method + posted.path, "POST/other/");
    EXPECT_EQ(jsonOf(posted.body)["uid"], request.uid);
    posted.reply("{}");
    EXPECT_EQ(nextEvent().uid, request.uid);

    ApiManager::send(request, "GET");
    const auto got = server.request(1);
    // The recorded path still includes the query. For a GET the envelope travels there, one item
    // per member, with the data as JSON text.
    const QUrlQuery query(QUrl(QString::fromUtf8(got.path)));
    EXPECT_EQ(got.method + QUrl(QString::fromUtf8(got.path)).path().toUtf8(), "GET/api/");
    EXPECT_EQ(query.queryItemValue("service"), "S");
    EXPECT_EQ(query.queryItemValue("uid"), request.uid);
    // Full decoding is needed to turn the percent-encoded braces and quotes back into JSON that
    // can be parsed.
    EXPECT_EQ(jsonOf(query.queryItemValue("data", QUrl::FullyDecoded).toUtf8()), request.data);
    EXPECT_EQ(query.queryItemValue("isSigned"), "false");
    got.reply("{}");
    EXPECT_EQ(nextEvent().type, ApiEvent::SUCCESS);
}

TEST_F(Sender, ACallWhoseConnectionDropsIsNotRepeated)
{
    server.setHandler([](const TestServer::Exchange &exchange) { exchange.close(); });
    // Tries both a small and a large body, as the connection may drop at different stages of
    // sending.
    for (const qsizetype size : {0, 200'000}) {
        send({.data = {{"comment", QString(size, 'x')}}});
        expectFault("NetworkError");
    }
    // The two calls made two requests. Waiting in vain for a third shows that nothing is sent
    // again behind the caller's back, which matters for calls that create something.
    EXPECT_FALSE(waitUntil([this] { return server.requestCount() > 2; }, 200ms));
}

// The server closes each connection after its reply has been read. The following round must then
// succeed, even if the client had kept that connection for reuse.
TEST_F(Sender, AConnectionThatTheServerClosesDoesNotFailTheNextCall)
{
    for (int round = 0; round < 5; ++round) {
        const auto exchange = send();
        exchange.reply("{}");
        EXPECT_EQ(nextEvent().type, ApiEvent::SUCCESS);
        exchange.close();
    }
}

TEST_F(Sender, ABadStatusARedirectOrHalfAReplyIsAFault)
{
    // The body would be a valid reply, but the status decides first, so the result code in it
    // never counts.
    send().reply(R"({"resultCode": "orc_400"})", 500);
    expectFault("BadStatus", 500);

    TestServer elsewhere;
    // Both kinds of redirect are reported with their own status instead of being followed, and the
    // second server must see no request.
    for (const int status : {302, 307}) {
        send().redirect(elsewhere.url(), status);
        expectFault("BadStatus", status);
    }
    EXPECT_EQ(elsewhere.requestCount(), 0u);

    const auto exchange = send();
    // Announces 100 bytes but sends 2 before closing. The status line had arrived, so the fault
    // carries 200 and not 0.
    exchange.write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{}");
    exchange.close();
    expectFault("NetworkError", 200);
}

TEST_F(Sender, SilenceTimesOutButASlowReplyDoesNot)
{
    // Must be set before sending. The limit is on silence and not on the whole transfer: the slow
    // reply sends 15 bytes at 100 ms each, about 1.5 s in total, and still succeeds.
    TransferLimits::reply.timeout = 1s;
    const auto slow = send();
    slow.write("HTTP/1.1 200 OK\r\nContent-Length: 15\r\n\r\n");
    // Fifteen ones form a number other than 0, which is accepted as a reply, whereas a bare 0
    // would be a data error.
    Scheduler::every(100ms, &context, [slow] { slow.write("1"); });
    EXPECT_EQ(nextEvent().type, ApiEvent::SUCCESS);

    const auto silent = send();
    expectFault("Timeout");
    // A timeout must also close the connection, not just report the fault.
    EXPECT_TRUE(waitUntil([&] { return !silent.isOpen(); }));
}

TEST_F(Sender, AReplyIsBoundedHoweverItComes)
{
    TransferLimits::reply.maxBytes = 1000;
    // One byte over the limit, and only announced: the fault comes from the header, since no body
    // is ever sent.
    send().write("HTTP/1.1 200 OK\r\nContent-Length: 1001\r\n\r\n");
    expectFault("TooLarge", 200);

    // Without a Content-Length the excess shows only by counting the bytes that arrive.
    send().write("HTTP/1.1 200 OK\r\n\r\n" + QByteArray(1001, '1'));
    expectFault("TooLarge", 200);

    // qCompress puts four bytes of length before the zlib stream, and dropping them leaves what
    // "deflate" stands for. The 100,000 equal bytes shrink to well under 1000, so the limit must
    // apply to the unpacked size.
    const QByteArray deflated = qCompress(QByteArray(100'000, '1')).mid(4);
    send().reply(deflated, 200, "Content-Encoding: deflate\r\n");
    expectFault("TooLarge", 200);
}

TEST_F(Sender, AnUnusableAddressIsAFaultThatComesLater)
{
    for (const char *url : {"file:///etc/passwd", "ftp://127.0.0.1/", "data:,{}", ""}) {
        ApiManager::init(url);
        ApiManager::send({});
        // The fault must not be reported from inside send, so that callers can finish their own
        // work before the listener runs.
        EXPECT_TRUE(events.isEmpty());
        expectFault("BadAddress");
    }
    // The temporary server is gone once this statement ends, which leaves a well-formed address
    // where nobody listens.
    ApiManager::init(TestServer().url());
    ApiManager::send({});
    expectFault("NetworkError");
}

TEST_F(Sender, AVisitReachesThePageAndReportsNothing)
{
    ApiManager::visit(server.url("/paid?order=1"));
    const auto visit = server.request(0);
    EXPECT_EQ(visit.method + visit.path, "GET/paid?order=1");
    visit.reply("{}");

    // A visit has no event to wait for, so an ordinary call follows it. If the visit had reported
    // something, that would come first and have another uid.
    const RequestModel request = RequestModel::make("S", "M");
    send(request).reply("{}");
    EXPECT_EQ(nextEvent().uid, request.uid);
}

// An empty uid passed to make counts as none and is replaced, while a given one is kept. A
// RequestModel built directly stays without a uid.
TEST(RequestModel, AnEnvelopeBuiltWithoutAUidGetsANewOne)
{
    const RequestModel first = RequestModel::make("S", "M", {}, false, "");
    const RequestModel second = RequestModel::make("S", "M");
    EXPECT_FALSE(first.uid.isEmpty());
    EXPECT_NE(first.uid, second.uid);
    EXPECT_EQ(RequestModel::make("S", "M", {}, true, "given").uid, "given");
    EXPECT_EQ(RequestModel().uid, "");
}

TEST(RequestManager, ARecordKeepsItsStateWhenItsEnvelopeIsRegisteredAgain)
{
    const RequestModel request = RequestModel::make("S", "M");
    RequestManager::registerRequest(request);
    RequestManager::setRecordState(request.uid, "waiting");
    // Setting the state of an unknown uid must be ignored and not create a record, which the count
    // of 1 below confirms.
    RequestManager::setRecordState("unknown", "waiting");
    // Registering the same uid again neither adds a second record nor resets the state to its
    // initial value.
    RequestManager::registerRequest(request);
    ASSERT_EQ(RequestManager::requests().size(), 1);
    EXPECT_EQ(RequestManager::getRecord(request.uid)->state, "waiting");
    EXPECT_EQ(RequestManager::checkRequest("S", "M"), request.uid);
    EXPECT_FALSE(RequestManager::checkRequest("Other", "M"));

    // The registry is reached through static calls and shared, so a record left here would add to
    // the count in the next test when both run in one process.
    RequestManager::remove(request.uid);
    EXPECT_FALSE(RequestManager::getRequest(request.uid));
}

TEST(RequestManager, ARecordKeepsWhatItWasFiledWithAndIsFoundByItsType)
{
    QObject frame;
    const RequestModel tagged = RequestModel::make("S", "A"), other = RequestModel::make("S", "B"),
                       alsoTagged = RequestModel::make("S", "C");
    RequestManager::registerRequest(tagged, &frame, "photo", "", "https://example.org/", "GET");
    RequestManager::registerRequest(other);
    RequestManager::registerRequest(alsoTagged, nullptr, "photo");

    const RequestManagerModel record = *RequestManager::getRecord(tagged.uid);
    EXPECT_EQ(record.frame, &frame);
    EXPECT_EQ(record.type, "photo");
    EXPECT_EQ(record.url, "https://example.org/");
    EXPECT_EQ(record.requestMethod, "GET");
    EXPECT_EQ(RequestManager::getRecord(other.uid)->requestMethod, "POST");

    // Removes only the first record of the type: the later "photo" stays, and the remaining
    // records keep their order. An unknown type changes nothing.
    RequestManager::removeByType("photo");
    RequestManager::removeByType("unknown");
    const auto left = RequestManager::requests();
    ASSERT_EQ(left.size(), 2);
    EXPECT_EQ(left[0].uid(), other.uid);
    EXPECT_EQ(left[1].uid(), alsoTagged.uid);
}

} // namespace
