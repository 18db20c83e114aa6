/*
 * Turns the converter's arguments into ConvertOptions or into one error message. OptionReader
 * walks the arguments once with a shared index. Names of files go to Positional and everything
 * starting with "-" goes to Option, which can consume the following argument as a value by
 * advancing that index. The first error stops the walk. Check runs afterwards for the rules that
 * depend on all arguments together. --help and --version return at once, so the arguments after
 * them are not read.
 */
#include "cli/convert_options.h"

#include <vector>

#include "lib/text/message_text.h"

namespace plevorin {
namespace {

// "auto" is not a layout of its own: it clears the chosen layout, so every layout is tried in
// turn.
constexpr std::string_view kAutoLayout = "auto";

constexpr std::string_view kUsage =
    "Usage: plevorin-convert [OPTIONS] [FILE]\n"
    "Turns a saved or copied cast-list page (FILE, or standard input when FILE is absent or\n"
    "\"-\") into wiki table markup.\n"
    "\n"
    "Options:\n"
    "  -o, --output FILE       write to FILE instead of standard output (\"-\"); FILE is\n"
    "                          replaced only once the whole text is written\n"
    "      --preset NAME       start from the template set NAME: \"classic\" (the default),\n"
    "                          \"wikitable\" or \"cast bullets\"\n"
    "      --templates FILE    template values, one key=value line each (as --dump-templates\n"
    "                          prints them); keys not given keep the preset's values\n"
    "      --dump-templates    print the templates (of the preset, with --templates applied)\n"
    "                          as key=value lines and exit\n"
    "      --layout LAYOUT     the page layout to read: auto (the default: the classic layout,\n"
    "                          then every later one in turn until one finds a person), classic,\n"
    "                          combined, full-credits or list\n"
    "      --no-comment-links  leave names quoted in roles as they are instead of\n"
    "                          making them links\n"
    "      --sort ORDER        sort the records first, e.g. \"section^cast\" or \"-orig#\"\n"
    "      --records tsv|json  print the records (Section, SectionNumber, Cast, URL, Role)\n"
    "                          instead of wiki text; a note on standard error names the\n"
    "                          layout that was read\n"
    "      --rows              print the row list cut from the page instead of wiki text\n"
    "  -h, --help              print this help and exit\n"
    "      --version           print the version and exit\n"
    "\n"
    "The page may be UTF-8 (with or without a byte-order mark), UTF-16 with a byte-order mark,\n"
    "or windows-1252 / ISO-8859-1 (declared by a <meta> charset, or bytes that are not UTF-8).\n"
    "\n"
    "Exit status: 0 success (also when the page names no credited person), 1 input or output\n"
    "error, 2 usage error.\n";

// "a, b or c".
std::string OneOf(const std::vector<std::string_view>& names) {
  // Only the last pair is joined with " or ". Two names give "a or b", one name gives just that
  // name, and none gives an empty string.
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
    text += names[i];
  }
  return text;
}

std::string PresetNames() {
  std::vector<std::string_view> names;
  for (const TemplatePreset& preset : kTemplatePresets) names.push_back(preset.name);
  return OneOf(names);
}

std::string LayoutNames() {
  // "auto" comes first because it is the default and is not among kPageLayouts.
  std::vector<std::string_view> names = {kAutoLayout};
  for (const PageLayoutName& layout : kPageLayouts) names.push_back(layout.name);
  return OneOf(names);
}

// Splits "--name=value" into its name and value.
bool SplitValue(std::string_view arg, std::string_view& name, std::string_view& value) {
  // Only long options split: "-o=x" stays whole and is then reported as an unknown option.
  // "--sort=a=b" splits at the first "=", giving the value "a=b". "--output=" gives an empty
  // value.
  const std::size_t equals = arg.find('=');
  if (!arg.starts_with("--") || equals == std::string_view::npos) return false;
  name = arg.substr(0, equals);
  value = arg.substr(equals + 1);
  return true;
}

class OptionReader {
 public:
  explicit OptionReader(std::span<const std::string_view> args) : args_(args) {}

  ParsedOptions Read() {
    bool optionsEnded = false;
    // The loop ends on the first error. index_ is a member because Option's value lambda advances
    // it past a consumed argument.
    for (index_ = 0; index_ < args_.size() && result_.error.empty(); ++index_) {
      const std::string_view arg = args_[index_];
      // "-" and anything not starting with "-" name the input file. After "--", even "-x" is taken
      // as a file.
      if (optionsEnded || arg == "-" || !arg.starts_with("-")) {
        Positional(arg);
      } else if (arg == "--") {
        optionsEnded = true;
      } else if (arg == "-h" || arg == "--help") {
        result_.options.output = ConvertOutput::Help;
        return std::move(result_);
      } else if (arg == "--version") {
        result_.options.output = ConvertOutput::Version;
        return std::move(result_);
      } else {
        Option(arg);
      }
    }
    if (result_.error.empty()) Check();
    return std::move(result_);
  }

 private:
  void Positional(std::string_view arg) {
    if (files_ == 1) {
      result_.error = "only one input file may be given";
      return;
    }
    ++files_;
    result_.options.inputFile = arg;
  }

  void Option(std::string_view arg) {
    std::string_view name = arg;
    std::string_view inlineValue;
    const bool hasInlineValue = SplitValue(arg, name, inlineValue);
    ConvertOptions& options = result_.options;
    // An inline value takes precedence. Otherwise the next argument is taken as the value whatever
    // it starts with, so "-o --rows" names an output file "--rows". An empty value, or a missing
    // one, sets the "needs a value" error.
    const auto value = [&](std::string& into) {
      if (hasInlineValue) {
        into = inlineValue;
      } else if (index_ + 1 < args_.size()) {
        into = args_[++index_];
      }
      if (into.empty()) result_.error = "option '" + ShownText(name, kShownValueBytes) + "' needs a value";
    };
    // Flags reject an inline value, so "--rows=1" is an error rather than being taken as --rows.
    const auto flag = [&] {
      if (hasInlineValue) result_.error = "option '" + ShownText(name, kShownValueBytes) + "' takes no value";
    };
    if (name == "-o" || name == "--output") {
      value(options.outputFile);
    } else if (name == "--templates") {
      value(options.templatesFile);
    } else if (name == "--preset") {
      std::string preset;
      value(preset);
      // value() has already set the error; returning keeps the earlier preset and that message.
      if (preset.empty()) return;
      if (const std::optional<TemplatePreset> found = FindTemplatePreset(preset)) {
        options.preset = *found;
      } else {
        result_.error =
            "unknown preset '" + ShownText(preset, kShownValueBytes) + "' (" + PresetNames() + ")";
      }
    } else if (name == "--layout") {
      std::string layout;
      value(layout);
      if (layout.empty()) return;
      // Resetting to nullopt lets a later "--layout auto" undo an earlier --layout.
      if (layout == kAutoLayout) {
        options.layout.reset();
      } else if (const std::optional<PageLayout> found = FindLayout(layout)) {
        options.layout = *found;
      } else {
        result_.error =
            "unknown layout '" + ShownText(layout, kShownValueBytes) + "' (" + LayoutNames() + ")";
      }
    } else if (name == "--sort") {
      std::string order;
      value(order);
      options.sortOrder = std::move(order);
    } else if (name == "--records") {
      std::string format;
      value(format);
      if (format == "tsv") {
        Mode(ConvertOutput::RecordsTsv);
      } else if (format == "json") {
        Mode(ConvertOutput::RecordsJson);
      } else if (result_.error.empty()) {
        result_.error = "--records takes 'tsv' or 'json', not '" + ShownText(format, kShownValueBytes) + "'";
      }
    } else if (name == "--rows") {
      flag();
      Mode(ConvertOutput::Rows);
    } else if (name == "--dump-templates") {
      flag();
      Mode(ConvertOutput::Templates);
    } else if (name == "--no-comment-links") {
      flag();
      options.comments = QuotedComments::Unchanged;
    } else {
      // The message shows the whole argument, including any "=value".
      result_.error = "unknown option '" + ShownText(arg, kShownValueBytes) + "'";
    }
  }

  void Mode(ConvertOutput output) {
    // Repeating the same mode, as in "--rows --rows", is accepted. Only two different modes
    // conflict; modeGiven_ separates an explicit choice from the Wiki default.
    if (modeGiven_ && result_.options.output != output) {
      result_.error = "only one of --records, --rows and --dump-templates may be given";
      return;
    }
    modeGiven_ = true;
    result_.options.output = output;
  }

  void Check() {
    // This runs after the loop because the file may come before or after --dump-templates.
    if (result_.options.output == ConvertOutput::Templates && files_ > 0) {
      result_.error = "--dump-templates reads no input file";
    }
  }

  // A non-owning view: the argument strings must outlive the reader.
  std::span<const std::string_view> args_;
  std::size_t index_ = 0;
  // Counts input files; Positional keeps it at most 1.
  int files_ = 0;
  bool modeGiven_ = false;
  // Read moves this out, so each reader is used for a single Read.
  ParsedOptions result_;
};

}  // namespace

ParsedOptions ParseConvertOptions(std::span<const std::string_view> args) {
  return OptionReader(args).Read();
}

std::string_view ConvertUsage() {
  return kUsage;
}

}  // namespace plevorin
