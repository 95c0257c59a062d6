/*
 * Answers the sandbox's HTTP requests, from API calls and archives to bank pages and map tiles.
 * handle() takes the mutex that guards the world and the traffic, and without test control passes
 * the request straight to serve(). With it, commands under /control/ are run, and other requests
 * go through serveUnderTest(), which logs them and applies a fault if one is due. The lock is
 * handed down because serve() and stall() let go of it for a while, so state read before those
 * calls may have changed after them.
 */
#include "Router.h"

#include "api/Api.h"
#include "control/Control.h"
#include "control/Scrambler.h"
#include "web/BankPage.h"
#include "web/MapTiles.h"
#include "web/Site.h"

#include <algorithm>
#include <iostream>

namespace {

constexpr char kApiPath[] = "/api/";

/// The entry of the exchange log. Its target is the method of an API request, else the kind of thing asked for.
Json describeExchange(const HttpRequest &request)
{
    if (request.path == kApiPath) {
        // Parses without exceptions: a malformed body is logged as an empty object and does not
        // end the request here.
        const Json envelope = Json::parse(request.body, nullptr, false);
        return {{"target", textOf(at(envelope, {"method"}))},
                {"path", request.path},
                {"request", envelope.is_object() ? envelope : Json::object()}};
    }
    // Faults are matched by these names too. A request for /pictures/a.png is a "picture"; /eula/x
    // has no entry and is a "page".
    static const std::map<std::string, std::string> kinds{{"archives", "archive"}, {"pictures", "picture"},
                                                          {"img", "picture"},      {"tiles", "tile"},
                                                          {"bank", "bank"},        {"payment", "paymentResult"}};
    const auto path = request.segments();
    return {{"target", !path.empty() && kinds.contains(path[0]) ? kinds.at(path[0]) : "page"}, {"path", request.path}};
}

} // namespace

HttpReply Router::handle(const HttpRequest &request)
{
    try {
        Lock lock(m_mutex);
        if (!m_hasControl)
            return serve(request, lock);
        // Decided before serveUnderTest(), so commands are not logged, meet no faults and still
        // get through while isDown is set.
        if (request.isPost && request.path.starts_with("/control/"))
            return control(request.segments().back(), request);
        return serveUnderTest(request, lock);
    } catch (const std::exception &error) {
        std::cerr << "Failed to serve " << request.path << ": " << error.what() << std::endl;
        return {.status = 500, .body = error.what()};
    }
}

HttpReply Router::control(const std::string &command, const HttpRequest &request)
{
    const Json arguments = m_world.content.withPlaceholdersFilled(request.body);
    return HttpReply::json(serialised({{"result", runControlCommand(m_world, m_traffic, command, arguments)}}));
}

HttpReply Router::serveUnderTest(const HttpRequest &request, Lock &lock)
{
    const HttpReply silence{.delivery = HttpReply::Delivery::Nothing};
    if (m_traffic.isDown)
        return silence;

    // An index, not a reference: other requests can append to the log while the lock is released,
    // which may move its entries.
    const std::size_t index = m_traffic.exchanges.size();
    const std::string target = m_traffic.exchanges.emplace_back(describeExchange(request))["target"];
    // Exchanges are numbered from 1 here, so the entry at index 0 is passed as 1.
    const auto fault = m_traffic.faults.take(target, static_cast<int>(index) + 1);

    std::optional<HttpReply> reply;
    // A fault that is carried out lets the request take its effect on the world first and changes
    // only what the client gets back.
    if (!fault || fault->isCarriedOut)
        reply = serve(request, lock);
    if (fault && fault->kind == "stall") {
        stall(lock);
        // The lock was free during the stall, so a command may have taken the server down
        // meanwhile.
        if (m_traffic.isDown)
            return silence;
        if (!reply)
            reply = serve(request, lock);
    } else if (fault && fault->kind == "scramble") {
        reply = scrambled(request, *reply, intOf(fault->value));
    } else if (fault) {
        reply = fault->spoil(request, reply.value_or(HttpReply()));
    }

    // Read after the fault has acted, so the log holds the code of the reply as it goes out. A
    // spoilt body must not throw, hence the parsing without exceptions.
    if (request.path == kApiPath)
        m_traffic.exchanges[index]["resultCode"] = at(Json::parse(reply->body, nullptr, false), {"resultCode"});
    return *reply;
}

HttpReply Router::serve(const HttpRequest &request, Lock &lock)
{
    if (request.path == kApiPath)
        return HttpReply::json(serialised(answerApiRequest(m_world, request)));

    const std::vector<std::string> path = request.segments();
    // Compares the length first, so path[0] is not read when the path is empty.
    const auto is = [&](const char *first, std::size_t length) { return path.size() == length && path[0] == first; };
    if (request.isPost) {
        // A POST to /bank/7/pay has three segments and settles payment 7. Other POSTs outside the
        // API are not found.
        const bool isButton = is("bank", 3) && (path[2] == "pay" || path[2] == "decline");
        return isButton ? BankPage::decide(m_world, path[1], path[2] == "pay") : HttpReply::notFound();
    }
    if (is("archives", 2))
        return Site::archive(m_world.content, path[1]);
    if (is("pictures", 2))
        return Site::picture(path[1]);
    // For example, /img/cache/category_to_width/12 gives section-12.png.
    if (is("img", 4) && path[1] == "cache" && path[2] == "category_to_width")
        return Site::picture("section-" + std::to_string(intOf(path[3])) + ".png");
    if (is("eula", 2))
        return Site::infoPage(m_world.content, m_world.locale, "privacy");
    if (is("pages", 2))
        return Site::infoPage(m_world.content, m_world.locale, path[1]);
    if (is("bank", 2))
        return BankPage::form(m_world, path[1]);
    if (is("payment", 2))
        return BankPage::result(path[1] == "success");
    if (is("tiles", 1)) {
        const auto &query = request.query;
        const auto number = [&query](const char *key) { return query.contains(key) ? intOf(query.at(key)) : -1; };
        // Only the road map is drawn.
        if (!query.contains("lyrs") || query.at("lyrs") != "r")
            return HttpReply::notFound();
        // Drawing takes a while and needs no state.
        lock.unlock();
        const HttpReply tile = mapTile(number("z"), number("x"), number("y"));
        // serveUnderTest() goes on to use the log after this returns, so the lock has to be held
        // again.
        lock.lock();
        return tile;
    }
    return path.empty() ? Site::infoPage(m_world.content, m_world.locale, "about") : HttpReply::notFound();
}

HttpReply Router::scrambled(const HttpRequest &request, const HttpReply &reply, int seed) const
{
    // Each reply differs from the one before, but not with the order in which different requests arrive.
    const std::string target = describeExchange(request)["target"];
    // The current request is already in the log, so the first of its target gets 1. The third
    // archive gets 3, however many API calls came between.
    const auto number =
        std::ranges::count(m_traffic.exchanges, target, [](auto &one) { return textOf(one["target"]); });
    Scrambler scrambler({seed, static_cast<int>(std::hash<std::string>()(target)), static_cast<int>(number)});

    if (request.path == kApiPath)
        return HttpReply::json(serialised(scrambler.scrambled(Json::parse(reply.body))));
    const Catalogue *catalogue =
        target == "archive" ? m_world.content.catalogue(intOf(request.segments().back())) : nullptr;
    // Anything that is neither an API reply nor an archive with a catalogue passes unchanged.
    return catalogue ? Site::archiveOf(scrambler.scrambledAccountData(catalogue->data())) : reply;
}

void Router::stall(Lock &lock)
{
    ++m_traffic.stalledCount;
    const int releasesBefore = m_traffic.releaseCount;
    // Waiting frees the mutex, so the command that releases can get in. Comparing counts ignores
    // spurious wake-ups and earlier releases: a stall that begins at count 2 lasts until the count
    // changes.
    m_traffic.released.wait(lock, [&] { return m_traffic.releaseCount != releasesBefore; });
}
