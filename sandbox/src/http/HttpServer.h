#pragma once

#include "http/Http.h"

#include <functional>
#include <memory>
#include <string>

/// Listens on loopback and gives each connection a thread of its own, so that neither idle connections nor
/// held replies keep anybody waiting.
class HttpServer {
public:
    using Handler = std::function<HttpReply(const HttpRequest &)>;

    /// Port 0 takes a free one. Throws when the port cannot be had.
    explicit HttpServer(int port);
    ~HttpServer();

    std::string origin() const;

    /// Serves until the process ends. The handler is called from many threads.
    void run(const Handler &handler);

private:
    class Listener;
    std::unique_ptr<Listener> m_listener;
    int m_port;
};
