/*
 * Checks TComponent ownership: an owner frees what it owns when it goes, a component freed early
 * leaves its owner's list, names are found ignoring case, design state spreads to owned
 * components, and free notification clears pointers held by components that do not own the target.
 * Probe counts its live instances through a shared counter, so the tests see what was freed.
 */
#include "platform/component.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

// Counts how many of its kind are alive, so that a test sees who freed whom.
class Probe : public TComponent {
 public:
  Probe(TComponent* owner, int& alive) : TComponent(owner), alive_(alive) { ++alive_; }
  ~Probe() override { --alive_; }

 private:
  int& alive_;
};

TEST(TComponent, OwnerFreesWhatItOwns) {
  int alive = 0;
  {
    auto root = MakeUnowned<Probe>(alive);
    Probe& a = Make<Probe>(*root, alive);
    Make<Probe>(a, alive);
    Make<Probe>(*root, alive);
    EXPECT_EQ(alive, 4);
    // Only direct children count; the grandchild belongs to a.
    EXPECT_EQ(root->ComponentCount(), 2);
    EXPECT_EQ(root->Components(0), &a);
    // An index past the end gives nullptr.
    EXPECT_EQ(root->Components(2), nullptr);
  }
  EXPECT_EQ(alive, 0);
}

TEST(TComponent, FreedEarlyLeavesItsOwner) {
  int alive = 0;
  auto root = MakeUnowned<Probe>(alive);
  Probe& a = Make<Probe>(*root, alive);
  Probe& b = Make<Probe>(*root, alive);
  FreeComponent(&a);
  EXPECT_EQ(alive, 2);
  ASSERT_EQ(root->ComponentCount(), 1);
  EXPECT_EQ(root->Components(0), &b);
}

TEST(TComponent, FindsNamesIgnoringCase) {
  int alive = 0;
  auto root = MakeUnowned<Probe>(alive);
  Make<Probe>(*root, alive).SetName("Panel1");
  Probe& second = Make<Probe>(*root, alive);
  second.SetName("Panel12");
  EXPECT_EQ(root->FindComponent("panel12"), &second);
  EXPECT_EQ(root->FindComponent("PANEL1")->Name(), "Panel1");
  // A name must match whole; a prefix finds nothing.
  EXPECT_EQ(root->FindComponent("Panel"), nullptr);
  EXPECT_EQ(root->FindComponent(""), nullptr);
}

TEST(TComponent, DesignStateReachesOwnedComponents) {
  int alive = 0;
  auto root = MakeUnowned<Probe>(alive);
  Probe& child = Make<Probe>(*root, alive);
  root->SetDesigning(true);
  EXPECT_TRUE(child.Designing());
  // A component made while its owner is designing starts in design state too.
  EXPECT_TRUE(Make<Probe>(*root, alive).Designing());
  root->SetDesigning(false);
  EXPECT_FALSE(child.Designing());
}

// Keeps a pointer to a component it does not own and drops it when told.
class Watcher : public TComponent {
 public:
  using TComponent::TComponent;
  TComponent* watched = nullptr;
  void Watch(TComponent* c) {
    watched = c;
    // Asks to get a Removed call when c is freed.
    FreeNotification(c);
  }

 protected:
  void Removed(TComponent* other) override {
    if (other == watched) watched = nullptr;
  }
};

TEST(TComponent, FreeNotificationDropsPointers) {
  int alive = 0;
  auto watcher = MakeUnowned<Watcher>();
  {
    auto target = MakeUnowned<Probe>(alive);
    watcher->Watch(target.get());
    EXPECT_EQ(watcher->watched, target.get());
  }
  EXPECT_EQ(watcher->watched, nullptr);

  // The watcher going first must not leave a dangling entry in the target.
  auto target = MakeUnowned<Probe>(alive);
  auto early = MakeUnowned<Watcher>();
  early->Watch(target.get());
  // With the watcher gone first, freeing the target must not call back into it.
  early.reset();
  target.reset();
  EXPECT_EQ(alive, 0);
}

}  // namespace
}  // namespace plevorin
