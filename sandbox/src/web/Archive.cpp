/*
 * Writes a one-file ZIP archive in memory with libzip and returns its bytes. The buffer is first
 * the archive's target and, once the archive is closed, the source from which the bytes are read.
 */
#include "web/Archive.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr int kFastestCompression = 1;

void ensureZip(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("cannot make the archive");
}

} // namespace

std::string zipped(const std::string &fileName, const std::string &content)
{
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t *archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr);
    ensureZip(archive != nullptr);
    // Closing the archive gives up one reference to the buffer.
    zip_source_keep(buffer.get());

    // The last 0 means that libzip does not take over the data. It is read in zip_close, so
    // content has to live until then.
    zip_source_t *file = zip_source_buffer(archive, content.data(), content.size(), 0);
    ensureZip(zip_file_add(archive, fileName.c_str(), file, 0) == 0);
    zip_set_file_compression(archive, 0, ZIP_CM_DEFLATE, kFastestCompression);
    // Compressing and writing happen here; before this the buffer holds no archive.
    ensureZip(zip_close(archive) == 0);

    zip_stat_t facts;
    ensureZip(zip_source_stat(buffer.get(), &facts) == 0 && zip_source_open(buffer.get()) == 0);
    std::string bytes(facts.size, '\0');
    zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    return bytes;
}
