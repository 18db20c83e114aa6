#include "wiki/wiki_render.h"

#include "cast/cast_fields.h"
#include "lib/superar/table_core.h"
#include "wiki/cell_text.h"
#include "wiki/maker_home_page.h"
#include "wiki/templates/placeholder_fill.h"
#include "wiki/wiki_templates.h"

namespace plevorin {
namespace {

constexpr std::string_view kEmptyCell = "&nbsp;";
constexpr std::string_view kCreditStart = "<div style=\"font-size:75%; text-align:right\">";
constexpr std::string_view kCreditEnd = "</div>";

// The templates of one run: those of the plain sections, those of the cast section, and the
// cast list's items when the cast section is a list.
struct RunTemplates {
  WikiTemplates plain;
  WikiTemplates cast;
  std::optional<CastListTemplates> castList;
  LinkMarks links;  // the role links the import built, left as they are
};

// One render: markup is built in the pending text and moved to the output line by line.
class RenderRun {
 public:
  RenderRun(const RunTemplates& templates, QuotedComments comments, std::size_t expectedSize)
      : run_(templates), t_(&templates.plain), comments_(comments) {
    output_.reserve(expectedSize);
  }

  void Record(std::string_view section, std::string_view name, std::string_view address,
              std::string_view role) {
    pending_.clear();
    if (section != previousSection_) {
      if (!previousSection_.empty()) CloseTable();
      FlushPending();
      rowCount_ = 0;
      castSection_ = IsCastSection(section);
      t_ = castSection_ ? &run_.cast : &run_.plain;
      list_ = castSection_ && run_.castList.has_value();
      pending_ = t_->headerStart;
      pending_ += section;
      pending_ += t_->headerEnd;
      previousSection_ = section;
    }
    if (name.empty()) return;
    ++rowCount_;
    if (list_) {
      ListItem(name, address, role);
    } else {
      TableRow(name, address, role);
    }
    FlushPending();
  }

  std::string Finish() {
    if (rowCount_ >= 1) CloseTable();
    FlushPending();
    return std::move(output_);
  }

 private:
  void TableRow(std::string_view name, std::string_view address, std::string_view role) {
    const WikiTemplates& t = *t_;
    pending_ += rowCount_ == 1 ? t.tableStart : t.rowStart;
    pending_ += t.cellActorStart;
    if (address.empty()) {
      AppendCell(pending_, name, AtLineStart());
    } else {
      AppendLink(pending_, t.externalLink, address, Escaped(name, name_));
    }
    pending_ += t.cellActorEnd;
    pending_ += t.cellRoleStart;
    if (role.empty()) {
      pending_ += kEmptyCell;
    } else {
      AppendCommentLinks(pending_, Escaped(role, role_, AtLineStart()), comments_, t.internalLink);
    }
    pending_ += t.cellRoleEnd;
    if (castSection_) {
      pending_ += t.cellQuoteStart;
      pending_ += t.cellQuoteEnd;
    }
    pending_ += t.rowEnd;
  }

  void ListItem(std::string_view name, std::string_view address, std::string_view role) {
    if (rowCount_ == 1) pending_ += t_->tableStart;
    linkedRole_.clear();
    AppendCommentLinks(linkedRole_, Escaped(role, role_), comments_, t_->internalLink);
    const Placeholder values[] = {
        {"name", Escaped(name, name_)}, {"address", address}, {"role", linkedRole_}};
    AppendFilled(pending_, role.empty() ? run_.castList->itemWithoutRole : run_.castList->item,
                 values);
  }

  // `text` as AppendCellText writes it; the text itself when nothing in it needs a change.
  std::string_view Escaped(std::string_view text, std::string& scratch, bool atLineStart = false) {
    if (!MayNeedEscape(text)) return text;
    scratch.clear();
    AppendCellText(scratch, text, run_.links, atLineStart);
    return scratch;
  }

  void AppendCell(std::string& out, std::string_view text, bool atLineStart) {
    out += Escaped(text, name_, atLineStart);
  }

  // Whether the next text appended to the pending text begins a line of the output.
  [[nodiscard]] bool AtLineStart() const {
    return pending_.empty() || pending_.back() == '\n' || pending_.back() == '\r';
  }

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

  void AppendCredit(std::string& out) const {
    out += kCreditStart;
    AppendLink(out, t_->externalLink, kMakerHomePage, kCreditText);
    out += kCreditEnd;
  }

  void CloseTable() {
    const WikiTemplates& t = *t_;
    if (list_) {
      // A list has no cells: the credit stands on a line of its own under the items.
      if (rowCount_ > 5) {
        AppendCredit(pending_);
        pending_ += "\r\n";
      }
      pending_ += t.tableEnd;
      return;
    }
    if (rowCount_ > 5) {
      std::string credit = t.cellRoleStart;
      AppendCredit(credit);
      credit += t.cellRoleEnd;
      pending_ += t.rowStart;
      pending_ += t.cellActorStart;
      pending_ += kEmptyCell;
      pending_ += t.cellActorEnd;
      if (castSection_ && !(t.cellQuoteStart.empty() && t.cellQuoteEnd.empty())) {
        pending_ += t.cellRoleStart;
        pending_ += kEmptyCell;
        pending_ += t.cellRoleEnd;
      }
      pending_ += credit;
    }
    pending_ += t.tableEnd;
  }

  const RunTemplates& run_;
  const WikiTemplates* t_;  // the templates of the section whose table is open
  QuotedComments comments_;
  std::string output_;
  std::string pending_;
  std::string previousSection_;
  std::string name_;  // scratch texts of one row
  std::string role_;
  std::string linkedRole_;
  bool castSection_ = false;  // whether previousSection_ is titled "cast"
  bool list_ = false;         // whether that section is a list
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
  const WikiTemplates plain = ReadWikiTemplates(templates);
  const LinkMarks links = InternalLinkMarks(plain.internalLink);
  const RunTemplates run{plain, ReadCastWikiTemplates(templates), ReadCastListTemplates(templates),
                         links};
  RenderRun render(run, comments, ExpectedSize(table, run.plain));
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
