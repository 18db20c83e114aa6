/*
 * Tests ShiftChildren, which moves a control's direct children, and MoveChildrenTo, which gives a
 * container's children a new parent. Child creates a control owned by one component and parented
 * to another. ChildrenOf lists a parent's children in control order, and the expectations compare
 * that order exactly.
 */
#include "ui/forms/children.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/edit.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "ui/GPanel/gpanel.h"

namespace plevorin {
namespace {

std::vector<TControl*> ChildrenOf(const TWinControl& parent) {
  std::vector<TControl*> children;
  for (int i = 0; i < parent.ControlCount(); ++i) children.push_back(parent.Controls(i));
  return children;
}

template <class T>
T& Child(TWinControl& parent, TComponent& owner) {
  auto& c = Make<T>(owner);
  c.SetParent(&parent);
  return c;
}

// 16 is added to top and -3 to left: (10, 20) becomes (7, 36) and (5, 6) becomes (2, 22). The
// panel's own label keeps its bounds.
TEST(ShiftChildren, MovesEveryDirectChild) {
  auto form = MakeUnowned<TForm>();
  auto& panel = Child<TPanel>(*form, *form);
  panel.SetBounds(10, 20, 100, 50);
  auto& edit = Child<TEdit>(*form, *form);
  edit.SetBounds(5, 6, 80, 21);
  auto& inner = Child<TLabel>(panel, *form);
  inner.SetBounds(1, 2, 30, 15);
  ShiftChildren(*form, 16, -3);
  EXPECT_EQ(panel.BoundsRect(), Bounds(7, 36, 100, 50));
  EXPECT_EQ(edit.BoundsRect(), Bounds(2, 22, 80, 21));
  EXPECT_EQ(inner.BoundsRect(), Bounds(1, 2, 30, 15)) << "grandchildren move with their parent";
}

// The new parent and every TGPanel stay where they are. All other children move in their original
// order, and the moved labels become transparent.
TEST(MoveChildrenTo, HandsEverythingButGradientPanelsToTheNewParent) {
  auto form = MakeUnowned<TForm>();
  auto& panel = Child<TPanel>(*form, *form);
  auto& label = Child<TLabel>(panel, *form);
  auto& background = Child<TGPanel>(panel, *form);
  auto& edit = Child<TEdit>(panel, *form);
  auto& other = Child<TGPanel>(panel, *form);
  auto& last = Child<TLabel>(panel, *form);
  MoveChildrenTo(panel, background);
  EXPECT_EQ(ChildrenOf(panel), (std::vector<TControl*>{&background, &other}));
  EXPECT_EQ(ChildrenOf(background), (std::vector<TControl*>{&label, &edit, &last}));
  EXPECT_TRUE(label.Transparent());
  EXPECT_TRUE(last.Transparent());
}

// The target is nested inside holder, so holder stays as the container's only child. Moving a
// control's children into itself changes nothing.
TEST(MoveChildrenTo, ANewParentInsideTheContainerStaysWhereItIs) {
  auto form = MakeUnowned<TForm>();
  auto& panel = Child<TPanel>(*form, *form);
  auto& edit = Child<TEdit>(panel, *form);
  auto& holder = Child<TPanel>(panel, *form);  // holds the new parent
  auto& target = Child<TPanel>(holder, *form);
  MoveChildrenTo(panel, target);
  EXPECT_EQ(ChildrenOf(panel), std::vector<TControl*>{&holder});
  EXPECT_EQ(ChildrenOf(target), std::vector<TControl*>{&edit});
  MoveChildrenTo(target, target);  // into itself: nothing to do
  EXPECT_EQ(ChildrenOf(target), std::vector<TControl*>{&edit});
}

}  // namespace
}  // namespace plevorin
