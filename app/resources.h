// The resources of the executable, made by morvane-make-resources and kept in app/resources/.
#pragma once

#include <cstdint>
#include <span>

namespace morvane::app {

// Form2's picture: a 64 x 32 Windows bitmap in 16 colours with the 12-byte core header.
std::span<const uint8_t> PictureBitmap();
// The application icon: 32 x 32 in 2 colours, 32 x 32 in 16 colours, 16 x 16 in 16 colours.
std::span<const uint8_t> ApplicationIcon();

}  // namespace morvane::app
