#include "bench/import/cast_page.h"

#include <array>
#include <random>
#include <string_view>

namespace plevorin {
namespace {

constexpr std::array<std::string_view, 16> kFirst = {
    "Amara", "Bertil", "Cosima", "Dorian", "Elowen",   "Fenwick", "Greer", "Hollis",
    "Ilse",  "Jarvis", "Kestra", "Lucan",  "Mireille", "Niall",   "Odile", "Percival"};
constexpr std::array<std::string_view, 16> kLast = {
    "Ashgrove",   "Brackwater", "Coldharbour", "Dunmore",  "Everleigh", "Farthing",
    "Gallowmere", "Hartwell",   "Ivesdale",    "Juniper",  "Kettering", "Lockwood",
    "Marchbank",  "Northcote",  "Oakhurst",    "Pemberton"};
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
constexpr std::array<std::string_view, 4> kCrew = {"Directed by", "Writing credits", "Produced by",
                                                   "Music by"};

void AppendTitle(std::string& page, std::string_view title) {
  page += "<tr><td colspan=\"4\" class=\"blackcatheader\">";
  page += title;
  page += "</td></tr>\n";
}

}  // namespace

std::string MakeCastPage(std::int32_t personRows) {
  std::mt19937 random(20240601);
  std::string page =
      "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; "
      "charset=utf-8\">\n<title>Full cast and crew</title>\n</head>\n<body>\n"
      "<table border=\"0\" cellpadding=\"1\" cellspacing=\"1\">\n";
  page.reserve(static_cast<std::size_t>(personRows) * 150 + 1024);
  const std::int32_t crewRows = personRows / 10;
  for (std::int32_t row = 0; row < personRows; ++row) {
    const bool crew = row < crewRows;
    if (crew && row % std::max(1, crewRows / 4) == 0) {
      AppendTitle(page, kCrew[static_cast<std::size_t>(row / std::max(1, crewRows / 4)) % 4]);
    }
    if (row == crewRows) AppendTitle(page, "Cast");
    const std::uint32_t pick = random();
    const std::string id = std::to_string(1'000'000 + pick % 8'999'999);
    page += "<tr>";
    if (!crew && pick % 12 == 0) {
      page += "<td class=\"hs\"><a href=\"/name/nm" + id + "/\"><img src=\"/i/s.gif\"></a></td>";
    }
    page += "<td class=\"nm\"><a href=\"/name/nm" + id + "/\">";
    page += kFirst[pick % 16];
    page += ' ';
    page += kLast[(pick >> 4) % 16];
    page += "</a></td><td class=\"ddd\"> ... </td><td class=\"char\">";
    page += crew ? std::string_view("producer") : kRoles[(pick >> 8) % kRoles.size()];
    page += "</td></tr>\n";
  }
  page += "</table>\n</body>\n</html>\n";
  return page;
}

}  // namespace plevorin
