#include "import/layouts/list_page.h"

#include <algorithm>
#include <utility>

#include "import/layouts/page_markup.h"
#include "import/person_address.h"
#include "lib/text/case.h"
#include "lib/text/markup_tag.h"
#include "lib/text/needle.h"
#include "lib/text/reader_text.h"

namespace plevorin {
namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::string_view kCastSection = "Cast";
constexpr std::string_view kTitleClass = "ipc-title__text";
constexpr std::string_view kContainerPrefix = "sub-section-";
constexpr std::string_view kCastContainer = "cast";
constexpr std::string_view kItemId = "name-credits-list-item";
constexpr std::string_view kNameClass = "name-credits--title-text";
constexpr std::string_view kCharacterPath = "/characters/";
constexpr std::string_view kBullet = "\xE2\x80\xA2";  // U+2022

bool StartsWithDigit(std::string_view text) {
  return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

// "1 episode", "92 episodes".
bool IsEpisodeCount(std::string_view text) {
  static const Needle kEpisode("episode", Case::Ignore);
  return StartsWithDigit(text) && kEpisode.FindIn(text) != Needle::npos;
}

// The start tag in which a match at `at` lies.
std::optional<std::string_view> EnclosingTag(std::string_view page, std::size_t at) {
  const std::size_t open = page.rfind('<', at);
  if (open == npos) return std::nullopt;
  const std::size_t end = TagEnd(page, open);
  if (end == npos || end <= at) return std::nullopt;
  return page.substr(open, end - open);
}

// What one item names: the person with the link to the person's page, and the role.
struct ItemCredit {
  std::string_view target;
  std::string name;
  std::string role;
  bool namesCharacter = false;
};

// Reads one item in a single walk over its tags and texts, up to the end tag of the item's own
// list item (the lists of characters inside it nest): the person is the link of class
// "name-credits--title-text", or else the first person link that shows a text (the head shot's
// shows only a picture); the role is built from the other texts in order.
class ItemReader {
 public:
  // `item` is what follows the item's start tag.
  ItemCredit Read(std::string_view item) {
    for (std::size_t i = 0; i < item.size() && listItems_ > 0;) {
      if (item[i] == '<') {
        const std::size_t end = TagEnd(item, i);
        if (end == npos) break;
        Tag(item.substr(i, end - i));
        i = end;
        continue;
      }
      const std::size_t next = std::min(item.find('<', i), item.size());
      const std::string_view raw = item.substr(i, next - i);
      i = next;
      // Most texts between an item's tags are the blanks of its indentation.
      if (std::all_of(raw.begin(), raw.end(),
                      [](char c) { return static_cast<unsigned char>(c) <= 32; })) {
        continue;
      }
      if (link_ == LinkKind::Person) {
        AppendReaderText(linkText_, raw);
        continue;
      }
      text_.clear();
      AppendReaderText(text_, raw);
      if (buttons_ <= 0 || IsEpisodeCount(text_)) Text(text_);
    }
    LinkEnd();
    credit_.role = Finish();
    return std::move(credit_);
  }

 private:
  enum class LinkKind { None, Person, Character, Other };

  void Tag(std::string_view tag) {
    const std::string_view name = TagName(tag);
    if (IsTagName(name, "a")) {
      LinkEnd();
      if (!IsEndTag(tag)) Link(tag);
    } else if (IsTagName(name, "button")) {
      buttons_ += IsEndTag(tag) ? -1 : 1;
    } else if (IsTagName(name, "li")) {
      listItems_ += IsEndTag(tag) ? -1 : 1;
    }
  }

  void Link(std::string_view tag) {
    ++links_;
    const std::optional<std::string_view> href = AttributeValue(tag, "href");
    if (href && NamesPerson(*href)) {
      link_ = LinkKind::Person;
      linkTarget_ = *href;
      linkPreferred_ = HasClass(tag, kNameClass);
      linkText_.clear();
    } else if (href && href->find(kCharacterPath) != npos) {
      link_ = LinkKind::Character;
      credit_.namesCharacter = true;
    } else {
      link_ = LinkKind::Other;
    }
  }

  void LinkEnd() {
    if (link_ == LinkKind::Person && !linkText_.empty() &&
        (credit_.name.empty() || (linkPreferred_ && !namedByClass_))) {
      credit_.target = linkTarget_;
      // The link's text is cleared before the next person link writes to it.
      credit_.name.swap(linkText_);
      namedByClass_ = linkPreferred_;
    }
    link_ = LinkKind::None;
  }

  void Text(std::string_view text) {
    if (link_ == LinkKind::None && IsEpisodeCount(text)) {
      episodes_ = text;
      expectingYears_ = true;
      return;
    }
    if (expectingYears_) {
      if (text == kBullet) return;
      expectingYears_ = false;
      if (StartsWithDigit(text)) {
        years_ = text;
        return;
      }
    }
    if (IsSeparatorText(text)) return;
    const bool character = link_ == LinkKind::Character;
    if (!role_.empty()) {
      // Characters are joined by " / "; the words of one link and everything else by a space.
      role_ += character && lastWasCharacter_ && lastLink_ != links_ ? " / " : " ";
    }
    role_ += text;
    lastWasCharacter_ = character;
    lastLink_ = links_;
  }

  std::string Finish() {
    if (!episodes_.empty()) {
      if (!role_.empty()) role_ += ' ';
      role_ += '(';
      role_ += episodes_;
      if (!years_.empty()) {
        role_ += ", ";
        role_ += years_;
      }
      role_ += ')';
    }
    return std::move(role_);
  }

  ItemCredit credit_;
  LinkKind link_ = LinkKind::None;
  std::string_view linkTarget_;
  std::string linkText_;
  bool linkPreferred_ = false;
  bool namedByClass_ = false;
  int links_ = 0;
  int lastLink_ = -1;
  int buttons_ = 0;
  int listItems_ = 1;  // the item itself, and the lists inside it that are open
  bool lastWasCharacter_ = false;
  bool expectingYears_ = false;
  std::string text_;
  std::string role_;
  std::string episodes_;
  std::string years_;
};

// One of the texts that mark where a title, a container or an item begins. What the searches
// learnt is kept, the next match or how far the page holds none, so the page is searched for
// the text once from start to end; a search may stop at a limit, so that the rare titles and
// containers are looked for a stretch at a time, while the items there are read.
class Marker {
 public:
  explicit Marker(std::string_view text) : needle_(text, Case::Exact) {}

  // The first match at or after `from` that begins before `limit` (at most the page's size);
  // npos when there is none. `from` never goes back from one call to the next.
  std::size_t Before(std::string_view page, std::size_t from, std::size_t limit) {
    if (next_ == npos || next_ < from) {
      const std::size_t start = std::max(from, clearTo_);
      if (start >= limit) return npos;
      next_ = needle_.FindIn(page.substr(0, limit + needle_.size() - 1), start);
      clearTo_ = next_ == npos ? limit : next_;
    }
    return next_ < limit ? next_ : npos;
  }

 private:
  Needle needle_;
  std::size_t next_ = npos;
  std::size_t clearTo_ = 0;  // no match begins between the last search's start and here
};

class ListPageReader {
 public:
  ListPageReader(std::string_view page, CastRecordWriter& out) : page_(page), out_(out) {}

  void Read() {
    std::size_t at = 0;
    while (true) {
      const auto [found, kind] = NextMarker(at);
      if (found == npos) return;
      const std::optional<std::string_view> tag = EnclosingTag(page_, found);
      if (!tag) {
        at = found + 1;
        continue;
      }
      const std::size_t tagStart = static_cast<std::size_t>(tag->data() - page_.data());
      at = tagStart + tag->size();
      if (kind == MarkerKind::Title) {
        Title(*tag, at);
      } else if (kind == MarkerKind::Container) {
        Container(*tag);
      } else {
        at = Item(*tag, at);
      }
    }
  }

 private:
  enum class MarkerKind { Title, Container, Item };

  // The first place at or after `from` where a title, a container or an item begins, and which
  // of them begins there; npos when none does. The item comes first, then a title before it,
  // then a container before both.
  std::pair<std::size_t, MarkerKind> NextMarker(std::size_t from) {
    const std::size_t item = item_.Before(page_, from, page_.size());
    const std::size_t title = title_.Before(page_, from, std::min(item, page_.size()));
    const std::size_t container =
        container_.Before(page_, from, std::min({title, item, page_.size()}));
    if (container != npos) return {container, MarkerKind::Container};
    if (title != npos) return {title, MarkerKind::Title};
    return {item, MarkerKind::Item};
  }

  void Title(std::string_view tag, std::size_t innerStart) {
    if (!HasClass(tag, kTitleClass)) return;
    const Needle endTag("</" + std::string(TagName(tag)), Case::Ignore);
    const std::size_t end = endTag.FindIn(page_, innerStart);
    if (end == Needle::npos) return;
    section_ = ReaderText(page_.substr(innerStart, end - innerStart));
  }

  void Container(std::string_view tag) {
    const std::optional<std::string_view> id = AttributeValue(tag, "data-testid");
    if (!id || !id->starts_with(kContainerPrefix)) return;
    if (id->substr(kContainerPrefix.size()) == kCastContainer) section_ = kCastSection;
  }

  // Reads the item whose start tag ends at `innerStart`; returns where its text ends: at the
  // tag where the next item, title or container begins.
  std::size_t Item(std::string_view tag, std::size_t innerStart) {
    if (AttributeValue(tag, "data-testid") != kItemId) return innerStart;
    const std::size_t next = NextMarker(innerStart).first;
    std::size_t end = page_.size();
    if (next != npos) {
      const std::size_t nextTag = page_.rfind('<', next);
      end = nextTag != npos && nextTag >= innerStart ? nextTag : next;
    }
    ItemCredit credit = ItemReader().Read(page_.substr(innerStart, end - innerStart));
    if (credit.name.empty()) return end;
    const std::string_view section =
        section_.empty() && credit.namesCharacter ? kCastSection : std::string_view(section_);
    out_.Add(section, std::move(credit.name), credit.target, std::move(credit.role));
    return end;
  }

  std::string_view page_;
  CastRecordWriter& out_;
  Marker title_{kTitleClass};
  Marker container_{kContainerPrefix};
  Marker item_{kItemId};
  std::string section_;
};

}  // namespace

void ReadListPage(std::string_view page, CastRecordWriter& out) {
  ListPageReader(page, out).Read();
}

}  // namespace plevorin
