/*
 * Checks the quiet sizing helpers. They set a control's bounds or minimum sizes while holding back
 * its resize handler, call the handler at most once with no sender, and put it back. The fixture's
 * panel starts at left 10, top 20, 100 x 50 and records each resize sender. SetBoundsQuiet takes
 * width, height, top, left, while Bounds takes left, top, width, height.
 */
#include "ui/forms/quiet_size.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/edit.h"
#include "platform/form.h"
#include "platform/panel.h"

namespace plevorin {
namespace {

// A panel that counts how often it was hidden.
class WatchedPanel : public TPanel {
 public:
  using TPanel::TPanel;
  int hidden = 0;

 protected:
  // Counts each change to hidden before the base class handles it.
  void VisibleChanged() override {
    if (!Visible()) ++hidden;
    TPanel::VisibleChanged();
  }
};

class QuietSizeTest : public testing::Test {
 protected:
  QuietSizeTest() {
    panel_->SetBounds(10, 20, 100, 50);
    panel_->OnResize = [this](TObject* sender) { senders_.push_back(sender); };
  }

  Owned<WatchedPanel> panel_ = MakeUnowned<WatchedPanel>();
  std::vector<TObject*> senders_;
};

TEST_F(QuietSizeTest, SetBoundsQuietCallsTheHandlerOnceWithoutSenderWhenTheSizeChanged) {
  struct Row {
    const char* name;
    int width, height, top, left;
    bool notify;
    std::vector<TObject*> calls;
  };
  // Only a change of size with notify set calls the handler; a move or unchanged bounds calls
  // nothing. The handler found is returned and reinstalled every time.
  const Row rows[] = {
      {"size changes, notify", 120, 60, 20, 10, true, {nullptr}},
      {"size changes, no notify", 120, 60, 20, 10, false, {}},
      {"only moves", 100, 50, 30, 40, true, {}},
      {"nothing changes", 100, 50, 20, 10, true, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    panel_->SetBounds(10, 20, 100, 50);
    senders_.clear();
    const TNotifyEvent saved =
        SetBoundsQuiet(*panel_, row.width, row.height, row.top, row.left, row.notify);
    EXPECT_EQ(senders_, row.calls);
    EXPECT_EQ(panel_->BoundsRect(), Bounds(row.left, row.top, row.width, row.height));
    EXPECT_TRUE(saved) << "returns the handler it found";
    EXPECT_TRUE(panel_->OnResize) << "and puts it back";
  }
}

TEST_F(QuietSizeTest, SizesBelowTheMinimumAreNotAppliedButTheControlStillMoves) {
  panel_->Constraints().SetMinHeight(40);
  panel_->Constraints().SetMinWidth(90);
  (void)SetBoundsQuiet(*panel_, 80, 30, 5, 6, true);
  EXPECT_EQ(panel_->BoundsRect(), Bounds(6, 5, 100, 50));
  EXPECT_TRUE(senders_.empty());
  (void)SetBoundsQuiet(*panel_, 95, 30, 5, 6, true);
  EXPECT_EQ(panel_->BoundsRect(), Bounds(6, 5, 95, 50));
  EXPECT_EQ(senders_, std::vector<TObject*>{nullptr});
}

TEST_F(QuietSizeTest, HidesForTheMoveOnlyWhenLeftAndTopBothChange) {
  struct Row {
    const char* name;
    int top, left;
    int hidden;
  };
  // The panel is hidden for a move only when left and top both change, and it is shown again
  // afterwards.
  const Row rows[] = {
      {"both change", 30, 40, 1},
      {"only the left", 20, 40, 0},
      {"only the top", 30, 10, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    panel_->SetBounds(10, 20, 100, 50);
    panel_->hidden = 0;
    (void)SetBoundsQuiet(*panel_, 100, 50, row.top, row.left, false);
    EXPECT_EQ(panel_->hidden, row.hidden);
    EXPECT_TRUE(panel_->Visible());
  }
  panel_->Hide();
  (void)SetBoundsQuiet(*panel_, 100, 50, 1, 2, false);
  EXPECT_FALSE(panel_->Visible()) << "a hidden control stays hidden";
}

TEST_F(QuietSizeTest, MinimumSetters) {
  // Raising the minimum above the current width widens the panel to it and calls the handler once.
  TNotifyEvent saved = SetMinWidthQuiet(*panel_, 150, true);
  EXPECT_EQ(panel_->Width(), 150);
  EXPECT_EQ(panel_->Constraints().MinWidth(), 150);
  EXPECT_TRUE(saved);
  EXPECT_EQ(senders_, std::vector<TObject*>{nullptr});

  senders_.clear();
  (void)SetMinWidthQuiet(*panel_, 20, true);
  EXPECT_EQ(panel_->Width(), 150) << "a lower minimum leaves the width";
  EXPECT_TRUE(senders_.empty());

  (void)SetMinHeightQuiet(*panel_, 80, true);
  EXPECT_EQ(panel_->Height(), 80);
  EXPECT_EQ(senders_, std::vector<TObject*>{nullptr});

  // Collapsing and expanding as the panel manager does.
  senders_.clear();
  (void)SetMinHeightQuiet(*panel_, 1, true);
  EXPECT_TRUE(senders_.empty()) << "a lower minimum leaves the height";
}

TEST_F(QuietSizeTest, SetSizeQuietKeepsTheFormsPlace) {
  auto form = MakeUnowned<TForm>();
  form->SetBounds(30, 40, 300, 200);
  int calls = 0;
  form->OnResize = [&calls](TObject*) { ++calls; };
  (void)SetSizeQuiet(*form, 500, 400, true);
  EXPECT_EQ(form->BoundsRect(), Bounds(30, 40, 500, 400));
  EXPECT_EQ(calls, 1);
}

TEST_F(QuietSizeTest, ControlsOtherThanFormsAndPanelsKeepTheirHandler) {
  auto edit = MakeUnowned<TEdit>();
  int calls = 0;
  edit->OnResize = [&calls](TObject*) { ++calls; };
  // An edit is neither form nor panel, so its handler is never held back and the returned handler
  // is empty.
  const TNotifyEvent saved = SetBoundsQuiet(*edit, 200, 30, 0, 0, true);
  EXPECT_FALSE(saved);
  EXPECT_EQ(calls, 2) << "the edit's own handler ran for the height and for the width";
}

TEST_F(QuietSizeTest, AHandlerThatThrowsIsStillPutBack) {
  panel_->OnResize = [](TObject*) { throw std::runtime_error("handler failed"); };
  // The handler is put back even when it throws out of the helper.
  EXPECT_THROW((void)SetBoundsQuiet(*panel_, 300, 300, 20, 10, true), std::runtime_error);
  EXPECT_TRUE(panel_->OnResize);
}

}  // namespace
}  // namespace plevorin
