#pragma once

/// How what is drawn combines with what is behind it.
enum class BlendMode { Opaque, Alpha, Additive };
