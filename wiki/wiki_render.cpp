#include "wiki/wiki_render.h"

#include "cast/cast_fields.h"
#include "lib/superar/table_core.h"
#include "wiki/maker_home_page.h"
#include "wiki/wiki_templates.h"

namespace plevorin {
namespace {

constexpr std::string_view kEmptyCell = "&nbsp;";
constexpr std::string_view kCreditStart = "<div style=\"font-size:75%; text-align:right\">";
constexpr std::string_view kCreditEnd = "</div>";

// One render: markup is built in the pending text and moved to the output line by line.
class RenderRun {
 public:
  RenderRun(const WikiTemplates& templates, QuotedComments comments, std::size_t expectedSize)
      : t_(templates), comments_(comments) {
    output_.reserve(expectedSize);
  }

  void Record(std::string_view section, std::string_view name, std::string_view address,
              std::string_view role) {
    pending_.clear();
    if (section != previousSection_) {
      if (!previousSection_.empty()) CloseTable();
      FlushPending();
      rowCount_ = 0;
      pending_ = t_.headerStart;
      pending_ += section;
      pending_ += t_.headerEnd;
      previousSection_ = section;
      castSection_ = IsCastSection(section);
    }
    if (name.empty()) return;
    ++rowCount_;
    pending_ += rowCount_ == 1 ? t_.tableStart : t_.rowStart;
    pending_ += t_.cellActorStart;
    if (address.empty()) {
      pending_ += name;
    } else {
      AppendLink(pending_, t_.externalLink, address, name);
    }
    pending_ += t_.cellActorEnd;
    pending_ += t_.cellRoleStart;
    if (role.empty()) {
      pending_ += kEmptyCell;
    } else {
      AppendCommentLinks(pending_, role, comments_, t_.internalLink);
    }
    pending_ += t_.cellRoleEnd;
    if (castSection_) {
      pending_ += t_.cellQuoteStart;
      pending_ += t_.cellQuoteEnd;
    }
    pending_ += t_.rowEnd;
    FlushPending();
  }

  std::string Finish() {
    if (rowCount_ >= 1) CloseTable();
    FlushPending();
    return std::move(output_);
  }

 private:
  // Every piece of the pending text up to a "\r\n", and a last piece without one, becomes a
  // line of the output.
  void FlushPending() {
    std::size_t at = 0;
    while (at < pending_.size()) {
      std::size_t lineEnd = pending_.find("\r\n", at);
      const bool last = lineEnd == std::string::npos;
      if (last) lineEnd = pending_.size();
      output_.append(pending_, at, lineEnd - at);
      output_ += '\n';
      at = last ? lineEnd : lineEnd + 2;
    }
    pending_.clear();
  }

  void CloseTable() {
    if (rowCount_ > 5) {
      std::string credit = t_.cellRoleStart;
      credit += kCreditStart;
      AppendLink(credit, t_.externalLink, kMakerHomePage, kCreditText);
      credit += kCreditEnd;
      credit += t_.cellRoleEnd;
      pending_ += t_.rowStart;
      pending_ += t_.cellActorStart;
      pending_ += kEmptyCell;
      pending_ += t_.cellActorEnd;
      if (castSection_ && !(t_.cellQuoteStart.empty() && t_.cellQuoteEnd.empty())) {
        pending_ += t_.cellRoleStart;
        pending_ += kEmptyCell;
        pending_ += t_.cellRoleEnd;
      }
      pending_ += credit;
    }
    pending_ += t_.tableEnd;
  }

  const WikiTemplates& t_;
  QuotedComments comments_;
  std::string output_;
  std::string pending_;
  std::string previousSection_;
  bool castSection_ = false;  // whether previousSection_ is titled "cast"
  std::int32_t rowCount_ = 0;
};

// A generous guess at the size of the output, from the number of records alone. Growing a long
// text by doubling would copy it and hold two copies at once; the pages of a reservation that
// are never written cost no memory, but a reservation far beyond the output makes every render
// map fresh memory, so the guess for a row's names, address and role stays near real rows.
std::size_t ExpectedSize(const ArrayOfFiles& table, const WikiTemplates& t) {
  constexpr std::size_t kFieldsPerRow = 128;
  const std::size_t pieces = t.tableStart.size() + t.rowStart.size() + t.cellActorStart.size() +
                             t.cellActorEnd.size() + t.cellRoleStart.size() + t.cellRoleEnd.size() +
                             t.cellQuoteStart.size() + t.cellQuoteEnd.size() + t.rowEnd.size() +
                             t.tableEnd.size() + t.headerStart.size() + t.headerEnd.size() +
                             t.externalLink.start.size() + t.externalLink.description.size() +
                             t.externalLink.end.size();
  return static_cast<std::size_t>(table.count) * (pieces + kFieldsPerRow);
}

}  // namespace

std::string RenderWiki(const ArrayOfFiles& table, const TemplateStore& templates,
                       QuotedComments comments) {
  const WikiTemplates run = ReadWikiTemplates(templates);
  RenderRun render(run, comments, ExpectedSize(table, run));
  std::string section;
  std::string name;
  std::string address;
  std::string role;
  for (std::int32_t r = 1; r <= table.count; ++r) {
    const DataRecT& record = table.records[static_cast<std::size_t>(r)];
    render.Record(RecordTextView(table, record, kCastSectionField, r, section),
                  RecordTextView(table, record, kCastNameField, r, name),
                  RecordTextView(table, record, kCastUrlField, r, address),
                  RecordTextView(table, record, kCastRoleField, r, role));
  }
  return render.Finish();
}

}  // namespace plevorin
