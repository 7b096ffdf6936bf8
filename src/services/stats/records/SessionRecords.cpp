/*
 * Copies the device's facts into a record when it is built and writes them when it is filled. Both
 * Fill methods put the shared fields first and leave the device's to FillDevice.
 */
#include "services/stats/records/SessionRecords.h"

#include "core/utils/PlatformUtils.h"
#include "engine/platform/Device.h"

namespace zelkor {

// The values are those of construction: a record held back by SendLater keeps them, while its
// shared fields are set on sending.
DeviceStatEvent::DeviceStatEvent() : os(PlatformUtils::GetOSVersion())
{
    const DeviceFacts& facts = Device::Get().Facts();
    cpuCount = facts.cpuCount;
    cpuClock = facts.cpuMegahertz;
    ramSize = facts.memoryMegabytes;
    gpuSize = facts.graphicsMegabytes;
    screenWidth = facts.screenWidth;
    screenHeight = facts.screenHeight;
}

// Kept apart from Fill so that a subclass can put its own fields before these, as the pause record
// does.
void DeviceStatEvent::FillDevice(IStatReceiver& receiver) const
{
    receiver.Add("os", os);
    receiver.Add("cpu_count", cpuCount);
    receiver.Add("cpu_clock", cpuClock);
    receiver.Add("ram_size", ramSize);
    receiver.Add("gpu_size", gpuSize);
    receiver.Add("screen_width", screenWidth);
    receiver.Add("screen_height", screenHeight);
}

void VisitStatEvent::Fill(IStatReceiver& receiver) const
{
    ZelkorStatEvent::Fill(receiver);
    FillDevice(receiver);
}

void ApplicationPauseStatEvent::Fill(IStatReceiver& receiver) const
{
    ZelkorStatEvent::Fill(receiver);
    receiver.Add("is_pause", isPause);
    FillDevice(receiver);
}

} // namespace zelkor
