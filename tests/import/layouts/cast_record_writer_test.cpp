/*
 * Tests CastRecordWriter by passing tuples of person fields through Add into a freshly prepared
 * cast table and reading the stored records back. Written builds the table, the default templates
 * and the writer for each case, checks the writer's count against the table's, and returns the
 * rows through RecordsOf. The cases fix which inputs are dropped, how person targets become one
 * canonical address, how cast roles turn into links with remarks, and when the section number
 * advances.
 */
#include "import/layouts/cast_record_writer.h"

#include <gtest/gtest.h>

#include "cast/cast_table.h"
#include "tests/import/layouts/layout_fixtures.h"

namespace plevorin {
namespace {

// The four arguments of one Add call, in the order Add takes them.
struct Person {
  const char* section;
  const char* name;
  const char* target;
  const char* role;
};

// A fresh table per call keeps records of one case out of the next; the empty case checks that Add
// is never reached and nothing is stored.
std::vector<RecordRow> Written(const std::vector<Person>& persons) {
  ArrayOfFiles table;
  PrepareCastTable(table);
  const TemplateList templates;
  CastRecordWriter writer(table, templates);
  for (const Person& person : persons) {
    writer.Add(person.section, person.name, person.target, person.role);
  }
  // The writer's count must equal the rows actually stored, so persons it skips must not be
  // counted.
  EXPECT_EQ(writer.Count(), table.count);
  return RecordsOf(table);
}

// Crew roles are kept as given, "(as ...)" included, while a cast alias replaces the name ("Ann"
// becomes "Annie"), roles split on " / " into links joined by "<br />", and remarks such as
// "(voice)" stay outside the link. Section names compare case-sensitively, so "Crew" then "crew"
// gives numbers 2 and 3.
TEST(CastRecordWriter, SharedRulesOfTheLaterLayouts) {
  // Both the relative target and the mobile target with a query string must come out as this one
  // address.
  const std::string ann = "https://www.imdb.com/name/nm1/";
  struct {
    const char* name;
    std::vector<Person> persons;
    std::vector<RecordRow> records;
  } const cases[] = {
      {"nobody", {}, {}},
      {"no section, no name or no person target write nothing",
       {{"", "Ann", "/name/nm1/", "x"},
        {"Crew", "", "/name/nm1/", "x"},
        {"Crew", "Ann", "/title/tt1/", "x"}},
       {}},
      {"canonical address, crew credit as it stands",
       {{"Crew", "Ann", "https://m.imdb.com/name/nm1?ref_=x", "grip (as A. L.) / best boy"}},
       {{"Crew", "1", "Ann", ann, "grip (as A. L.) / best boy"}}},
      {"cast: alias, links, remarks, first character upper-cased",
       {{"Cast", "Ann", "/name/nm1/", "nurse (as Annie) / Cook (voice)"}},
       {{"Cast", "1", "Annie", ann, "[[nurse]]<br />[[Cook]] (voice)"}}},
      {"cast: a remark alone gets no empty link",
       {{"cAsT", "Ann", "/name/nm1/", "(uncredited)"}, {"cAsT", "Ann", "/name/nm1/", "/"}},
       {{"cAsT", "1", "Ann", ann, "(uncredited)"}, {"cAsT", "1", "Ann", ann, ""}}},
      {"cast: an alias of the kind \"as the\" stays",
       {{"Cast", "Ann", "/name/nm1/", "Herself (as the Host)"}},
       {{"Cast", "1", "Ann", ann, "[[Herself]] (as the Host)"}}},
      {"a new number whenever the section changes",
       {{"Cast", "A", "/name/nm1/", ""},
        {"Crew", "B", "/name/nm1/", ""},
        {"Crew", "C", "/name/nm1/", ""},
        {"crew", "D", "/name/nm1/", ""},
        {"Cast", "E", "/name/nm1/", ""}},
       {{"Cast", "1", "A", ann, ""},
        {"Crew", "2", "B", ann, ""},
        {"Crew", "2", "C", ann, ""},
        {"crew", "3", "D", ann, ""},
        {"Cast", "4", "E", ann, ""}}},
      {"a skipped person does not count as a section change",
       {{"Cast", "A", "/name/nm1/", ""},
        {"Crew", "", "/name/nm1/", ""},
        {"Cast", "B", "/name/nm1/", ""}},
       {{"Cast", "1", "A", ann, ""}, {"Cast", "1", "B", ann, ""}}},
  };
  // The trace names the case in any failure message.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Written(c.persons), c.records);
  }
}

}  // namespace
}  // namespace plevorin
