#include "control/Faults.h"

#include <algorithm>

Fault Fault::fromJson(const Json &record)
{
    return {record.at("kind"),          at(record, {"value"}),       record.value("isCarriedOut", false),
            record.value("target", ""), record.value("exchange", 0), record.value("times", 1),
            record.value("spared", 0)};
}

HttpReply Fault::spoil(const HttpRequest &request, HttpReply reply) const
{
    if (kind == "status")
        return {.status = intOf(value), .body = "The sandbox was told to fail."};
    if (kind == "body")
        return HttpReply::html(textOf(value));
    if (kind == "reply")
        return HttpReply::json(serialised(value));
    // HTTP clients quietly repeat a GET that got no answer at all, which would hide the fault.
    if (kind == "drop")
        return {.delivery = request.isPost ? HttpReply::Delivery::Nothing : HttpReply::Delivery::HeadOnly};

    if (kind == "truncate")
        reply.body.resize(reply.body.size() / 2);
    if (kind == "patch") {
        Json record = Json::parse(reply.body, nullptr, false);
        record.merge_patch(value);
        reply.body = serialised(record);
    }
    return reply;
}

std::optional<Fault> Faults::take(const std::string &target, int exchange)
{
    const auto planned = std::ranges::find_if(m_planned, [&](const Fault &fault) {
        return fault.target.empty() ? fault.exchange == exchange : fault.target == target || fault.target == "*";
    });
    if (planned == m_planned.end() || planned->spared-- > 0)
        return std::nullopt;
    const Fault fault = *planned;
    if (--planned->times == 0)
        m_planned.erase(planned);
    return fault;
}

void Faults::clearStalls()
{
    std::erase_if(m_planned, [](const Fault &fault) { return fault.kind == "stall"; });
}
