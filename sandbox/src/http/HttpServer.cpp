#include "http/HttpServer.h"

#include <httplib.h>

#include <thread>

namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr std::size_t kLargestRequest = 16 << 20;

class ThreadPerConnection : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { std::thread(std::move(task)).detach(); }
    void shutdown() override {}
};

/// A blocking socket that never times out and, unlike the library's own, can be broken off in mid-reply.
class Connection : public httplib::Stream {
public:
    explicit Connection(socket_t socket) : m_socket(socket)
    {
        const timeval never{};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &never, sizeof never);
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &never, sizeof never);
    }
    ~Connection() override { close(m_socket); }

    void breakOff() { ::shutdown(m_socket, SHUT_RDWR); }

    ssize_t read(char *target, size_t size) override
    {
        if (m_unread.empty()) {
            const ssize_t received = recv(m_socket, m_buffer.data(), m_buffer.size(), 0);
            if (received <= 0)
                return received;
            m_unread = {m_buffer.data(), static_cast<size_t>(received)};
        }
        const size_t copied = m_unread.copy(target, size);
        m_unread.remove_prefix(copied);
        return static_cast<ssize_t>(copied);
    }

    ssize_t write(const char *source, size_t size) override { return send(m_socket, source, size, MSG_NOSIGNAL); }
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string &, int &) const override {}
    void get_local_ip_and_port(std::string &, int &) const override {}
    socket_t socket() const override { return m_socket; }

private:
    socket_t m_socket;
    std::array<char, 16384> m_buffer;
    std::string_view m_unread;
};

thread_local Connection *currentConnection = nullptr;

void deliver(const HttpReply &reply, httplib::Response &response)
{
    response.status = reply.status;
    if (!reply.location.empty())
        response.set_header("Location", reply.location);

    switch (reply.delivery) {
    case HttpReply::Delivery::Whole:
        response.set_content(reply.body, reply.contentType);
        break;
    case HttpReply::Delivery::HeadOnly:
        response.set_content_provider(1024, reply.contentType, [](size_t, size_t, httplib::DataSink &) {
            currentConnection->breakOff();
            return false;
        });
        break;
    case HttpReply::Delivery::Nothing:
        currentConnection->breakOff();
        break;
    }
}

} // namespace

class HttpServer::Listener : public httplib::Server {
public:
    /// The library's backlog of five makes a burst of connections wait a whole second.
    void widenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

private:
    bool process_and_close_socket(socket_t socket) override
    {
        Connection connection(socket);
        currentConnection = &connection;
        // Over loopback, compressing only costs time.
        const auto uncompressed = [](httplib::Request &request) { request.headers.erase("Accept-Encoding"); };
        bool isClosed = false;
        while (!isClosed && process_request(connection, false, isClosed, uncompressed)) {
        }
        currentConnection = nullptr;
        return true;
    }
};

HttpServer::HttpServer(int port) : m_listener(std::make_unique<Listener>()), m_port(port)
{
    m_listener->new_task_queue = [] { return new ThreadPerConnection; };
    m_listener->set_tcp_nodelay(true);
    m_listener->set_payload_max_length(kLargestRequest);
    // The library's default would let a second sandbox share the port, and each would know half of the orders.
    m_listener->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    if (port == 0)
        m_port = m_listener->bind_to_any_port(kLoopback);
    if (m_port < 0 || (port != 0 && !m_listener->bind_to_port(kLoopback, port)))
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    m_listener->widenBacklog();
}

HttpServer::~HttpServer() = default;

std::string HttpServer::origin() const
{
    return std::string("http://") + kLoopback + ":" + std::to_string(m_port);
}

void HttpServer::run(const Handler &handler)
{
    const auto serve = [handler](const httplib::Request &request, httplib::Response &response) {
        const std::map<std::string, std::string> query(request.params.begin(), request.params.end());
        deliver(handler({request.method == "POST", request.path, request.get_header_value("Content-Type"), request.body,
                         query}),
                response);
    };
    m_listener->Get(".*", serve).Post(".*", serve).listen_after_bind();
}
