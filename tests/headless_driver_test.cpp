// The headless driver's contract: keys on standard input, the text grid on standard output,
// the screen as a PNG of its native size in the colours shown.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "png_reader.h"
#include "screen_scenario.h"

namespace {

struct DriverOutput {
  std::vector<std::string> lines;
  int status = -1;
};

DriverOutput RunDriver(const std::string& keys, const std::string& arguments) {
  std::string command = std::string(WELDCALC_HEADLESS_PROGRAM) + " " + arguments;
  std::string input = std::filesystem::temp_directory_path() / "weldcalc-driver-keys";
  {
    std::FILE* file = std::fopen(input.c_str(), "wb");
    std::fwrite(keys.data(), 1, keys.size(), file);
    std::fclose(file);
  }
  DriverOutput output;
  std::FILE* pipe = popen((command + " < " + input).c_str(), "r");
  std::string text;
  char buffer[4096];
  std::size_t read = 0;
  while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, read);
  output.status = pclose(pipe);
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    output.lines.push_back(text.substr(start, end - start));
  }
  return output;
}

TEST(HeadlessDriver, WritesTwentyFiveRowsOfEightyCharacters) {
  DriverOutput output = RunDriver("", "");
  EXPECT_EQ(output.status, 0);
  ASSERT_EQ(output.lines.size(), 25u);
  for (std::size_t row = 0; row < output.lines.size(); ++row) {
    EXPECT_EQ(Characters(output.lines[row]), 80u) << "row " << row + 1;
  }
}

TEST(HeadlessDriver, WritesTheTextScreenAsALightGreyOnBluePng) {
  std::string png = std::filesystem::temp_directory_path() / "weldcalc-driver-screen.png";
  std::filesystem::remove(png);
  DriverOutput output = RunDriver("", "--png " + png);
  ASSERT_EQ(output.status, 0);
  RgbImage image = ReadPng(png);
  ASSERT_TRUE(image.ok);
  EXPECT_EQ(image.width, 640);
  EXPECT_EQ(image.height, 400);
  bool onlyGreyAndBlue = true;
  for (std::size_t i = 0; i < image.rgb.size(); i += 3) {
    bool grey = image.rgb[i] == 170 && image.rgb[i + 1] == 170 && image.rgb[i + 2] == 170;
    bool blue = image.rgb[i] == 0 && image.rgb[i + 1] == 0 && image.rgb[i + 2] == 170;
    onlyGreyAndBlue &= grey || blue;
  }
  EXPECT_TRUE(onlyGreyAndBlue);
  EXPECT_EQ(image.rgb[0], 0);
  EXPECT_EQ(image.rgb[2], 170) << "the top left pixel is blue";
}

TEST(HeadlessDriver, RefusesUnknownOptions) {
  DriverOutput output = RunDriver("", "--no-such-option 2>/dev/null");
  EXPECT_NE(output.status, 0);
}

}  // namespace
