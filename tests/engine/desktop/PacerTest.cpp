#include <fstream>

#include "engine/desktop/DesktopTest.h"

using namespace Engine;

namespace {

/// A field of /proc/self/status, in KiB.
long StatusKiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            return std::stol(line.substr(field.size()));
        }
    }
    return -1;
}

}  // namespace

class PacerTest : public DesktopTest {};

// A software rasteriser that is handed a whole frame at once queues all of it before it starts, a copy of its state
// for each change of texture included: with many small pictures that is tens of MiB, which the heap keeps.
TEST_F(PacerTest, AFrameOfManyPicturesQueuesLittleForTheRasteriser) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address checker keeps freed memory resident on purpose";
#endif
    constexpr int Columns = 48;
    constexpr int Rows = 25;
    std::string scene = R"(<Object inset="0">)";
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const std::string name = fmt::format("dot{}", row * Columns + column);
            WriteSvg(name, "", fmt::format(R"(<rect width="100" height="100" fill="#{:06X}"/>)", row * 4000 + column));
            scene += fmt::format(R"(<Image sprite="{}" size="36 36" pos="{} {}"/>)", name, column * 40 - 940,
                                 row * 40 - 480);
        }
    }
    Make(scene + "</Object>");
    Shoot();
    std::ofstream("/proc/self/clear_refs") << "5";  // The peak starts again from what is resident now.
    const long before = StatusKiB("VmHWM:");
    if (before != StatusKiB("VmRSS:")) {
        GTEST_SKIP() << "the peak of resident memory cannot be set back here";
    }
    Shoot();
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            ASSERT_EQ(At(column * 40 - 940, row * 40 - 480), static_cast<uint32_t>(row * 4000 + column))
                << "dot " << row * Columns + column;
        }
    }
    EXPECT_LT(StatusKiB("VmHWM:") - before, 10 * 1024) << "KiB more at the peak";
}
