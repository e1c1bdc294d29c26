/*
 * Stores the shared screen metrics, raising each size below 1 to 1.
 */
#include "Engine/Core/System/Screen.h"

Screen::Metrics Screen::_metrics;

void Screen::SetMetrics(const Metrics& metrics)
{
    _metrics = metrics;
    _metrics.size = glm::max(metrics.size, Vec2Int(1));
}
