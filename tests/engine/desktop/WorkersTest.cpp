#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "engine/desktop/Workers.h"

using namespace Engine;

// Each picture being painted holds scratch surfaces of its size: side by side they must stay within the limit, and one
// larger than the limit must still be painted.
TEST(WorkersTest, PaintsNoMoreAtOnceThanTheLimitAndTheLargestAlone) {
    struct Case {
        std::vector<float> costs;
        float mostAtOnce;
    };
    const std::vector<Case> cases = {
        {{60, 60, 60, 60}, 60},
        {{30, 30, 30, 30, 30, 30}, 90},
        {{500, 20, 20}, 500},
    };
    for (const Case& test : cases) {
        Desktop::Workers workers;
        workers.Limit(100);
        std::mutex mutex;
        float running = 0;
        float most = 0;
        std::vector<std::future<Desktop::Bitmap>> results;
        for (const float cost : test.costs) {
            results.push_back(workers.Add(cost, [&, cost] {
                {
                    const std::lock_guard lock(mutex);
                    running += cost;
                    most = std::max(most, running);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                const std::lock_guard lock(mutex);
                running -= cost;
                return Desktop::Bitmap(Vec2{1, 1});
            }));
        }
        for (auto& result : results) {
            ASSERT_EQ(result.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        }
        EXPECT_LE(most, test.mostAtOnce) << test.costs.size() << " jobs of " << test.costs.front();
    }
}
