/*
 * Holds the one installed device, which is a plain NativeDevice until `install` replaces it.
 */
#include "platform/NativeDevice.h"

#include "platform/PushService.h"

namespace {

std::unique_ptr<NativeDevice> &installed()
{
    static auto device = std::make_unique<NativeDevice>();
    return device;
}

} // namespace

NativeDevice &NativeDevice::current()
{
    return *installed();
}

void NativeDevice::install(std::unique_ptr<NativeDevice> device)
{
    // The previous device is destroyed here, so references from `current` must not outlive this
    // call.
    installed() = std::move(device);
}

std::unique_ptr<PushService> NativeDevice::makePushService() const
{
    return nullptr;
}
