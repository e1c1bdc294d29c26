#pragma once

#include "Plinkard/Advertisement/AdvertisementManager.h"
#include "Plinkard/Analytics/AnalyticsManager.h"

namespace Plinkard {

/// The way into the publisher's SDK: one manager for each service, made on first use and kept for the whole run.
namespace PlinkardSDK {

ZuvoSDK::Advertisement::AdvertisementManager& Advertisement();
ZuvoSDK::Analytics::AnalyticsManager& Analytics();

} // namespace PlinkardSDK

} // namespace Plinkard
