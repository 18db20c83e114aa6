/*
 * Tests ControlSlot, which refers either to a variable holding a control or to a component name
 * that is looked up on a form at each use. It also tests the slot's role as the busy control that
 * SortTable disables while it sorts. A slot on a variable follows later assignments to it. A named
 * slot matches names without regard to case and finds nothing once the component is freed.
 * EnabledWatcher records the control's enabled state at every gauge step, so the test sees it was
 * off throughout the sort and restored afterwards.
 */
#include "ui/forms/control_slot.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "lib/superar/catalogue.h"
#include "lib/superar/sort.h"
#include "lib/superar/table_core.h"
#include "platform/edit.h"
#include "platform/form.h"

namespace plevorin {
namespace {

// A form with a member that holds a control, as a window's designer fields do.
struct SlotForm {
  Owned<TForm> form = MakeUnowned<TForm>();
  TEdit* Edit1 = nullptr;
};

// Writes down whether the control was enabled at every progress report.
class EnabledWatcher : public ProgressGauge {
 public:
  explicit EnabledWatcher(const TControl& control) : control_(control) {}
  void GaugeStep(std::string_view /*text*/, std::int32_t /*percent*/) override {
    seen.push_back(control_.Enabled());
  }
  std::vector<bool> seen;

 private:
  const TControl& control_;
};

// A slot on a variable that holds null is not itself null. It reports no control until the
// variable is set. Two slots on the same variable compare equal.
TEST(ControlSlot, ReadsWhatTheVariableHoldsNow) {
  SlotForm f;
  const ControlSlot slot(&f.Edit1);
  EXPECT_FALSE(slot.IsNull());
  EXPECT_EQ(slot.Control(), nullptr);
  f.Edit1 = &Make<TEdit>(*f.form);
  EXPECT_EQ(slot.Control(), f.Edit1);
  EXPECT_EQ(slot, ControlSlot(&f.Edit1));
  EXPECT_NE(slot, ControlSlot());
}

TEST(ControlSlot, ANamedSlotLooksTheComponentUpAtEachUse) {
  auto form = MakeUnowned<TForm>();
  const ControlSlot slot(*form, "EditFolderData");
  EXPECT_EQ(slot.Control(), nullptr);
  auto& edit = Make<TEdit>(*form);
  edit.SetName("editfolderdata");
  EXPECT_EQ(slot.Control(), &edit);
  EXPECT_EQ(slot, ControlSlot(*form, "EDITFOLDERDATA"));
  EXPECT_NE(slot, ControlSlot(*form, "editfolderother"));
  FreeComponent(&edit);
  EXPECT_EQ(slot.Control(), nullptr);
}

// Returns the previous state, or nullopt for an empty slot or for one whose variable is null. The
// second swap returns false because the first one disabled the edit.
TEST(SwapControlEnabled, ReturnsThePreviousStateOrNothingWithoutAControl) {
  SlotForm f;
  EXPECT_EQ(SwapControlEnabled(ControlSlot(), false), std::nullopt);
  EXPECT_EQ(SwapControlEnabled(ControlSlot(&f.Edit1), false), std::nullopt);
  f.Edit1 = &Make<TEdit>(*f.form);
  const ControlSlot slot(&f.Edit1);
  EXPECT_EQ(SwapControlEnabled(slot, false), true);
  EXPECT_FALSE(f.Edit1->Enabled());
  EXPECT_EQ(SwapControlEnabled(slot, false), false);
  SetControlEnabled(slot, true);
  EXPECT_TRUE(f.Edit1->Enabled());
  SetControlEnabled(ControlSlot(), true);  // a null slot does nothing
}

TEST(ControlSlot, SortTableDisablesTheBusyControlAndRestoresIt) {
  SlotForm f;
  f.Edit1 = &Make<TEdit>(*f.form);
  ControlSlot slot(&f.Edit1);
  // Both starting states are tried, so the sort must restore the earlier value rather than simply
  // enable the control.
  for (const bool before : {true, false}) {
    SCOPED_TRACE(before ? "enabled before" : "disabled before");
    f.Edit1->SetEnabled(before);
    ArrayOfFiles table;
    ResetTable(table, 0);
    for (const char* name : {"e", "d", "c", "b", "a", "f"}) AppendRecordText(table, name, 0);
    auto watcher = std::make_unique<EnabledWatcher>(*f.Edit1);
    const EnabledWatcher& seen = *watcher;
    // The table owns the watcher after the move; seen keeps a reference through which the test
    // reads it.
    table.gauge = std::move(watcher);
    table.busyControl = &slot;
    SortTable(table);
    ASSERT_FALSE(seen.seen.empty());
    EXPECT_EQ(seen.seen, std::vector<bool>(seen.seen.size(), false));
    EXPECT_EQ(f.Edit1->Enabled(), before);
  }
}

// A busy-control slot whose variable was never set must not stop the sort: "a" still ends up where
// the test reads it.
TEST(ControlSlot, AnEmptySlotAsBusyControlIsHarmless) {
  SlotForm f;
  ControlSlot slot(&f.Edit1);
  ArrayOfFiles table;
  ResetTable(table, 0);
  for (const char* name : {"b", "a", "c", "e", "d"}) AppendRecordText(table, name, 0);
  table.busyControl = &slot;
  SortTable(table);
  EXPECT_EQ(GetCellText(table, 1, 0, false), "a");
}

}  // namespace
}  // namespace plevorin
