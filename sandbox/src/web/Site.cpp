/*
 * Answers requests for the sandbox's files: menu archives are built from a catalogue, pictures and
 * pages are read from disk. An unknown catalogue, picture or page gives a not-found reply.
 * infoPage only works out the values and the folder, then leaves the rest to page.
 */
#include "web/Site.h"

#include "web/Archive.h"

namespace {

const std::filesystem::path kPagesFolder = SANDBOX_SOURCE_DIR "/pages";
const std::filesystem::path kPicturesFolder = SANDBOX_PICTURES_DIR;

} // namespace

HttpReply Site::archive(const Content &content, const std::string &fileName)
{
    // intOf reads the leading number, so "12.zip" gives 12 and the ending is not looked at.
    const Catalogue *catalogue = content.catalogue(intOf(fileName));
    return catalogue ? archiveOf(catalogue->data()) : HttpReply::notFound();
}

HttpReply Site::archiveOf(const Json &accountData)
{
    return {.contentType = "application/zip", .body = zipped("rc_menu.json", serialised(accountData))};
}

HttpReply Site::picture(const std::string &fileName)
{
    const bool isPng = fileName.ends_with(".png");
    // filename() drops the folders in a name, so "a/b.png" reads b.png from the pictures folder.
    const auto bytes = readFile(kPicturesFolder / std::filesystem::path(fileName).filename());
    if (!bytes || (!isPng && !fileName.ends_with(".jpg")))
        return HttpReply::notFound();
    return {.contentType = isPng ? "image/png" : "image/jpeg", .body = *bytes};
}

HttpReply Site::page(const std::string &name, const Placeholders &values)
{
    const auto body = readFile(kPagesFolder / (name + ".html"));
    if (!body)
        return HttpReply::notFound();
    // The body is filled first, because the frame gets no value but the finished body. A missing
    // frame.html makes value() throw.
    return HttpReply::html(filled(readFile(kPagesFolder / "frame.html").value(), {{"body", filled(*body, values)}}));
}

HttpReply Site::infoPage(const Content &content, const std::string &locale, const std::string &name)
{
    const auto sum = [&](const char *key) { return moneyText(centsOf(at(content.rules(), {"courier", key}))); };
    // The locale becomes a folder name, so just these three values may reach the path.
    const std::string language = locale == "ru_RU" || locale == "et_EE" ? locale : "en_US";
    return page("info/" + language + "/" + name, {{"deliveryPrice", sum("price")},
                                                  {"freeFrom", sum("freeFrom")},
                                                  {"minimumOrder", sum("minimumOrder")},
                                                  {"pointsPerEuro", textOf(at(content.rules(), {"pointsPerEuro"}))}});
}
