// The sound device: a machine without one plays on, silently, after one
// line saying so, and without the sound library's own error reports.
#include <cstdlib>
#include <sstream>
#include <string>

#include "kit/sound_internal.h"
#include "kit_test_support.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        setenv(name, value, 1);
    }
    ~EnvironmentValue() {
        if (had_) setenv(name_, old_.c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

TEST(SoundDevice, WithoutADeviceTheMixerRunsSilentlyAfterOneLine) {
    // ALSA with a device that does not exist: what a machine without a
    // sound card meets.
    EnvironmentValue driver("SDL_AUDIODRIVER", "alsa");
    EnvironmentValue device("AUDIODEV", "reelwise_no_such_device");
    ::testing::internal::CaptureStderr();
    const bool open = kit::sound_init();
    const std::string err = ::testing::internal::GetCapturedStderr();
    kit::sound_end();

    EXPECT_TRUE(open) << "sounds keep playing, unheard";
    EXPECT_EQ(err.find("ALSA"), std::string::npos) << err;
    std::istringstream lines(err);
    int count = 0;
    for (std::string line; std::getline(lines, line);) ++count;
    EXPECT_EQ(count, 1) << err;
    EXPECT_NE(err.find("no sound device"), std::string::npos) << err;
}

}  // namespace
