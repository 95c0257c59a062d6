#include "platform/NativeDevice.h"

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
    installed() = std::move(device);
}
