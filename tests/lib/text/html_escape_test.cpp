/*
 * Checks EscapeHtml, which replaces the five markup characters with references and copies every
 * other byte. An ampersand that already starts a reference is escaped again, and UTF-8 bytes pass
 * through untouched.
 */
#include "lib/text/html_escape.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

TEST(EscapeHtml, MarkupCharactersBecomeReferences) {
  struct Row {
    const char* name;
    const char* text;
    const char* escaped;
  };
  const Row rows[] = {
      {"empty", "", ""},
      {"plain", "Alice Smith", "Alice Smith"},
      {"all five", "<a href=\"x\">&'</a>", "&lt;a href=&quot;x&quot;&gt;&amp;&#39;&lt;/a&gt;"},
      {"reference stays visible", "&amp;", "&amp;amp;"},
      {"UTF-8 untouched", "Zo\xC3\xAB & B\xC3\xB6", "Zo\xC3\xAB &amp; B\xC3\xB6"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(EscapeHtml(row.text), row.escaped);
  }
}

}  // namespace
}  // namespace plevorin
