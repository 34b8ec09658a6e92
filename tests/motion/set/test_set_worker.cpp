#include <gtest/gtest.h>

#include "motion/set/set_worker.h"

TEST(CursorSetWorker, SendsOneAnswerWithEveryRoleInOrder) {
    auto [tx, rx] = morlo::make_channel<set::SetAnswer>();
    config::CursorConfig design;
    design.size = 32;
    set::cursor_set_worker(std::move(tx), design, 1.5f);

    auto answer = rx.recv();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->design, design);
    EXPECT_EQ(answer->scale, 1.5f);
    ASSERT_TRUE(answer->set) << answer->error;
    ASSERT_EQ(answer->set->size(), platform::cursor_roles.size());
    for (std::size_t i = 0; i < answer->set->size(); ++i) {
        EXPECT_EQ((*answer->set)[i].first, platform::cursor_roles[i].role);
        EXPECT_FALSE((*answer->set)[i].second.frames.empty());
    }
    // One answer, then the worker's end is gone.
    EXPECT_FALSE(rx.recv());
}

TEST(CursorSetWorker, PassesTheDesignsRenderErrorOn) {
    auto [tx, rx] = morlo::make_channel<set::SetAnswer>();
    config::CursorConfig design;
    design.shape = config::Shape::Image;  // an image design without an image
    set::cursor_set_worker(std::move(tx), design, 1.0f);
    auto answer = rx.recv();
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->set);
    EXPECT_EQ(answer->error, "Pick an image file first");
}

TEST(CursorSetWorker, NobodyListeningIsNoError) {
    auto [tx, rx] = morlo::make_channel<set::SetAnswer>();
    { auto gone = std::move(rx); }
    // The worker still builds the set and then drops the answer without
    // throwing or blocking.
    EXPECT_NO_THROW(set::cursor_set_worker(std::move(tx), config::CursorConfig{}, 1.0f));
}
