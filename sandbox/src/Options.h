#pragma once

#include <string>
#include <vector>

/// The command line.
struct Options {
    /// Throws when an option is unknown or its value is missing or unfit.
    static Options parse(const std::vector<std::string> &arguments);
    static const char *usage();

    int port = 0;
    std::string smsCode;
    std::string scenario = "default";
    bool hasControl = false;
    int productCount = 0;
    std::string accountDataFile;
    bool wantsHelp = false;
};
