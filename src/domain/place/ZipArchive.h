#pragma once

#include <QString>

/// Unpacks ZIP archives that come from the network and cannot be trusted.
namespace ZipArchive {

/// Far beyond any real menu, and small enough that a forged archive cannot fill the device.
constexpr qint64 kMaxBytes = 256 * 1024 * 1024;
constexpr qint64 kMaxEntries = 10'000;

/// Writes every entry below `folder`. False, with some entries possibly written, for a damaged archive, a wrong
/// checksum, a link, a name that leads outside the folder, or more than the limits above.
[[nodiscard]] bool extract(const QString &archive, const QString &folder);

} // namespace ZipArchive
