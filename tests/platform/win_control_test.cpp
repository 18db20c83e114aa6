/*
 * Tests how a parent places aligned children. Top and bottom children are placed first, then left
 * and right, and the client child takes what remains. Placement is redone when the parent resizes,
 * when a child's size or visibility changes, and when alignment is enabled again; constraints and
 * borders limit the result. The AlignTest fixture makes children of a 200x100 parent and counts
 * each child's OnResize calls.
 */
#include "platform/win_control.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/custom_control.h"

namespace plevorin {
namespace {

class AlignTest : public testing::Test {
 protected:
  // Bounds are set before parenting and aligning, so any change from the given rectangle comes
  // from alignment.
  TCustomControl& Child(TAlign align, TRect bounds) {
    TCustomControl& c = Make<TCustomControl>(*parent_);
    c.SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    c.SetParent(parent_.get());
    c.SetAlign(align);
    // Counts resizes per control, so tests can tell which children the alignment actually resized.
    c.OnResize = [this, &c](TObject* sender) {
      EXPECT_EQ(sender, &c);
      ++resizes_[&c];
    };
    return c;
  }

  // The lambda runs once per fixture and gives the parent its 200x100 size before any child
  // exists.
  Owned<TCustomControl> parent_ = [] {
    auto p = MakeUnowned<TCustomControl>();
    p->SetBounds(0, 0, 200, 100);
    return p;
  }();
  std::map<TControl*, int> resizes_;
};

TEST_F(AlignTest, PlacesTopBottomLeftRightThenClient) {
  // Children are made in the reverse of the placement order, so the result cannot come from
  // creation order.
  TCustomControl& client = Child(TAlign::alClient, Bounds(0, 0, 5, 5));
  TCustomControl& right = Child(TAlign::alRight, Bounds(0, 0, 40, 5));
  TCustomControl& left = Child(TAlign::alLeft, Bounds(0, 0, 30, 5));
  TCustomControl& bottom = Child(TAlign::alBottom, Bounds(0, 0, 5, 10));
  TCustomControl& top = Child(TAlign::alTop, Bounds(0, 0, 5, 20));
  EXPECT_EQ(top.BoundsRect(), Bounds(0, 0, 200, 20));
  EXPECT_EQ(bottom.BoundsRect(), Bounds(0, 90, 200, 10));
  EXPECT_EQ(left.BoundsRect(), Bounds(0, 20, 30, 70));
  EXPECT_EQ(right.BoundsRect(), Bounds(160, 20, 40, 70));
  // top takes 20 pixels at the top and bottom 10 at y=90, leaving height 70. left takes x 0..30
  // and right x 160..200, leaving client 130 wide at x=30.
  EXPECT_EQ(client.BoundsRect(), Bounds(30, 20, 130, 70));
}

TEST_F(AlignTest, ParentResizeReplacesChildrenAndFiresTheirResize) {
  TCustomControl& top = Child(TAlign::alTop, Bounds(0, 0, 5, 20));
  TCustomControl& client = Child(TAlign::alClient, Bounds(0, 0, 5, 5));
  TCustomControl& loose = Child(TAlign::alNone, Bounds(3, 4, 5, 6));
  resizes_.clear();
  parent_->SetBounds(0, 0, 300, 100);
  EXPECT_EQ(top.BoundsRect(), Bounds(0, 0, 300, 20));
  // The client fills the 300x100 parent below the 20-pixel top child, giving 300x80.
  EXPECT_EQ(client.BoundsRect(), Bounds(0, 20, 300, 80));
  EXPECT_EQ(loose.BoundsRect(), Bounds(3, 4, 5, 6));
  EXPECT_EQ(resizes_[&top], 1);
  EXPECT_EQ(resizes_[&client], 1);
  EXPECT_EQ(resizes_[&loose], 0);
  // Only the height changed: the top child keeps its size and hears nothing.
  parent_->SetHeight(150);
  EXPECT_EQ(resizes_[&top], 1);
  EXPECT_EQ(resizes_[&client], 2);
  // At height 150 the client gets 150 - 20 = 130.
  EXPECT_EQ(client.Height(), 130);
}

TEST_F(AlignTest, ChildSizeChangeRealigns) {
  TCustomControl& top = Child(TAlign::alTop, Bounds(0, 0, 5, 20));
  TCustomControl& client = Child(TAlign::alClient, Bounds(0, 0, 5, 5));
  top.SetHeight(50);
  // The client now starts below the 50-pixel top child and keeps 100 - 50 = 50 of the height.
  EXPECT_EQ(client.BoundsRect(), Bounds(0, 50, 200, 50));
  top.Hide();
  EXPECT_EQ(client.BoundsRect(), Bounds(0, 0, 200, 100));
  top.Show();
  EXPECT_EQ(client.Top(), 50);
}

// Children with the same alignment stack in the order of their current Top.
TEST_F(AlignTest, SameAlignmentStacksByPosition) {
  TCustomControl& second = Child(TAlign::alTop, Bounds(0, 30, 5, 10));
  TCustomControl& first = Child(TAlign::alTop, Bounds(0, 0, 5, 20));
  EXPECT_EQ(first.Top(), 0);
  EXPECT_EQ(second.Top(), 20);
  // Moved below the other, it is stacked after it.
  first.SetTop(25);
  EXPECT_EQ(second.Top(), 0);
  // At Top 25, first lies below second (Top 20), so second goes to 0 and first to second's height
  // of 10.
  EXPECT_EQ(first.Top(), 10);
}

TEST_F(AlignTest, ConstraintsLimitAlignedChildren) {
  TCustomControl& left = Child(TAlign::alLeft, Bounds(0, 0, 30, 5));
  left.Constraints().SetMaxHeight(60);
  TCustomControl& client = Child(TAlign::alClient, Bounds(0, 0, 5, 5));
  client.Constraints().SetMaxWidth(100);
  // left would fill the full 100 of height, but its maximum height stops it at 60.
  EXPECT_EQ(left.BoundsRect(), Bounds(0, 0, 30, 60));
  // The client is capped at 100 wide at x=30, while its height fills the whole 100.
  EXPECT_EQ(client.BoundsRect(), Bounds(30, 0, 100, 100));
}

TEST_F(AlignTest, AlignNoneKeepsTheLastPlace) {
  TCustomControl& top = Child(TAlign::alTop, Bounds(0, 0, 5, 20));
  top.SetAlign(TAlign::alNone);
  parent_->SetWidth(400);
  // After alNone the child keeps the 200 width it was last given and ignores the parent's new
  // width.
  EXPECT_EQ(top.BoundsRect(), Bounds(0, 0, 200, 20));
}

TEST_F(AlignTest, BorderShrinksTheAlignArea) {
  parent_->SetBorderStyle(TBorderStyle::bsSingle);
  TCustomControl& client = Child(TAlign::alClient, Bounds(0, 0, 5, 5));
  // A single border with Ctl3D takes 2 pixels per side, so 200x100 leaves 196x96; child
  // coordinates start inside the border.
  EXPECT_EQ(client.BoundsRect(), Bounds(0, 0, 196, 96));
  parent_->SetCtl3D(false);
  // Without Ctl3D the border is 1 pixel per side, leaving 198x98.
  EXPECT_EQ(client.BoundsRect(), Bounds(0, 0, 198, 98));
}

TEST_F(AlignTest, DisabledAlignmentWaitsForEnable) {
  TCustomControl& top = Child(TAlign::alTop, Bounds(0, 0, 5, 20));
  parent_->DisableAlign();
  parent_->SetWidth(250);
  // While alignment is disabled, the parent's new width does not reach the child; EnableAlign
  // applies it.
  EXPECT_EQ(top.Width(), 200);
  parent_->EnableAlign();
  EXPECT_EQ(top.Width(), 250);
}

}  // namespace
}  // namespace plevorin
