/*
 * Formats the cast table's records for the converter's listings. Both formats walk records 1 to
 * table.count and, within each, the five kCastColumns in their fixed order, reading values through
 * RecordTextView with a reused scratch string. TSV escapes the characters that would break its
 * lines or columns. JSON escapes quotes, backslashes and control bytes, and writes SectionNumber
 * as a bare number when it is a plain decimal.
 */
#include "cli/record_listing.h"

#include <cstdio>
#include <string_view>

#include "cast/cast_fields.h"
#include "lib/superar/table_core.h"

namespace plevorin {
namespace {

void AppendTsvValue(std::string& out, std::string_view value) {
  for (const char c : value) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
}

void AppendJsonString(std::string& out, std::string_view value) {
  out += '"';
  for (const char c : value) {
    // The unsigned value keeps bytes from 0x80 upward, the UTF-8 bytes, from looking negative, so
    // they pass through unescaped.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  out += '"';
}

bool IsPlainDecimal(std::string_view text) {
  // At most 15 digits keeps the number exact as a double. A leading zero is rejected because JSON
  // forbids "07", while "0" alone passes. An empty value stays a string.
  if (text.empty() || text.size() > 15 || (text.size() > 1 && text[0] == '0')) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

std::string RecordsAsTsv(const ArrayOfFiles& table) {
  std::string out;
  std::string_view separator;
  for (const CastColumn& column : kCastColumns) {
    out += separator;
    out += column.caption;
    separator = "\t";
  }
  out += '\n';
  std::string scratch;
  // Records are numbered from 1 to table.count.
  for (std::int32_t r = 1; r <= table.count; ++r) {
    const DataRecT& record = table.records[static_cast<std::size_t>(r)];
    separator = {};
    for (const CastColumn& column : kCastColumns) {
      out += separator;
      AppendTsvValue(out, RecordTextView(table, record, column.field, r, scratch));
      separator = "\t";
    }
    out += '\n';
  }
  return out;
}

std::string RecordsAsJson(const ArrayOfFiles& table) {
  // An empty table gives "[]\n" rather than "[\n]\n".
  if (table.count == 0) return "[]\n";
  std::string out = "[\n";
  std::string scratch;
  for (std::int32_t r = 1; r <= table.count; ++r) {
    const DataRecT& record = table.records[static_cast<std::size_t>(r)];
    out += "  {";
    std::string_view separator;
    for (const CastColumn& column : kCastColumns) {
      out += separator;
      separator = ", ";
      AppendJsonString(out, column.caption);
      out += ": ";
      const std::string_view value = RecordTextView(table, record, column.field, r, scratch);
      if (column.field == kCastSectionNumberField && IsPlainDecimal(value)) {
        out += value;
      } else {
        AppendJsonString(out, value);
      }
    }
    // Only the last object goes without a trailing comma, as JSON requires.
    out += r < table.count ? "},\n" : "}\n";
  }
  out += "]\n";
  return out;
}

std::string RowListText(const std::vector<std::string>& rows) {
  std::string out;
  for (const std::string& row : rows) {
    out += row;
    out += '\n';
  }
  return out;
}

}  // namespace plevorin
