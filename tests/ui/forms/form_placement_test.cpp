/*
 * Checks the helpers that size and place forms on the monitor given by a screen override:
 * FitFormToMonitor, CenterForm and PrepareFirstForm. Each test installs a monitor list, places a
 * form, and compares the bounds it ends with. The fixture clears the override afterwards. In the
 * expected rows the fitted form keeps 20 pixels from the monitor's left, right and top edges and
 * 60 from its bottom, so a 1024 x 768 monitor gives 984 x 688.
 */
#include "ui/forms/form_placement.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/screen.h"

namespace plevorin {
namespace {

class FormPlacementTest : public testing::Test {
 protected:
  // Clears the monitor override so later tests see the real screen again.
  ~FormPlacementTest() override { Screen().ClearMonitorsOverride(); }

  Owned<TForm> form_ = MakeUnowned<TForm>();
};

TEST_F(FormPlacementTest, FitsTheFormToItsMonitor) {
  struct Row {
    const char* name;
    std::vector<TMonitor> monitors;
    bool useMinWidth;
    TRect bounds;
  };
  // In the spanned row the width stays 984 and the left is (3072 - 984) / 2 = 1044. On the 1280 x
  // 1024 middle monitor the size is 1280 - 40 by 1024 - 80. In the last row the form takes its 600
  // minimum width, centred at (1024 - 600) / 2 = 212.
  const Row rows[] = {
      {"one 1024 x 768 monitor", {{0, 0, 1024, 768, true}}, false, Bounds(20, 20, 984, 688)},
      {"three 4:3 screens spanned as one",
       {{0, 0, 3072, 768, true}},
       false,
       // centred on the whole (primary) desktop, whose width stays 3072
       Bounds(1044, 20, 984, 688)},
      {"three monitors: the middle one",
       {{0, 0, 800, 600, false}, {800, 0, 1280, 1024, true}, {2080, 0, 1024, 768, false}},
       false,
       Bounds(800 + 20, 20, 1240, 944)},
      {"two monitors: the primary one",
       {{0, 0, 1920, 1080, false}, {1920, 0, 1024, 768, true}},
       false,
       Bounds(1920 + 20, 20, 984, 688)},
      {"two monitors, none primary: the first",
       {{0, 0, 1024, 768, false}, {1024, 0, 1920, 1080, false}},
       false,
       Bounds(20, 20, 984, 688)},
      {"the minimum width", {{0, 0, 1024, 768, true}}, true, Bounds(212, 20, 600, 688)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Screen().SetMonitorsOverride(row.monitors);
    // Every row starts from the same centred position, 600 minimum and 700 x 500 bounds, so the
    // fitted bounds and the switch to poDesigned come from the fit alone.
    form_->SetPosition(TPosition::poScreenCenter);
    form_->Constraints().SetMinWidth(600);
    form_->SetBounds(5, 5, 700, 500);
    FitFormToMonitor(*form_, row.useMinWidth);
    EXPECT_EQ(form_->BoundsRect(), row.bounds);
    EXPECT_EQ(form_->Position(), TPosition::poDesigned);
  }
}

TEST_F(FormPlacementTest, TheResizeHandlerRunsOnceWithoutSender) {
  Screen().SetMonitorsOverride({TMonitor{0, 0, 1024, 768, true}});
  std::vector<TObject*> senders;
  // The handler records each sender. The fit calls it once with nullptr, and a second fit to the
  // same size does not call it but leaves it installed.
  form_->OnResize = [&senders](TObject* sender) { senders.push_back(sender); };
  FitFormToMonitor(*form_, false);
  EXPECT_EQ(senders, std::vector<TObject*>{nullptr});
  FitFormToMonitor(*form_, false);  // already that size
  EXPECT_EQ(senders.size(), 1U);
  EXPECT_TRUE(form_->OnResize) << "the handler is back in place";
}

TEST_F(FormPlacementTest, NoMonitorLeavesTheFormAlone) {
  // With an empty monitor list the fit has nothing to size against and keeps the bounds.
  Screen().SetMonitorsOverride({});
  form_->SetBounds(5, 6, 300, 200);
  FitFormToMonitor(*form_, false);
  EXPECT_EQ(form_->BoundsRect(), Bounds(5, 6, 300, 200));
}

TEST_F(FormPlacementTest, CenterLeavesRoomForTheTaskBar) {
  Screen().SetMonitorsOverride({TMonitor{0, 0, 1000, 800, true}});
  // Integer halving truncates: 599 / 2 gives 299 and 459 / 2 gives 229.
  form_->SetBounds(0, 0, 401, 301);
  CenterForm(*form_);
  EXPECT_EQ(form_->Left(), 299);  // (1000 - 401) div 2
  EXPECT_EQ(form_->Top(), 229);   // (800 - 40 - 301) div 2
}

TEST_F(FormPlacementTest, PrepareFirstFormFitsTheFirstFormAndSetsTheApplication) {
  Screen().SetMonitorsOverride({TMonitor{0, 0, 1024, 768, true}});
  ASSERT_EQ(FirstForm(), nullptr) << "no form yet";
  PrepareFirstForm(false);  // nothing to prepare, nothing happens
  auto& first = Application().CreateForm<TForm>();
  auto& second = Application().CreateForm<TForm>();
  EXPECT_EQ(FirstForm(), &first);
  first.SetDoubleBuffered(true);
  // Only the first created form is fitted, and it also loses double buffering and auto scroll. The
  // application's hint hide pause becomes 1,000,000, while the second form keeps its size.
  PrepareFirstForm(false);
  EXPECT_EQ(first.BoundsRect(), Bounds(20, 20, 984, 688));
  EXPECT_NE(second.Width(), 984);
  EXPECT_EQ(Application().HintHidePause(), 1'000'000);
  EXPECT_FALSE(first.DoubleBuffered());
  EXPECT_FALSE(first.AutoScroll());
  // Both forms belong to the application and are freed here, so a later test asserting no first
  // form still holds.
  FreeComponent(&second);
  FreeComponent(&first);
}

}  // namespace
}  // namespace plevorin
