#include "Plinkard/PlinkardSDK.h"

namespace Plinkard::PlinkardSDK {

ZuvoSDK::Advertisement::AdvertisementManager& Advertisement()
{
    static ZuvoSDK::Advertisement::AdvertisementManager manager;
    return manager;
}

ZuvoSDK::Analytics::AnalyticsManager& Analytics()
{
    static ZuvoSDK::Analytics::AnalyticsManager manager;
    return manager;
}

} // namespace Plinkard::PlinkardSDK
