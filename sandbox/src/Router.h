#pragma once

#include "control/Traffic.h"
#include "http/Http.h"
#include "state/World.h"

#include <mutex>

/// Leads each HTTP request to what answers it, one at a time, and lets the planned faults happen on the way.
class Router {
public:
    Router(World &world, bool hasControl) : m_world(world), m_hasControl(hasControl) {}

    HttpReply handle(const HttpRequest &request);

private:
    using Lock = std::unique_lock<std::mutex>;

    HttpReply control(const std::string &command, const HttpRequest &request);
    HttpReply serveUnderTest(const HttpRequest &request, Lock &lock);
    HttpReply serve(const HttpRequest &request, Lock &lock);
    HttpReply scrambled(const HttpRequest &request, const HttpReply &reply, int seed) const;
    void stall(Lock &lock);

    World &m_world;
    const bool m_hasControl;
    Traffic m_traffic;
    std::mutex m_mutex;
};
