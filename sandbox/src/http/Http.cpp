#include "http/Http.h"

#include <sstream>

std::vector<std::string> HttpRequest::segments() const
{
    std::vector<std::string> result;
    std::istringstream stream(path);
    for (std::string segment; std::getline(stream, segment, '/');) {
        if (!segment.empty())
            result.push_back(segment);
    }
    return result;
}

HttpReply HttpReply::json(std::string text)
{
    return {.contentType = "application/json; charset=UTF-8", .body = std::move(text)};
}

HttpReply HttpReply::html(std::string text)
{
    return {.contentType = "text/html; charset=UTF-8", .body = std::move(text)};
}

HttpReply HttpReply::notFound()
{
    return {.status = 404, .body = "Not found"};
}
