#include "Engine/Input/Input.h"

#include "Engine/Scene/FrameLoop.h"

#include <algorithm>
#include <vector>

namespace {

/// Something that a source has reported and no frame has shown yet.
struct Report {
    int fingerId;
    TouchPhase phase;
    Vec2 position;
};

std::vector<Report> reports;
std::vector<Touch> touches;
/// Fingers whose remaining reports belong to a later frame.
std::vector<int> deferred;
Vec2 pointerPosition;

bool HasEnded(const Touch& touch)
{
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

/// False when the finger has already had its say in this frame.
bool TryShow(const Report& report)
{
    const auto touch = std::ranges::find(touches, report.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
        if (report.phase == TouchPhase::Began)
            touches.push_back({report.fingerId, TouchPhase::Began, report.position, {}});
        return true;
    }
    if (touch->phase == TouchPhase::Began || HasEnded(*touch))
        return false;

    if (report.phase == TouchPhase::Began) {
        // Its release never came: the old touch makes way.
        touch->phase = TouchPhase::Canceled;
        return false;
    }
    // Listeners follow a drag by its held frames, so even the quickest flick is shown moving before it ends.
    if (report.phase != TouchPhase::Moved && touch->phase == TouchPhase::Moved)
        return false;

    if (report.phase != TouchPhase::Canceled) {
        touch->delta += report.position - touch->position;
        touch->position = report.position;
    }
    if (report.phase != TouchPhase::Moved || touch->delta != Vec2(0))
        touch->phase = report.phase;
    return true;
}

void AdvanceTouches()
{
    std::erase_if(touches, HasEnded);
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }

    deferred.clear();
    std::size_t kept = 0;
    for (const Report& report : reports) {
        const bool isWaiting = std::ranges::count(deferred, report.fingerId) > 0;
        if (!isWaiting && TryShow(report))
            continue;
        if (!isWaiting)
            deferred.push_back(report.fingerId);
        reports[kept++] = report;
    }
    reports.resize(kept);
}

void Add(int fingerId, TouchPhase phase, Vec2 position)
{
    pointerPosition = position;
    reports.push_back({fingerId, phase, position});
}

const FrameSystem touchSystem(FramePhase::Input, &AdvanceTouches);

} // namespace

namespace Input {

std::span<const Touch> Touches()
{
    return touches;
}

Vec2 PointerPosition()
{
    return pointerPosition;
}

void Press(int fingerId, Vec2 position)
{
    Add(fingerId, TouchPhase::Began, position);
}

void Move(int fingerId, Vec2 position)
{
    Add(fingerId, TouchPhase::Moved, position);
}

void Release(int fingerId, Vec2 position)
{
    Add(fingerId, TouchPhase::Ended, position);
}

void Cancel(int fingerId)
{
    Add(fingerId, TouchPhase::Canceled, pointerPosition);
}

} // namespace Input
