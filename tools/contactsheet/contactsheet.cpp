// contactsheet: lays pictures out on one sheet, left to right and top to bottom, each scaled to
// the same cell size (linear filtering), on a dark background with a small gap.
//
//   contactsheet OUT.png COLUMNS CELL_WIDTH CELL_HEIGHT IN.png…
//
// Exit 2 on a bad argument, 1 when a picture cannot be read or the sheet cannot be written.

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kGap = 8;
constexpr Uint32 kBackground = 0xFF202428;  // ARGB

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The precision in %.*s is needed because a string_view need not end in a null. Returns the exit
// code, so main can return the call itself.
int Usage(std::string_view problem) {
  std::fprintf(
      stderr,
      "contactsheet: %.*s\nusage: contactsheet OUT.png COLUMNS CELL_WIDTH CELL_HEIGHT IN.png...\n",
      static_cast<int>(problem.size()), problem.data());
  return 2;
}

// Parsing must use up the whole text, so "12px" and an empty text fail, as does a number too large
// for int. `value` may have been overwritten even when the result is false.
bool ParsePositive(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value > 0 && value <= 4096;
}

// Converts to the sheet's pixel format, because SDL_SoftStretchLinear needs both surfaces alike
// and 32-bit. The surface first loaded is freed on return; a null result means that loading or
// converting failed.
SurfacePtr Load(const char* path) {
  SurfacePtr loaded(IMG_Load(path), SDL_FreeSurface);
  if (!loaded) return {nullptr, SDL_FreeSurface};
  return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0),
                    SDL_FreeSurface);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) return Usage("expected an output file, the layout and at least one picture");
  int columns = 0, cellWidth = 0, cellHeight = 0;
  if (!ParsePositive(argv[2], columns))
    return Usage("COLUMNS must be a whole number from 1 to 4096");
  if (!ParsePositive(argv[3], cellWidth) || !ParsePositive(argv[4], cellHeight))
    return Usage("the cell size must be whole numbers from 1 to 4096");

  const int count = argc - 5;
  // Rounds up: 7 pictures in 3 columns take (7 + 2) / 3 = 3 rows.
  const int rows = (count + columns - 1) / columns;
  // Fewer pictures than columns make a narrower sheet, without empty cells on the right.
  const int usedColumns = count < columns ? count : columns;
  // One gap leads and one follows each cell: three columns of 100 pixels give 8 + 3 * 108 = 332.
  SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, kGap + usedColumns * (cellWidth + kGap),
                                                  kGap + rows * (cellHeight + kGap), 32,
                                                  SDL_PIXELFORMAT_ARGB8888),
                   SDL_FreeSurface);
  if (!sheet) {
    std::fprintf(stderr, "contactsheet: cannot make the sheet: %s\n", SDL_GetError());
    return 1;
  }
  SDL_FillRect(sheet.get(), nullptr, kBackground);

  for (int i = 0; i < count; ++i) {
    const char* path = argv[5 + i];
    SurfacePtr picture = Load(path);
    if (!picture) {
      std::fprintf(stderr, "contactsheet: cannot read %s: %s\n", path, IMG_GetError());
      return 1;
    }
    // In three columns of 100 pixels, picture 4 is in column 1 of row 1, so its x is 8 + 108 =
    // 116.
    SDL_Rect cell{kGap + (i % columns) * (cellWidth + kGap),
                  kGap + (i / columns) * (cellHeight + kGap), cellWidth, cellHeight};
    // The null source rectangle takes the whole picture, which fills the cell even if its
    // proportions differ.
    if (SDL_SoftStretchLinear(picture.get(), nullptr, sheet.get(), &cell) != 0) {
      std::fprintf(stderr, "contactsheet: cannot scale %s: %s\n", path, SDL_GetError());
      return 1;
    }
  }
  // Reached only when every picture has loaded and scaled, so a failure above leaves the output
  // path untouched.
  if (IMG_SavePNG(sheet.get(), argv[1]) != 0) {
    std::fprintf(stderr, "contactsheet: cannot write %s: %s\n", argv[1], IMG_GetError());
    return 1;
  }
  return 0;
}
