#pragma once

#include "content/Content.h"
#include "http/Http.h"

#include <string>

/// The files that the sandbox serves. The names come from the address, so none of them is trusted.
namespace Site {

/// "<owner id>.zip"
HttpReply archive(const Content &content, const std::string &fileName);
HttpReply archiveOf(const Json &accountData);
HttpReply picture(const std::string &fileName);

/// A file of the pages folder inside the common frame.
HttpReply page(const std::string &name, const Placeholders &values = {});

/// A page that may quote the rules of delivery and loyalty; in English for an unknown locale.
HttpReply infoPage(const Content &content, const std::string &locale, const std::string &name);

} // namespace Site
