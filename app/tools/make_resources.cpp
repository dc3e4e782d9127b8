// Makes the application's resources: Form2's picture (a 64 x 32 Windows bitmap in 16 colours,
// with the 12-byte core header: 1098 bytes) and the application icon (32 x 32 in 2 colours,
// 32 x 32 in 16 colours, 16 x 16 in 16 colours). Both are drawn here, pixel by pixel.
//
//   morvane-make-resources OUTDIR    writes OUTDIR/picture.bmp and OUTDIR/morvane.ico
//
// The files it writes are kept in app/resources/; run it again after changing a drawing.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// The 16 colours of the classic palette, as red, green, blue.
constexpr uint8_t kPalette[16][3] = {
    {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},  {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},    {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
enum Colour : uint8_t {
  kBlack = 0,
  kMaroon = 1,
  kGreen = 2,
  kNavy = 4,
  kSilver = 7,
  kGray = 8,
  kRed = 9,
  kLime = 10,
  kYellow = 11,
  kBlue = 12,
  kAqua = 14,
  kWhite = 15
};

void Put16(Bytes& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
  Put16(b, v & 0xffff);
  Put16(b, v >> 16);
}

// Rows bottom up, each padded to four bytes, `bits` per pixel, leftmost pixel in the high bits.
Bytes PackRows(int w, int h, int bits, const std::function<int(int, int)>& pixel) {
  Bytes out;
  const int row_bytes = (w * bits + 31) / 32 * 4;
  for (int y = h - 1; y >= 0; --y) {
    Bytes row(static_cast<size_t>(row_bytes), 0);
    for (int x = 0; x < w; ++x) {
      const int bit = x * bits;
      const int shift = 8 - bits - bit % 8;
      row[static_cast<size_t>(bit / 8)] |=
          static_cast<uint8_t>((pixel(x, y) & ((1 << bits) - 1)) << shift);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

// A little landscape: sky, sun, hills and a house. Its thin lines show at once whether a
// picture is drawn stretched.
int PicturePixel(int x, int y) {
  const double sun = std::hypot(x - 11.5, y - 8.5);
  if (sun < 5.0) return kYellow;
  const bool in_house = x >= 38 && x <= 51 && y >= 17 && y <= 27;
  const int roof_half = y - 9;  // the roof widens by a pixel each row from its ridge at row 10
  if (y >= 10 && y <= 16 && std::abs(2 * x - 89) <= 2 * roof_half + 1) return kMaroon;
  if (in_house) {
    if (x >= 42 && x <= 45 && y >= 21) return kNavy;                                   // door
    if (x >= 47 && x <= 50 && y >= 19 && y <= 22) return (x + y) % 2 ? kBlue : kAqua;  // window
    return kWhite;
  }
  const double hill = 22.0 + 3.0 * std::sin(x / 6.0) + 2.0 * std::sin(x / 2.7 + 1.0);
  if (y >= 28) return kGreen;
  if (y >= hill) return (y <= hill + 1.0) ? kLime : kGreen;
  if (y == 3 && x >= 24 && x <= 33) return kWhite;  // a cloud
  if (y == 4 && x >= 22 && x <= 35) return kWhite;
  return y < 12 ? kBlue : kAqua;
}

Bytes Picture() {
  constexpr int kW = 64, kH = 32;
  const Bytes pixels = PackRows(kW, kH, 4, PicturePixel);
  constexpr uint32_t kOffset = 14 + 12 + 16 * 3;
  Bytes b = {'B', 'M'};
  Put32(b, kOffset + static_cast<uint32_t>(pixels.size()));
  Put32(b, 0);
  Put32(b, kOffset);
  Put32(b, 12);  // the core header: sizes in 16 bits, palette entries of three bytes
  Put16(b, kW);
  Put16(b, kH);
  Put16(b, 1);
  Put16(b, 4);
  for (const auto& c : kPalette) b.insert(b.end(), {c[2], c[1], c[0]});
  b.insert(b.end(), pixels.begin(), pixels.end());
  return b;
}

// The icon: a window with a blue title bar and a red double arrow from corner to corner.
// Returns a palette index, or -1 where the icon is transparent.
int IconPixel(int x, int y, int size) {
  const int l = size / 16, r = size - 1 - size / 16;
  const int t = size / 8, b = size - 1 - size / 8;
  if (x < l || x > r || y < t || y > b) return -1;
  if (x == l || x == r || y == t || y == b) return kBlack;
  const int title = t + size / 8;
  if (y <= title) return (x >= r - size / 8 && y > t + 1 && y < title) ? kSilver : kNavy;
  // The arrow runs from (x0, y0) to (x1, y1), one pixel wide per 16 pixels of icon.
  const int thick = size / 16;
  const int x0 = l + thick + 1, y0 = title + thick + 1;
  const int span = std::min(r - thick - 1 - x0, b - thick - 1 - y0);
  const int x1 = x0 + span, y1 = y0 + span;
  const int head = size / 5;
  const bool shaft = std::abs((x - x0) - (y - y0)) < thick && x >= x0 && x <= x1;
  const bool head0 = (y >= y0 && y < y0 + thick && x >= x0 && x < x0 + head) ||
                     (x >= x0 && x < x0 + thick && y >= y0 && y < y0 + head);
  const bool head1 = (y <= y1 && y > y1 - thick && x <= x1 && x > x1 - head) ||
                     (x <= x1 && x > x1 - thick && y <= y1 && y > y1 - head);
  if (shaft || head0 || head1) return kRed;
  return (x + y) % 8 == 0 ? kSilver : kWhite;
}

// One image of an icon file: an information header with twice the height (picture and mask), the
// palette, the picture and the transparency mask.
Bytes IconImage(int size, int bits) {
  const int colours = 1 << bits;
  auto index = [&](int x, int y) {
    const int c = IconPixel(x, y, size);
    if (c < 0) return 0;
    if (bits == 4) return c;
    // Two colours: black stays black, everything light turns white.
    const auto& rgb = kPalette[c];
    return (rgb[0] * 3 + rgb[1] * 6 + rgb[2]) / 10 >= 128 ? 1 : 0;
  };
  const Bytes pixels = PackRows(size, size, bits, index);
  const Bytes mask =
      PackRows(size, size, 1, [&](int x, int y) { return IconPixel(x, y, size) < 0; });
  Bytes b;
  Put32(b, 40);
  Put32(b, static_cast<uint32_t>(size));
  Put32(b, static_cast<uint32_t>(2 * size));
  Put16(b, 1);
  Put16(b, static_cast<uint32_t>(bits));
  Put32(b, 0);
  Put32(b, static_cast<uint32_t>(pixels.size() + mask.size()));
  Put32(b, 0);
  Put32(b, 0);
  Put32(b, static_cast<uint32_t>(colours));
  Put32(b, 0);
  for (int i = 0; i < colours; ++i) {
    const auto& c = bits == 4 ? kPalette[i] : kPalette[i == 0 ? kBlack : kWhite];
    b.insert(b.end(), {c[2], c[1], c[0], 0});
  }
  b.insert(b.end(), pixels.begin(), pixels.end());
  b.insert(b.end(), mask.begin(), mask.end());
  return b;
}

Bytes Icon() {
  const struct { int size, bits; } kImages[] = {{32, 1}, {32, 4}, {16, 4}};
  std::vector<Bytes> images;
  for (const auto& i : kImages) images.push_back(IconImage(i.size, i.bits));
  Bytes b;
  Put16(b, 0);
  Put16(b, 1);  // an icon
  Put16(b, static_cast<uint32_t>(images.size()));
  uint32_t offset = 6 + 16 * static_cast<uint32_t>(images.size());
  for (size_t k = 0; k < images.size(); ++k) {
    b.push_back(static_cast<uint8_t>(kImages[k].size));
    b.push_back(static_cast<uint8_t>(kImages[k].size));
    b.push_back(static_cast<uint8_t>(1 << kImages[k].bits));
    b.push_back(0);
    Put16(b, 1);
    Put16(b, static_cast<uint32_t>(kImages[k].bits));
    Put32(b, static_cast<uint32_t>(images[k].size()));
    Put32(b, offset);
    offset += static_cast<uint32_t>(images[k].size());
  }
  for (const Bytes& i : images) b.insert(b.end(), i.begin(), i.end());
  return b;
}

bool Write(const std::string& path, const Bytes& b) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  if (!Write(dir + "/picture.bmp", Picture()) || !Write(dir + "/morvane.ico", Icon())) {
    std::fprintf(stderr, "%s: cannot write into %s\n", argv[0], dir.c_str());
    return 1;
  }
  return 0;
}
