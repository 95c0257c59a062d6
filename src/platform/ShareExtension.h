#pragma once

#include <QString>

#include <memory>

/// The device's share sheet. Until one is installed, sharing is not supported and does nothing.
class ShareExtension {
public:
    virtual ~ShareExtension() = default;

    static ShareExtension &shared() { return *installed(); }
    static void install(std::unique_ptr<ShareExtension> extension) { installed() = std::move(extension); }

    virtual bool isSupported() const { return false; }
    /// Offers plain text to other applications.
    virtual void share(const QString & /*text*/) {}

private:
    static std::unique_ptr<ShareExtension> &installed()
    {
        static auto extension = std::make_unique<ShareExtension>();
        return extension;
    }
};
