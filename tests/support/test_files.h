// Files for tests that write files: a fresh folder per test, and whole files read and written.
#pragma once

#include <string>
#include <string_view>

namespace plevorin {

// A new empty folder under $TMPDIR (or /tmp); the caller removes it.
[[nodiscard]] std::string MakeTempFolder();
[[nodiscard]] std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace plevorin
