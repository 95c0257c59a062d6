#pragma once

#include "http/Http.h"
#include "support/Json.h"

#include <optional>
#include <string>
#include <vector>

/// One way for an exchange to go wrong, and the exchanges that it is meant for.
struct Fault {
    static Fault fromJson(const Json &record);

    /// "status", "drop", "stall", "body", "truncate", "reply", "patch" or "scramble".
    std::string kind;
    /// The status, the body, the reply record, the patch or the seed.
    Json value;
    /// Whether the request takes effect before its reply is spoilt or held.
    bool isCarriedOut = false;

    /// A method of the API or a kind of download, or "*" for all. When empty, `exchange` picks by number.
    std::string target;
    int exchange = 0;
    /// Negative for ever.
    int times = 1;
    /// How many exchanges of the target pass unharmed first.
    int spared = 0;

    HttpReply spoil(const HttpRequest &request, HttpReply reply) const;
};

/// The faults that wait for their exchange, in the order in which they were planned.
class Faults {
public:
    void plan(Fault fault) { m_planned.push_back(std::move(fault)); }
    std::optional<Fault> take(const std::string &target, int exchange);
    void clear() { m_planned.clear(); }
    void clearStalls();

private:
    std::vector<Fault> m_planned;
};
