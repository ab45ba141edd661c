// Whatever a test of this program runs, in process or as a child, its backups stay out of the
// user's data folder: the whole run gets a data folder of its own. Fixtures that look at the
// backups set one of their own on top.
#include <gtest/gtest.h>

#include <memory>

#include "scoped_env.h"
#include "temp_folder.h"

namespace {

class OwnDataHome : public ::testing::Environment {
  public:
    void SetUp() override {
        folder_ = std::make_unique<TempFolder>();
        env_ = std::make_unique<ScopedEnv>(DATA_HOME_VARIABLE, folder_->path().string());
    }
    void TearDown() override {
        env_.reset();
        folder_.reset();
    }

  private:
    std::unique_ptr<TempFolder> folder_;
    std::unique_ptr<ScopedEnv> env_;
};

[[maybe_unused]] const ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new OwnDataHome);

}  // namespace
