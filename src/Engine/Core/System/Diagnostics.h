#pragma once

#include <string>

enum class Reachability { NotReachable, ReachableViaCarrier, ReachableViaLocalNetwork };

/// What a bug report says about where it comes from.
namespace Diagnostics {

/// The linker's fingerprint of this very program, in hexadecimal; empty when it left none.
std::string BuildId();

/// Drawn at random on first use and kept with the preferences, so that it gives away nothing about the machine.
std::string DeviceId();

/// By the network interfaces that are up. Nothing is sent to find out.
Reachability InternetReachability();

} // namespace Diagnostics
