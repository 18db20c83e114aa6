/*
 * Animates a managed panel's height step by step while other events keep running, and guards every
 * step against the panel being freed during a pause. AnimationScope detaches the panel's resize
 * handler and turns off double buffering on the panel and its parent for one animation, then puts
 * them back. FreeWatch tells the scope and each step whether the panel still exists. A false from
 * AnimateHeight passes up unchanged through RunLegs and the two public animations.
 */
#include "ui/easypanel/panel_animation.h"

#include <optional>
#include <vector>

#include "lib/easypanel/height_animation.h"
#include "platform/panel.h"
#include "ui/easypanel/easy_panel.h"
#include "ui/forms/resize_handler.h"

namespace plevorin {
namespace {

constexpr int kStepPauseMs = 8;

// Learns when a component is freed, so that an animation can stop touching a panel whose
// window went away while events ran.
class FreeWatch final : public TComponent {
 public:
  // It has no owner. FreeNotification makes the watched component call Removed on this one when it
  // is freed.
  explicit FreeWatch(TComponent& watched) : TComponent(nullptr), watched_(&watched) {
    FreeNotification(&watched);
  }
  [[nodiscard]] bool Alive() const { return watched_ != nullptr; }

 protected:
  void Removed(TComponent* other) override {
    if (other == watched_) watched_ = nullptr;
  }

 private:
  TComponent* watched_;
};

// The panel and its parent without double buffering and the panel without its resize
// handler while the animation runs; all of it back afterwards, when the panel still exists.
class AnimationScope {
 public:
  // Members initialise in declaration order, so watch_ exists before handler_ swaps in an empty
  // handler. The panel's own handler waits in handler_ until the destructor.
  explicit AnimationScope(TPanel& panel)
      : panel_(panel),
        parent_(panel.Parent()),
        watch_(panel),
        handler_(SwapResizeHandler(panel, {})) {
    panelBuffered_ = panel.DoubleBuffered();
    panel.SetDoubleBuffered(false);
    if (parent_ != nullptr) {
      parentWatch_.emplace(*parent_);
      parentBuffered_ = parent_->DoubleBuffered();
      parent_->SetDoubleBuffered(false);
    }
  }
  AnimationScope(const AnimationScope&) = delete;
  AnimationScope& operator=(const AnimationScope&) = delete;
  // A freed panel may not be touched at all. A freed parent alone still lets the panel's buffering
  // and handler come back.
  ~AnimationScope() {
    if (!watch_.Alive()) return;
    panel_.SetDoubleBuffered(panelBuffered_);
    if (parentWatch_ && parentWatch_->Alive()) {
      parent_->SetDoubleBuffered(parentBuffered_);
    }
    (void)SwapResizeHandler(panel_, handler_);
  }

  [[nodiscard]] bool Alive() const { return watch_.Alive(); }
  [[nodiscard]] const TNotifyEvent& Handler() const { return handler_; }

 private:
  TPanel& panel_;
  TWinControl* parent_;
  FreeWatch watch_;
  std::optional<FreeWatch> parentWatch_;
  TNotifyEvent handler_;
  bool panelBuffered_ = false;
  bool parentBuffered_ = false;
};

bool RunLegs(TeasyPanel& m, TPanel& panel, const std::vector<HeightLeg>& legs) {
  for (const HeightLeg& leg : legs) {
    if (!AnimateHeight(m, panel, leg)) return false;
  }
  return true;
}

}  // namespace

bool AnimateHeight(TeasyPanel& m, TPanel& panel, const HeightLeg& leg) {
  const FreeWatch watch(panel);
  // Other events, which may free the panel, run only inside the pause, so the alive check follows
  // it and comes before the next SetHeight.
  for (int height : AnimationHeights(panel.Height(), leg)) {
    panel.SetHeight(height);
    panel.Repaint();
    if (m.AnimationPause) m.AnimationPause(kStepPauseMs);
    if (!watch.Alive()) return false;
  }
  return true;
}

bool AnimateCollapse(TeasyPanel& m, int i) {
  TPanel& panel = *m.Panels[static_cast<std::size_t>(i)].PanelField;
  const int target = CollapsedHeight(m, i);
  // The scope also covers the jump without animation, so the panel's resize handler never sees the
  // change.
  AnimationScope scope(panel);
  if (!m.Animate) {
    panel.SetHeight(target);
    return true;
  }
  return RunLegs(m, panel, CollapseLegs(panel.Height(), target));
}

bool AnimateRestore(TeasyPanel& m, int i) {
  const PanelEntry& e = m.Panels[static_cast<std::size_t>(i)];
  TPanel& panel = *e.PanelField;
  const int target = e.PlacedHeight;
  const int before = panel.Height();
  const int width = panel.Width();
  AnimationScope scope(panel);
  if (TWinControl* owner = panel.Parent(); owner != nullptr) owner->Repaint();
  // The parent's repaint comes before the first height is set, and the panel must still exist
  // after it.
  if (!scope.Alive()) return false;
  if (!m.Animate) {
    panel.SetHeight(target);
  } else if (!RunLegs(m, panel, RestoreLegs(before, target, CollapsedHeight(m, i)))) {
    return false;
  }
  // The handler was detached throughout, so it runs here once, with a null sender, and only if the
  // size moved. The scope's destructor then attaches it again.
  if (scope.Handler() && (panel.Height() != before || panel.Width() != width)) {
    scope.Handler()(nullptr);
  }
  return true;
}

}  // namespace plevorin
