/*
 * Checks TControl behaviour on plain TCustomControl instances: client size inside borders, size
 * constraints, when OnResize fires, handler chaining, freeing by parent and owner, z-order and
 * inherited colour. Counted turns resize events into a count through the handler it returns.
 */
#include "platform/control.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/custom_control.h"
#include "platform/form.h"

namespace plevorin {
namespace {

struct Counted {
  int resizes = 0;
  TNotifyEvent Handler() {
    // The handler captures this, so the Counted object must outlive the control that holds it.
    return [this](TObject*) { ++resizes; };
  }
};

TEST(TControl, ClientSizeInsideTheBorder) {
  struct Row {
    const char* name;
    TBorderStyle style;
    bool ctl3D;
    int clientWidth;
  };
  // A 3D single border takes 2 pixels on each side (100 to 96) and a flat one takes 1 pixel (100
  // to 98); the height loses the same amount.
  const Row rows[] = {
      {"no border", TBorderStyle::bsNone, true, 100},
      {"single 3D border", TBorderStyle::bsSingle, true, 96},
      {"single flat border", TBorderStyle::bsSingle, false, 98},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto c = MakeUnowned<TCustomControl>();
    c->SetBounds(0, 0, 100, 50);
    c->SetBorderStyle(row.style);
    c->SetCtl3D(row.ctl3D);
    EXPECT_EQ(c->ClientWidth(), row.clientWidth);
    EXPECT_EQ(c->ClientHeight(), 50 - (100 - row.clientWidth));
    // Setting the client width resizes the whole control around it, for example 60 + 4 = 64 with
    // the 3D border.
    c->SetClientWidth(60);
    EXPECT_EQ(c->ClientWidth(), 60);
    EXPECT_EQ(c->Width(), 60 + (100 - row.clientWidth));
  }
}

TEST(TControl, ConstraintsClampEverySizeChange) {
  auto c = MakeUnowned<TCustomControl>();
  c->Constraints().SetMinWidth(20);
  c->Constraints().SetMaxWidth(80);
  c->Constraints().SetMinHeight(10);
  c->SetBounds(5, 6, 200, 3);
  // The width 200 clamps to the maximum of 80 and the height 3 to the minimum of 10; the position
  // is kept.
  EXPECT_EQ(c->BoundsRect(), Bounds(5, 6, 80, 10));
  c->SetWidth(-5);
  EXPECT_EQ(c->Width(), 20);
  // Raising a minimum grows the control at once.
  c->Constraints().SetMinHeight(40);
  EXPECT_EQ(c->Height(), 40);
  // A maximum of 0 removes the limit.
  c->Constraints().SetMaxWidth(0);
  c->SetWidth(500);
  EXPECT_EQ(c->Width(), 500);
}

TEST(TControl, NegativeSizesBecomeZero) {
  auto c = MakeUnowned<TCustomControl>();
  c->SetBounds(0, 0, -10, -1);
  EXPECT_EQ(c->Width(), 0);
  EXPECT_EQ(c->Height(), 0);
}

TEST(TControl, OnResizeFiresForRealSizeChangesOnly) {
  auto c = MakeUnowned<TCustomControl>();
  Counted counted;
  c->OnResize = counted.Handler();
  c->SetBounds(0, 0, 50, 50);
  // The first SetBounds changes the control from its starting size, which is one resize.
  EXPECT_EQ(counted.resizes, 1);
  c->SetBounds(10, 20, 50, 50);  // a move
  c->SetWidth(50);                // no change
  EXPECT_EQ(counted.resizes, 1);
  c->SetHeight(51);
  EXPECT_EQ(counted.resizes, 2);
  c->Constraints().SetMaxHeight(51);  // re-clamping to the same size
  EXPECT_EQ(counted.resizes, 2);
}

TEST(TControl, HandlersCanBeSwappedAndChained) {
  auto c = MakeUnowned<TCustomControl>();
  std::string log;
  c->OnResize = [&log](TObject*) { log += "form;"; };
  // Take over the handler as a layout manager does, and call the saved one after its own work.
  TNotifyEvent saved = std::exchange(c->OnResize, nullptr);
  ASSERT_TRUE(saved);
  c->SetWidth(10);
  EXPECT_EQ(log, "");
  // Chain calls the new handler first and the saved one after it.
  c->OnResize = Chain<TNotifyEvent>([&log](TObject*) { log += "layout;"; }, saved);
  c->SetWidth(20);
  EXPECT_EQ(log, "layout;form;");
  c->OnResize = std::move(saved);
  c->SetWidth(30);
  EXPECT_EQ(log, "layout;form;form;");
}

TEST(TControl, ParentFreesItsChildren) {
  auto owner = MakeUnowned<TCustomControl>();
  auto parent = MakeUnowned<TCustomControl>();
  TCustomControl& child = Make<TCustomControl>(*owner);
  child.SetParent(parent.get());
  EXPECT_EQ(parent->ControlCount(), 1);
  EXPECT_EQ(owner->ComponentCount(), 1);
  // Freeing the parent frees the child it holds, even though owner owns it, and the child leaves
  // owner's component list.
  parent.reset();
  EXPECT_EQ(owner->ComponentCount(), 0);
}

TEST(TControl, ZOrderFollowsBringToFrontAndSendToBack) {
  auto parent = MakeUnowned<TCustomControl>();
  TCustomControl& a = Make<TCustomControl>(*parent);
  TCustomControl& b = Make<TCustomControl>(*parent);
  TCustomControl& c = Make<TCustomControl>(*parent);
  for (TControl* x : {static_cast<TControl*>(&a), static_cast<TControl*>(&b),
                      static_cast<TControl*>(&c)}) {
    x->SetParent(parent.get());
  }
  // Controls are listed back to front: BringToFront puts a at the last index, and SendToBack puts
  // c at index 0.
  a.BringToFront();
  EXPECT_EQ(parent->Controls(2), &a);
  c.SendToBack();
  EXPECT_EQ(parent->Controls(0), &c);
  EXPECT_EQ(parent->Controls(1), &b);
  // A freed child leaves the list.
  FreeComponent(&b);
  EXPECT_EQ(parent->ControlCount(), 2);
}

TEST(TControl, ParentColorFollowsTheParent) {
  auto parent = MakeUnowned<TCustomControl>();
  TCustomControl& child = Make<TCustomControl>(*parent);
  child.SetParent(parent.get());
  child.SetParentColor(true);
  parent->SetColor(clTeal);
  EXPECT_EQ(child.Color(), clTeal);
  // Setting a colour directly turns ParentColor off, so later changes to the parent no longer
  // reach the child.
  child.SetColor(clRed);
  EXPECT_FALSE(child.ParentColor());
  parent->SetColor(clBlue);
  EXPECT_EQ(child.Color(), clRed);
}

}  // namespace
}  // namespace plevorin
