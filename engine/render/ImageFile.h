#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Keldo::Engine {

// An image file read back as 8-bit RGBA rows from the top; for tools and tests that check
// what a screenshot shows.
struct ImageFile {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    // The pixel at design coordinates (origin bottom-left), as 0xRRGGBBAA; 0 outside.
    uint32_t pixel(int x, int yUp) const;
};

// False (and logged) when the file cannot be read.
bool readImageFile(const std::string& path, ImageFile& out);

} // namespace Keldo::Engine
