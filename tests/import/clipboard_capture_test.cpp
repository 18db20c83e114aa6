/*
 * Tests CaptureClipboardText and ReadClipboardFormat against a fake data object that offers a
 * fixed list of formats. CaptureClipboardText walks the enumerated formats, and the lines come
 * from the last suitable one listed; CF_TEXT and the exact HTML Format name qualify. The line list
 * is replaced only when such a format is found and deliverable. A null object leaves the list
 * alone, an enumerator error ends the walk, and ReadClipboardFormat splits the bytes into lines up
 * to the first zero byte.
 */
#include "import/clipboard_capture.h"

#include <gtest/gtest.h>

#include <utility>

#include "import/clipboard_formats.h"

namespace plevorin {
namespace {

using Lines = std::vector<std::string>;

// A data object that offers a fixed list of formats.
class FakeDataObject : public ClipboardDataObject {
 public:
  struct Offer {
    std::uint32_t format;
    std::string bytes;
    // When false, the format is still listed but QueryGetData refuses it.
    bool deliverable = true;
  };
  explicit FakeDataObject(std::vector<Offer> offers) : offers_(std::move(offers)) {}

  bool enumeratorFails = false;
  // Formats after this many are not reached: the enumerator reports an error.
  std::size_t failAfter = SIZE_MAX;
  // Counts GetData calls, so a test can check that the data is read exactly once.
  int reads = 0;

  std::unique_ptr<FormatEnumerator> EnumFormatEtc() override {
    if (enumeratorFails) return nullptr;
    return std::make_unique<Enumerator>(*this);
  }
  bool QueryGetData(const FormatEtc& f) override {
    const Offer* o = Find(f.cfFormat);
    return o != nullptr && o->deliverable;
  }
  std::optional<std::string> GetData(const FormatEtc& f) override {
    ++reads;
    const Offer* o = Find(f.cfFormat);
    if (o == nullptr) return std::nullopt;
    return o->bytes;
  }

 private:
  class Enumerator : public FormatEnumerator {
   public:
    explicit Enumerator(const FakeDataObject& d) : d_(d) {}
    bool Next(FormatEtc& f) override {
      // Stopping at failAfter acts like an enumerator error, so later offers are never seen.
      if (i_ >= d_.offers_.size() || i_ >= d_.failAfter) return false;
      f.cfFormat = d_.offers_[i_++].format;
      return true;
    }

   private:
    const FakeDataObject& d_;
    std::size_t i_ = 0;
  };

  const Offer* Find(std::uint32_t format) const {
    for (const Offer& o : offers_) {
      if (o.format == format) return &o;
    }
    return nullptr;
  }

  std::vector<Offer> offers_;
};

// Registered under the exact name. A lower-case name gets a different number and is not taken.
const std::uint32_t kHtml = RegisterClipboardFormat("HTML Format");

TEST(CaptureClipboardText, TheFormatListedLaterWins) {
  struct Row {
    const char* name;
    std::vector<FakeDataObject::Offer> offers;
    Lines lines;
  };
  const Row rows[] = {
      {"text then html",
       {{CF_TEXT, "plain"}, {kHtml, "<tr>\r\n<td>"}},
       {"<tr>", "<td>"}},
      {"html then text", {{kHtml, "<tr>"}, {CF_TEXT, "plain\ntext"}}, {"plain", "text"}},
      {"html alone among others",
       {{RegisterClipboardFormat("TARGETS"), "x"}, {kHtml, "<b>"}, {CF_UNICODETEXT, "u"}},
       {"<b>"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FakeDataObject data(row.offers);
    // The old content is replaced, not appended to.
    Lines lines = {"old"};
    CaptureClipboardText(&data, lines);
    EXPECT_EQ(lines, row.lines);
  }
}

TEST(CaptureClipboardText, WithoutASuitableFormatTheListStays) {
  struct Row {
    const char* name;
    std::vector<FakeDataObject::Offer> offers;
  };
  const Row rows[] = {
      {"nothing offered", {}},
      {"other formats", {{CF_UNICODETEXT, "u"}, {RegisterClipboardFormat("text/html"), "h"}}},
      {"html format in lower case", {{RegisterClipboardFormat("html format"), "<tr>"}}},
      {"not deliverable", {{kHtml, "<tr>", false}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FakeDataObject data(row.offers);
    Lines lines = {"previous", "capture"};
    CaptureClipboardText(&data, lines);
    EXPECT_EQ(lines, (Lines{"previous", "capture"}));
  }
}

TEST(CaptureClipboardText, NullObjectsAndFailingEnumerationChangeNothing) {
  Lines lines = {"kept"};
  CaptureClipboardText(nullptr, lines);
  EXPECT_EQ(lines, Lines{"kept"});

  FakeDataObject data({{CF_TEXT, "text"}});
  data.enumeratorFails = true;
  CaptureClipboardText(&data, lines);
  EXPECT_EQ(lines, Lines{"kept"});

  // An enumerator error stops the walk: the HTML after it is not reached.
  FakeDataObject partial({{CF_TEXT, "text"}, {kHtml, "<tr>"}});
  partial.failAfter = 1;
  CaptureClipboardText(&partial, lines);
  // The walk stops after CF_TEXT, so that text is captured even though HTML follows it.
  EXPECT_EQ(lines, Lines{"text"});
}

TEST(CaptureClipboardText, EmptyDataEmptiesTheList) {
  // An empty HTML offer still counts: it is read once and leaves the list empty.
  FakeDataObject data({{kHtml, ""}});
  Lines lines = {"old"};
  CaptureClipboardText(&data, lines);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(data.reads, 1);
}

TEST(ReadClipboardFormat, StopsAtTheFirstZeroByte) {
  // The length 13 keeps the embedded zero byte in the string; the text after it is not read.
  FakeDataObject data({{CF_TEXT, std::string("one\ntwo\0three", 13)}});
  Lines lines;
  FormatEtc f;
  f.cfFormat = CF_TEXT;
  ReadClipboardFormat(data, f, lines);
  EXPECT_EQ(lines, (Lines{"one", "two"}));
}

}  // namespace
}  // namespace plevorin
