/*
 * Turns the command line into Options and holds the help text. parse() reads from left to right,
 * and an option that takes a value consumes the argument after it. Whatever does not fit is thrown
 * as a std::runtime_error whose message names the option or the port. The program's own name must
 * not be among the arguments, as the first one is already read as an option.
 */
#include "Options.h"

#include "support/Text.h"

#include <stdexcept>

namespace {

constexpr int kHighestPort = 65535;

std::string digitsFor(const std::string &option, const std::string &value, std::size_t mostDigits)
{
    // The limits of five and six digits also keep std::stoi within the range of an int.
    if (value.empty() || value.size() > mostDigits || digitsOf(value) != value)
        throw std::runtime_error(option + " takes 1 to " + std::to_string(mostDigits) + " digits");
    return value;
}

} // namespace

Options Options::parse(const std::vector<std::string> &arguments)
{
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string option = *next++;
        // Moves on by one argument at each call, so only the branches of options with a value call
        // it.
        const auto value = [&] {
            if (next == arguments.end())
                throw std::runtime_error(option + " needs a value");
            return *next++;
        };
        // The SMS code stays text, so 0042 keeps its zeros. A repeated option overwrites the
        // earlier value.
        if (option == "--port")
            options.port = std::stoi(digitsFor(option, value(), 5));
        else if (option == "--sms-code")
            options.smsCode = digitsFor(option, value(), 6);
        else if (option == "--scenario")
            options.scenario = value();
        else if (option == "--control")
            options.hasControl = true;
        else if (option == "--products")
            options.productCount = std::stoi(digitsFor(option, value(), 6));
        else if (option == "--write-account-data")
            options.accountDataFile = value();
        else if (option == "--help")
            options.wantsHelp = true;
        else
            throw std::runtime_error("unknown option " + option + "; try --help");
    }
    // Five digits reach 99999, so 70000 passes digitsFor() and is refused here.
    if (options.port > kHighestPort)
        throw std::runtime_error("there is no port " + std::to_string(options.port));
    return options;
}

const char *Options::usage()
{
    return R"(Usage: zorvik-sandbox [OPTION]...
A stand-in ordering server on loopback. Its first line of output is its API address.

  --port N                   listen on this port instead of a free one
  --sms-code CODE            the code of every SMS instead of a random one
  --scenario NAME            default, delivery-at-start, one-restaurant or large
  --products N               grow the first restaurant's menu to N products
  --write-account-data FILE  write the first restaurant's account data and exit
  --control                  accept the commands of the tests under /control/
)";
}
