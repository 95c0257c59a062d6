#pragma once

#include <map>
#include <string>
#include <vector>

struct HttpRequest {
    bool isPost = false;
    std::string path;
    std::string contentType;
    std::string body;
    /// The query, without its percent escapes.
    std::map<std::string, std::string> query = {};

    /// The path cut at its slashes: "/a/b" gives "a" and "b".
    std::vector<std::string> segments() const;
};

struct HttpReply {
    /// How much of the reply is sent before the connection closes.
    enum class Delivery { Whole, HeadOnly, Nothing };

    int status = 200;
    std::string contentType = "text/plain; charset=UTF-8";
    std::string body;
    std::string location;
    Delivery delivery = Delivery::Whole;

    static HttpReply json(std::string text);
    static HttpReply html(std::string text);
    static HttpReply notFound();
};
