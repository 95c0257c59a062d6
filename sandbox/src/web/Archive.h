#pragma once

#include <string>

/// The bytes of a ZIP archive that holds one file.
std::string zipped(const std::string &fileName, const std::string &content);
