#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "walk_driver.h"

namespace {

// The seeds and length of a walk come from the environment for long runs (scripts/editor-walk.sh);
// the suite walks a fixed set.
std::vector<unsigned> walkSeeds() {
    if (const char* seeds = std::getenv("EDITOR_WALK_SEEDS")) {
        std::vector<unsigned> list;
        std::istringstream words(seeds);
        for (std::string word; std::getline(words, word, ',');) {
            list.push_back(static_cast<unsigned>(std::stoul(word)));
        }
        return list;
    }
    return {1, 2, 3, 4, 5, 6, 7, 8};
}

int walkSteps() {
    const char* steps = std::getenv("EDITOR_WALK_STEPS");
    return steps != nullptr ? std::atoi(steps) : 400;
}

TEST(EditorWalkTest, TheWindowsAgreeWithTheModelAfterEveryStep) {
    for (const unsigned seed : walkSeeds()) {
        const auto failure = walkEditor(seed, walkSteps());
        EXPECT_FALSE(failure) << *failure;
    }
}

}  // namespace
