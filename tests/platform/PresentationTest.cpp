/*
 * Checks the presentation settings a World carries: quality level, opening of links and master
 * volume. Each test makes its own World, feeds in good and bad values, and then reads back both
 * the state and the counters or lists that record what happened. A refused value must leave the
 * earlier state as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/present/Presentation.h"

namespace ch {
namespace {

TEST(PresentationTest, QualityLevelsAreZeroToTwo) {
    World world;
    auto& q = world.presentation().quality;
    EXPECT_EQ(q.level(), 0);
    EXPECT_EQ(q.levelName(), "High");
    EXPECT_TRUE(q.setQualityLevel(2, true));
    EXPECT_EQ(q.levelName(), "Low");
    EXPECT_TRUE(q.lastAppliedExpensive());
    EXPECT_TRUE(q.setQualityLevel(1, false));
    EXPECT_FALSE(q.lastAppliedExpensive());
    // Values just outside 0 to 2 and one far outside. None may move the level from 1 or add to the
    // two changes counted so far.
    for (int refused : {-1, 3, 100})
        EXPECT_FALSE(q.setQualityLevel(refused));
    EXPECT_EQ(q.level(), 1);
    EXPECT_EQ(q.changeCount(), 2);
}

TEST(PresentationTest, OnlyHttpLinksWithoutSpacesOrControlCharactersOpen) {
    struct Case {
        std::string url;
        bool opens;
    };
    // The NUL case gives its length, 20 characters of address plus NUL and x, because a plain
    // literal would end at the NUL.
    const std::vector<Case> cases = {
        {"https://www.example.com/privacy?lang=en#top", true},
        {"http://example.com", true},
        {"HTTPS://example.com/Channel", true},
        {"https://", false},
        {"http:/example.com", false},
        {"ftp://example.com/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.com", false},
        {"", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {std::string("https://example.com/\0x", 22), false},
        {"https://example.com/\x7f", false},
        {" https://example.com", false},
        {"https://example.com/; rm -rf ~", false},
    };
    World world;
    Presentation& p = world.presentation();
    // An assertion, so that no link is opened at all if the mode is another one.
    ASSERT_EQ(p.linkMode(), Presentation::LinkMode::Headless);
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(p.openURL(c.url), c.opens);
        // Accepted links must come back in call order and with their spelling kept, capitals
        // included.
        if (c.opens) expected.push_back(c.url);
    }
    EXPECT_EQ(p.openedLinks(), expected);
    EXPECT_EQ(p.refusedLinks(), static_cast<int>(cases.size() - expected.size()));
    EXPECT_TRUE(world.log().contains("open link https://www.example.com/privacy?lang=en#top"));
    // The address with a line feed must not break a log entry in two.
    for (const std::string& line : world.log().lines())
        EXPECT_EQ(line.find('\n'), std::string::npos);
}

TEST(PresentationTest, MasterVolumeIsClampedAndNaNRefused) {
    World world;
    Presentation& p = world.presentation();
    p.setMasterVolume(0.4f);
    // NaN compares false with both bounds, so a plain clamp would let it through. The earlier 0.4
    // is neither bound, which shows that the value was kept and not clamped.
    p.setMasterVolume(std::nanf(""));
    EXPECT_FLOAT_EQ(p.masterVolume(), 0.4f);
    p.setMasterVolume(3.0f);
    EXPECT_FLOAT_EQ(p.masterVolume(), 1.0f);
    p.setMasterVolume(-1.0f);
    EXPECT_FLOAT_EQ(p.masterVolume(), 0.0f);
}

}  // namespace
}  // namespace ch
