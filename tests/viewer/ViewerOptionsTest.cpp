/*
 * Runs command lines through parseViewerOptions and checks the parsed values, or the refusal with
 * its message. Window options land in ViewerOptions itself and the game's own in its app member,
 * from one mixed list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "viewer/ViewerOptions.h"

namespace ch {
namespace {

// The program name goes in front, as in a real argv. The list is taken by value, so the insertion
// does not touch the caller's.
bool parse(std::vector<const char*> args, ViewerOptions& out, std::string& error) {
    args.insert(args.begin(), "cityhero-viewer");
    return parseViewerOptions(static_cast<int>(args.size()), args.data(), out, error);
}

TEST(ViewerOptionsTest, WindowOptionsAndTheGamesOwn) {
    ViewerOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--scene", "Preview", "--screenshot", "city.png", "--size", "640x360", "--seed", "9"},
                      o, error))
        << error;
    EXPECT_EQ(o.screenshot, "city.png");
    // No --frames was given, so asking for a screenshot sets the frame count by itself.
    EXPECT_EQ(o.frames, ViewerOptions::kScreenshotFrames);
    EXPECT_EQ(o.width, 640);
    EXPECT_EQ(o.height, 360);
    EXPECT_EQ(o.app.scene, "Preview");
    EXPECT_EQ(o.app.seed, 9u);
    EXPECT_FALSE(o.secondsGiven);

    ViewerOptions w;
    ASSERT_TRUE(parse({"--seconds", "5", "--frames", "12", "--autoplay"}, w, error)) << error;
    EXPECT_TRUE(w.secondsGiven);
    EXPECT_DOUBLE_EQ(w.app.seconds, 5.0);
    EXPECT_EQ(w.frames, 12u);
    EXPECT_TRUE(w.autoplay);
    EXPECT_TRUE(w.screenshot.empty());

    // A value is its option's, even when it reads like one of the viewer's.
    ViewerOptions v;
    // Here --save takes the next word as its path, so the frame count stays 0.
    ASSERT_TRUE(parse({"--save", "--frames"}, v, error)) << error;
    EXPECT_EQ(v.app.savePath, "--frames");
    EXPECT_EQ(v.frames, 0u);
}

TEST(ViewerOptionsTest, BadValuesAreRefusedWithAReason) {
    // Numbers must be plain digits from end to end: a sign, a space, a hex prefix or a trailing x
    // is refused. So are a missing or empty value, a size as small as 10x10 and an unknown option.
    const std::vector<std::vector<const char*>> bad = {
        {"--frames", "0"},      {"--frames", "-3"},     {"--frames"},
        {"--size", "640"},      {"--size", "10x10"},    {"--size", "64x64x"},
        {"--screenshot", ""},   {"--dt", "0.001"},      {"--bogus"},
        {"--frames", "0x10"},   {"--frames", " 5"},     {"--frames", "+5"},
        {"--size", " 640x360"}, {"--size", "640x 360"}, {"--size", "0x100x100"},
        {"--headless"},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(args.front());
        ViewerOptions o;
        std::string error;
        EXPECT_FALSE(parse(args, o, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace ch
