/*
 * Generates synthetic cast pages in three HTML layouts from a number of person rows: a table
 * layout with title rows, a full-credits layout with a header and a table per section, and a list
 * layout with a section and a list per section. Each generator pulls its persons from a fresh
 * PersonDraw with a fixed seed, so every layout and every run yields the same persons in the same
 * sections: the first tenth of the rows are crew in rotating sections, the rest cast. Each page is
 * appended into one string reserved from a per-row estimate.
 */
#include "bench/import/cast_page.h"

#include <algorithm>
#include <array>
#include <random>
#include <string_view>

namespace plevorin {
namespace {

// Sixteen entries each, matching the 4-bit indices Next takes from its draw.
constexpr std::array<std::string_view, 16> kFirst = {
    "Amara", "Bertil", "Cosima", "Dorian", "Elowen",   "Fenwick", "Greer", "Hollis",
    "Ilse",  "Jarvis", "Kestra", "Lucan",  "Mireille", "Niall",   "Odile", "Percival"};
constexpr std::array<std::string_view, 16> kLast = {
    "Ashgrove",   "Brackwater", "Coldharbour", "Dunmore",  "Everleigh", "Farthing",
    "Gallowmere", "Hartwell",   "Ivesdale",    "Juniper",  "Kettering", "Lockwood",
    "Marchbank",  "Northcote",  "Oakhurst",    "Pemberton"};
// Roles mix plain names with remarks in parentheses, a " / " between characters and an HTML
// entity, so each layout carries these forms.
constexpr std::array<std::string_view, 12> kRoles = {"Doctor Amsel",
                                                     "Harbour Master",
                                                     "Bartender (uncredited)",
                                                     "Officer Brandt (as Jo Vane)",
                                                     "Bob / Jim",
                                                     "Himself (segment &#34;Pilot&#34;)",
                                                     "Ferry Passenger",
                                                     "Nurse",
                                                     "Lighthouse Keeper",
                                                     "Mayor Quill",
                                                     "Fisherman (voice)",
                                                     "Ship's Cook"};
// The crew section titles; Next cycles through them.
constexpr std::array<std::string_view, 4> kCrew = {"Directed by", "Writing credits", "Produced by",
                                                   "Music by"};

void AppendTitle(std::string& page, std::string_view title) {
  // The title row spans four columns, the most cells a person row gets.
  page += "<tr><td colspan=\"4\" class=\"blackcatheader\">";
  page += title;
  page += "</td></tr>\n";
}

// One credited person of a generated page, drawn the same way for every layout so that the
// pages of all layouts name the same persons in the same sections.
struct PagePerson {
  bool crew = false;
  bool newSection = false;  // the first person of a section
  std::string_view section;
  std::string id;  // the digits after "nm"
  std::string name;
  std::string_view role;
  bool photo = false;
};

class PersonDraw {
 public:
  // The first tenth of the rows are crew: 100 rows give 10 crew and 90 cast; under 10 rows there
  // is no crew.
  explicit PersonDraw(std::int32_t personRows) : crewRows_(personRows / 10) {}

  PagePerson Next() {
    PagePerson person;
    const std::int32_t row = row_++;
    // At least 1, so the division and modulo below never use zero when there are fewer than 4 crew
    // rows. With 10 crew rows it is 2: rows 0-1, 2-3, 4-5 and 6-7 take the four titles, and rows
    // 8-9 wrap to the first title again as a new section.
    const std::int32_t perSection = std::max(1, crewRows_ / 4);
    person.crew = row < crewRows_;
    if (person.crew) {
      person.newSection = row % perSection == 0;
      person.section = kCrew[static_cast<std::size_t>(row / perSection) % 4];
    } else {
      // The first cast row opens the Cast section; with no crew that is row 0.
      person.newSection = row == crewRows_;
      person.section = "Cast";
    }
    // One draw per person; id, name, role and photo all come from it.
    const std::uint32_t pick = random_();
    // Always seven digits: 1,000,000 plus a remainder below 8,999,999.
    person.id = std::to_string(1'000'000 + pick % 8'999'999);
    person.name = kFirst[pick % 16];
    person.name += ' ';
    // The low 4 bits pick the first name and the next 4 the last, so the 256 name pairs repeat on
    // larger pages.
    person.name += kLast[(pick >> 4) % 16];
    // Crew rows all carry "producer", whatever their section; cast roles use bits 8 and up.
    person.role = person.crew ? std::string_view("producer") : kRoles[(pick >> 8) % kRoles.size()];
    // Only cast rows can have a photo, about one in twelve.
    person.photo = !person.crew && pick % 12 == 0;
    return person;
  }

 private:
  // The fixed seed makes each draw sequence repeat, which keeps pages identical across layouts and
  // runs.
  std::mt19937 random_{20240601};
  std::int32_t crewRows_;
  std::int32_t row_ = 0;
};

// A role of the generated pages split into its characters ("Bob / Jim") and the remark that
// follows them ("(as Jo Vane)"), as the later layouts set them apart.
void SplitRole(std::string_view role, std::string_view& characters, std::string_view& remark) {
  // For "Officer Brandt (as Jo Vane)" the " (" sits at 14, giving "Officer Brandt" and "(as Jo
  // Vane)"; without it the whole role is the characters and the remark is empty.
  const std::size_t open = role.find(" (");
  characters = role.substr(0, open);
  remark = open == std::string_view::npos ? std::string_view() : role.substr(open + 1);
}

}  // namespace

std::string MakeCastPage(std::int32_t personRows) {
  std::string page =
      "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; "
      "charset=utf-8\">\n<title>Full cast and crew</title>\n</head>\n<body>\n"
      "<table border=\"0\" cellpadding=\"1\" cellspacing=\"1\">\n";
  // About 150 bytes per person row plus 1024 for the frame, so the appends rarely regrow the
  // string.
  page.reserve(static_cast<std::size_t>(personRows) * 150 + 1024);
  PersonDraw draw(personRows);
  for (std::int32_t row = 0; row < personRows; ++row) {
    const PagePerson person = draw.Next();
    if (person.newSection) AppendTitle(page, person.section);
    page += "<tr>";
    // Photo rows get an extra leading cell linking the same person.
    if (person.photo) {
      page +=
          "<td class=\"hs\"><a href=\"/name/nm" + person.id + "/\"><img src=\"/i/s.gif\"></a></td>";
    }
    page += "<td class=\"nm\"><a href=\"/name/nm" + person.id + "/\">";
    page += person.name;
    page += "</a></td><td class=\"ddd\"> ... </td><td class=\"char\">";
    page += person.role;
    page += "</td></tr>\n";
  }
  page += "</table>\n</body>\n</html>\n";
  return page;
}

std::string MakeFullCreditsPage(std::int32_t personRows) {
  std::string page =
      "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>Full Cast &amp; "
      "Crew - IMDb</title>\n</head>\n<body id=\"styleguide-v2\" class=\"fixed\">\n<div "
      "class=\"header\" id=\"fullcredits_content\">\n";
  page.reserve(static_cast<std::size_t>(personRows) * 700 + 1024);
  PersonDraw draw(personRows);
  std::int32_t castRow = 0;
  for (std::int32_t row = 0; row < personRows; ++row) {
    const PagePerson person = draw.Next();
    if (person.newSection) {
      // Closes the previous section's table; row 0 always opens the first section, so nothing is
      // closed before it.
      if (row > 0) page += "</tbody>\n</table>\n";
      if (person.crew) {
        page += "    <h4 class=\"dataHeaderWithBorder\">";
        page += person.section;
        page += "&nbsp;</h4>\n<table class=\"simpleTable simpleCreditsTable\">\n<tbody>\n";
      } else {
        page +=
            "    <h4 name=\"cast\" id=\"cast\" class=\"dataHeaderWithBorder\">\n"
            "        Cast <span>(in credits order)</span>  verified as complete&nbsp;\n"
            "    </h4>\n<table class=\"cast_list\">\n<tbody>\n"
            "  <tr><td colspan=\"4\" class=\"castlist_label\"></td></tr>\n";
      }
    }
    // Links carry the 1-based page row, crew and cast alike.
    const std::string ref = std::to_string(row + 1);
    if (person.crew) {
      page += "    <tr>\n        <td class=\"name\">\n            <a href=\"/name/nm" + person.id +
              "/?ref_=ttfc_fc_pr" + ref + "\"\n> " + person.name +
              "\n</a>          </td>\n        <td>...</td>\n        <td class=\"credit\">\n"
              "            ";
      page += person.role;
      page += "\n        </td>\n    </tr>\n";
      // Crew rows are complete; the cast markup below is skipped.
      continue;
    }
    std::string_view characters;
    std::string_view remark;
    SplitRole(person.role, characters, remark);
    // castRow counts cast rows only, so the first cast row is always "odd", however many crew rows
    // precede it.
    page += ++castRow % 2 == 1 ? "      <tr class=\"odd\">\n" : "      <tr class=\"even\">\n";
    page += "          <td class=\"primary_photo\">\n<a href=\"/name/nm" + person.id +
            "/?ref_=ttfc_fc_cl_i" + ref + "\"\n><img height=\"44\" width=\"32\" alt=\"" +
            person.name + "\" title=\"" + person.name +
            "\" src=\"https://img.example.net/images/S/sash/N1QWYSqAfSJV62Y.png\" "
            "class=\"loadlate hidden \" /></a>          </td>\n          <td>\n<a "
            "href=\"/name/nm" +
            person.id + "/?ref_=ttfc_fc_cl_t" + ref + "\"\n> " + person.name +
            "\n</a>          </td>\n          <td class=\"ellipsis\">\n              ...\n"
            "          </td>\n          <td class=\"character\">\n            <a "
            "href=\"/title/tt0771001/characters/nm" +
            person.id + "?ref_=ttfc_fc_cl_t" + ref + "\" >";
    page += characters;
    page += "</a>\n  ";
    // The remark follows the character link, outside it.
    page += remark;
    // In this layout the photo flag instead adds an episodes link.
    if (person.photo) {
      page +=
          "\n                  <a href=\"#\" class=\"toggle-episodes\" title=\"Show "
          "episodes\" onclick=\"toggleSeriesDeferred(this, 'tt0771001', 'nm" +
          person.id + "')\">12 episodes, 2014-2017</a>";
    }
    page += "\n          </td>\n      </tr>\n";
  }
  page += "</tbody>\n</table>\n</div>\n</body>\n</html>\n";
  return page;
}

std::string MakeListPage(std::int32_t personRows) {
  std::string page =
      "<!DOCTYPE html><html lang=\"en-US\"><head><meta charSet=\"utf-8\"/><title>Full cast "
      "&amp; crew - IMDb</title></head>\n<body id=\"styleguide-v2\" class=\"fixed\">\n<main "
      "role=\"main\" class=\"ipc-page-background ipc-page-background--base sc-a1e5ad6c-0 "
      "kDAbGm\">\n";
  page.reserve(static_cast<std::size_t>(personRows) * 1200 + 1024);
  PersonDraw draw(personRows);
  for (std::int32_t row = 0; row < personRows; ++row) {
    const PagePerson person = draw.Next();
    if (person.newSection) {
      // Closes the previous section before opening the next, as in the full-credits layout.
      if (row > 0) page += "</ul>\n</div>\n</section>\n";
      page +=
          "<section class=\"ipc-page-section ipc-page-section--base\">\n<div "
          "class=\"ipc-title ipc-title--base ipc-title--section-title\"><div "
          "class=\"ipc-title__wrapper\"><hgroup><h3 class=\"ipc-title__text "
          "ipc-title__text--reduced\">";
      page += person.section;
      page += "</h3></hgroup></div></div>\n<div data-testid=\"sub-section-";
      // The sub-section test id tells crew from cast.
      page += person.crew ? "credit-category.2f6ab7c1" : "cast";
      page +=
          "\" class=\"sc-b28c9b3f-0 hGwtFr\">\n<ul class=\"ipc-metadata-list "
          "ipc-metadata-list--dividers-between ipc-metadata-list--base\" "
          "role=\"presentation\">\n";
    }
    // The same link serves the avatar and the name.
    const std::string href = "/name/nm" + person.id + "/?ref_=ttfc_" + std::to_string(row + 1);
    page +=
        "<li data-testid=\"name-credits-list-item\" class=\"ipc-metadata-list-summary-item "
        "ipc-metadata-list-summary-item--click sc-bc1bd1d3-0 gXnMPa\">\n<div "
        "class=\"ipc-avatar ipc-avatar--base ipc-avatar--dynamic-width\" "
        "role=\"group\"><a class=\"ipc-lockup-overlay ipc-focusable\" href=\"" +
        href + "\" aria-label=\"" + person.name +
        "\"><div class=\"ipc-lockup-overlay__screen\"></div></a></div>\n<div "
        "class=\"ipc-metadata-list-summary-item__c\"><div "
        "class=\"ipc-metadata-list-summary-item__tc\">\n<div class=\"sc-bc1bd1d3-1 "
        "hbSNcV\"><a class=\"ipc-link ipc-link--base name-credits--title-text "
        "name-credits--title-text-big\" tabindex=\"0\" href=\"" +
        href + "\">" + person.name + "</a></div>\n";
    if (person.crew) {
      page +=
          "<div class=\"name-credits--crew-metadata\"><span "
          "class=\"ipc-metadata-list-summary-item__li\">";
      page += person.role;
      page += "</span></div>\n";
    } else {
      std::string_view characters;
      std::string_view remark;
      SplitRole(person.role, characters, remark);
      page +=
          "<div class=\"sc-bc1bd1d3-3 kBKFHM\"><ul class=\"ipc-inline-list "
          "ipc-inline-list--show-dividers ipc-inline-list--inline base\" "
          "role=\"presentation\">";
      // "Bob / Jim" gives "Bob", then from 6 to the end "Jim", and at becomes 12, past the size 9;
      // because the test is <=, an empty characters value still yields one empty item.
      for (std::size_t at = 0; at <= characters.size();) {
        std::size_t slash = characters.find(" / ", at);
        if (slash == std::string_view::npos) slash = characters.size();
        page +=
            "<li role=\"presentation\" class=\"ipc-inline-list__item\"><a "
            "class=\"ipc-link ipc-link--base\" tabindex=\"0\" "
            "href=\"/title/tt0771001/characters/nm" +
            person.id + "/?ref_=ttfc_cst\">";
        page += characters.substr(at, slash - at);
        page += "</a></li>";
        at = slash + 3;
      }
      page += "</ul>";
      // The remark span appears only when the role has one.
      if (!remark.empty()) {
        page += "<span class=\"sc-bc1bd1d3-5 fQEKgJ\">";
        page += remark;
        page += "</span>";
      }
      page += "</div>\n";
    }
    // Photo persons get an episodes button and a year range after their credit.
    if (person.photo) {
      page +=
          "<div class=\"sc-bc1bd1d3-4 lmcYdO\"><button class=\"ipc-link ipc-link--base "
          "sc-bc1bd1d3-6 bhFRPV\" tabindex=\"0\" aria-disabled=\"false\">12 "
          "episodes</button><span class=\"sc-bc1bd1d3-7 gCAGZg\">\xE2\x80\xA2</span>"
          "<span>2014\xE2\x80\x93"
          "2017</span></div>\n";
    }
    page += "</div></div>\n</li>\n";
  }
  page += "</ul>\n</div>\n</section>\n</main>\n</body></html>\n";
  return page;
}

}  // namespace plevorin
