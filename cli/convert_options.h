// The command line of plevorin-convert: what to read, what to print and where to write it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "import/page_layout.h"
#include "wiki/comment_links.h"
#include "wiki/templates/template_presets.h"

namespace plevorin {

enum class ConvertOutput { Wiki, RecordsTsv, RecordsJson, Rows, Templates, Help, Version };

struct ConvertOptions {
  ConvertOutput output = ConvertOutput::Wiki;
  std::string inputFile;      // "" or "-": standard input
  std::string outputFile;     // "" or "-": standard output
  std::string templatesFile;  // "": the preset's templates as they are
  TemplatePreset preset = kTemplatePresets.front();
  std::optional<PageLayout> layout;  // the one layout to read; nullopt: every layout in turn
  std::optional<std::string> sortOrder;
  QuotedComments comments = QuotedComments::Linked;
};

// The options, or a usage error: `error` names what is wrong with the command line.
struct ParsedOptions {
  ConvertOptions options;
  std::string error;
};

// Reads the arguments after the program name. Options that take a value accept it as the next
// argument or after "=" (--output=FILE); "--" ends the options; "-" names standard input.
// --help and --version end the reading at once. Only one of --records, --rows and
// --dump-templates may be given, and --dump-templates reads no input file.
[[nodiscard]] ParsedOptions ParseConvertOptions(std::span<const std::string_view> args);

// The text --help prints.
[[nodiscard]] std::string_view ConvertUsage();

}  // namespace plevorin
