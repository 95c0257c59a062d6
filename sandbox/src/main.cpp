#include "Options.h"
#include "Router.h"
#include "http/HttpServer.h"

#include <csignal>
#include <fstream>
#include <iostream>

namespace {

void writeAccountData(const Catalogue &catalogue, const std::string &fileName)
{
    std::ofstream file(fileName, std::ios::binary);
    if (!(file << serialised(catalogue.data()) << std::flush))
        throw std::runtime_error("cannot write " + fileName);
}

void runSandbox(const Options &options)
{
    HttpServer server(options.port);
    World world(server.origin(), options.scenario, options.smsCode);
    const int firstOwnerId = world.content.catalogues().begin()->first;
    if (options.productCount > 0)
        world.content.enlargeMenu(firstOwnerId, options.productCount);
    if (!options.accountDataFile.empty())
        return writeAccountData(*world.content.catalogue(firstOwnerId), options.accountDataFile);

    Router router(world, options.hasControl);
    std::cout << server.origin() << "/api/" << std::endl;
    server.run([&router](const HttpRequest &request) { return router.handle(request); });
}

} // namespace

int main(int argc, char **argv)
{
    // All state is in memory, so there is nothing to finish, and no held reply can delay the end.
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { std::_Exit(EXIT_SUCCESS); });
    // Whoever started the sandbox may stop reading after the first line.
    std::signal(SIGPIPE, SIG_IGN);

    try {
        const Options options = Options::parse({argv + 1, argv + argc});
        if (options.wantsHelp)
            std::cout << Options::usage();
        else
            runSandbox(options);
        return EXIT_SUCCESS;
    } catch (const std::exception &error) {
        std::cerr << "zorvik-sandbox: " << error.what() << std::endl;
        return EXIT_FAILURE;
    }
}
