// The resources as the executable carries them: Form2's picture and the application icon, and
// that the committed files are what the generator makes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "app/resources.h"

namespace morvane {
namespace {

uint32_t U16(std::span<const uint8_t> b, size_t at) {
  return b[at] | (b[at + 1] << 8);
}
uint32_t U32(std::span<const uint8_t> b, size_t at) {
  return U16(b, at) | (U16(b, at + 2) << 16);
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A word for the shell that stays one word whatever the path holds (a space, a quote).
std::string ShellWord(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// A folder of the test's own, removed at the end: another run of the test on the same machine
// (another build, another checkout) has one of its own.
struct TempDir {
  TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "morvane-resources-XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

TEST(ResourcesTest, ThePictureIsA64By32BitmapIn16ColoursWithTheCoreHeader) {
  const auto b = app::PictureBitmap();
  ASSERT_EQ(b.size(), 1098u);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(U32(b, 2), 1098u);  // the file's own size
  EXPECT_EQ(U32(b, 14), 12u);   // the core header
  EXPECT_EQ(U16(b, 18), 64u);
  EXPECT_EQ(U16(b, 20), 32u);
  EXPECT_EQ(U16(b, 22), 1u);
  EXPECT_EQ(U16(b, 24), 4u);
  // 16 palette entries of three bytes, then 32 rows of 32 bytes.
  EXPECT_EQ(U32(b, 10), 14u + 12u + 16u * 3u);
  EXPECT_EQ(b.size() - U32(b, 10), 32u * 32u);
}

TEST(ResourcesTest, TheIconHasItsThreeImages) {
  const auto b = app::ApplicationIcon();
  ASSERT_GE(b.size(), 6u + 3u * 16u);
  EXPECT_EQ(U16(b, 0), 0u);
  EXPECT_EQ(U16(b, 2), 1u);  // an icon, not a cursor
  ASSERT_EQ(U16(b, 4), 3u);
  const struct { uint32_t size, colours, bits; } kImages[] = {{32, 2, 1}, {32, 16, 4}, {16, 16, 4}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const size_t entry = 6 + 16 * i;
    EXPECT_EQ(b[entry], kImages[i].size);
    EXPECT_EQ(b[entry + 1], kImages[i].size);
    EXPECT_EQ(b[entry + 2], kImages[i].colours);
    EXPECT_EQ(U16(b, entry + 6), kImages[i].bits);
    const uint32_t bytes = U32(b, entry + 8), at = U32(b, entry + 12);
    ASSERT_LE(at + bytes, b.size());
    // Each image: its header (twice the height, for the mask), palette, picture and mask.
    EXPECT_EQ(U32(b, at), 40u);
    EXPECT_EQ(U32(b, at + 4), kImages[i].size);
    EXPECT_EQ(U32(b, at + 8), 2 * kImages[i].size);
    EXPECT_EQ(U16(b, at + 14), kImages[i].bits);
    const uint32_t row = (kImages[i].size * kImages[i].bits + 31) / 32 * 4;
    const uint32_t mask_row = (kImages[i].size + 31) / 32 * 4;
    EXPECT_EQ(bytes, 40 + 4 * kImages[i].colours + kImages[i].size * (row + mask_row));
  }
}

TEST(ResourcesTest, TheCommittedFilesAreWhatTheGeneratorMakesAndWhatIsCompiledIn) {
  const TempDir temp;
  ASSERT_FALSE(temp.path.empty()) << "no temporary folder";
  const std::filesystem::path& dir = temp.path;
  const std::string command = ShellWord(MORVANE_MAKE_RESOURCES) + " " + ShellWord(dir.string());
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const std::filesystem::path committed(MORVANE_RESOURCES_DIR);
  for (const char* name : {"picture.bmp", "morvane.ico"}) {
    EXPECT_EQ(ReadFile(dir / name), ReadFile(committed / name)) << name << " is stale";
  }
  const auto picture = app::PictureBitmap();
  const auto icon = app::ApplicationIcon();
  EXPECT_EQ(ReadFile(committed / "picture.bmp"),
            std::vector<uint8_t>(picture.begin(), picture.end()));
  EXPECT_EQ(ReadFile(committed / "morvane.ico"), std::vector<uint8_t>(icon.begin(), icon.end()));
}

}  // namespace
}  // namespace morvane
