// The file information a record of the record table carries. Nothing fills it from the file
// system yet; records only ever hold its empty state.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "lib/support/date_info.h"

namespace plevorin {

// The texts of an ID3 version 1.1 tag.
struct mp3Tag11T {
  std::string title;
  std::string artist;
  std::string album;
  std::string year;
  std::string comment;
  std::string genre;
};

inline constexpr std::int64_t kNoFileSize = -2;
inline constexpr std::uint32_t kAllFileAttributes = 63;

struct FileInfoT {
  std::array<std::string, 8> texts;
  std::uint8_t flag = 1;
  std::array<DateInfoT, 3> dates;
  std::int64_t size = kNoFileSize;
  std::uint32_t attributes = kAllFileAttributes;
  std::array<std::string, 2> notes;
  mp3Tag11T tag;
  std::int32_t userValue = 0;
};

// The empty state: every text empty, every date reset, flag 1, no size, all attributes.
void ResetFileInfo(FileInfoT& info);

}  // namespace plevorin
