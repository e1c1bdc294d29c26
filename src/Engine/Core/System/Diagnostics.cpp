/*
 * Identifies the build, the installation and the kind of network link, from the program's own
 * loaded image, the stored preferences and the system's list of interfaces. Where a build id or a
 * usable link is not found, the answer is empty or `NotReachable`, not an error.
 */
#include "Engine/Core/System/Diagnostics.h"

#include "Engine/Core/System/Preferences.h"

#include <fmt/format.h>

#include <ifaddrs.h>
#include <link.h>
#include <net/if.h>
#include <random>
#include <span>

namespace {

using Bytes = std::span<const unsigned char>;

/// Each note is a header, a name and a value, padded to four bytes.
Bytes FindBuildId(Bytes notes)
{
    // Rounds up to a multiple of four: 5 becomes 8, and 4 stays 4. With a 12-byte header and a
    // 4-byte name, the value starts at byte 16.
    const auto padded = [](std::size_t size) { return (size + 3) / 4 * 4; };
    while (notes.size() >= sizeof(ElfW(Nhdr))) {
        const auto& note = *reinterpret_cast<const ElfW(Nhdr)*>(notes.data());
        const std::size_t valueStart = sizeof note + padded(note.n_namesz);
        if (note.n_type == NT_GNU_BUILD_ID)
            return notes.subspan(valueStart, note.n_descsz);
        notes = notes.subspan(valueStart + padded(note.n_descsz));
    }
    return {};
}

int ReadBuildId(dl_phdr_info* module, std::size_t, void* result)
{
    Bytes& id = *static_cast<Bytes*>(result);
    for (const auto& segment : std::span(module->dlpi_phdr, module->dlpi_phnum)) {
        // Segment addresses are relative to where the module was loaded, so its base is added.
        const auto* start = reinterpret_cast<const unsigned char*>(module->dlpi_addr + segment.p_vaddr);
        if (segment.p_type == PT_NOTE && id.empty())
            id = FindBuildId({start, segment.p_memsz});
    }
    // The first module is the program; the libraries are of no interest.
    return 1;
}

Reachability ReachabilityThrough(const ifaddrs& link)
{
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    // An interface may be listed without an address, so the pointer is tested before its family is
    // read. Loopback is left out because it reaches no other machine.
    if (!hasAddress || !(link.ifa_flags & IFF_RUNNING) || (link.ifa_flags & IFF_LOOPBACK))
        return Reachability::NotReachable;
    const std::string_view name = link.ifa_name;
    const bool isModem = name.starts_with("ww") || name.starts_with("rmnet");
    return isModem ? Reachability::ReachableViaCarrier : Reachability::ReachableViaLocalNetwork;
}

} // namespace

std::string Diagnostics::BuildId()
{
    Bytes id;
    dl_iterate_phdr(&ReadBuildId, &id);
    // The span points into the program's loaded image, not a copy, so it is still valid here. Two
    // digits a byte keep leading zeros.
    return fmt::format("{:02x}", fmt::join(id, ""));
}

std::string Diagnostics::DeviceId()
{
    constexpr std::string_view Key = "DeviceId";
    if (!Preferences::HasKey(Key)) {
        // Not the game's generator, whose sequence a replay depends on.
        std::random_device random;
        // Four draws of eight digits each make an id of 32.
        Preferences::SetString(Key, fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
    }
    return Preferences::GetString(Key);
}

Reachability Diagnostics::InternetReachability()
{
    // `std::max` relies on the order of the enumerators: a local network outranks a carrier, and
    // either outranks none.
    Reachability best = Reachability::NotReachable;
    if (ifaddrs* links = nullptr; getifaddrs(&links) == 0) {
        for (const ifaddrs* link = links; link; link = link->ifa_next)
            best = std::max(best, ReachabilityThrough(*link));
        freeifaddrs(links);
    }
    return best;
}
