/*
 * Builds and maintains the title-bar controls of each managed panel. CreateTitleBar runs once at
 * registration: it puts a gradient title bar with caption label, bevel and collapse button at the
 * top, moves the panel's contents into a gradient background, and adds a second collapse button on
 * the panel itself. After each layout, LayoutTitleBar places those controls from the panel's
 * placed size and picks which collapse button shows. It then recolours through ApplyPanelColours,
 * greying out panels that a solo or full-height mode leaves out. The show and hide calls only flip
 * the bar's visibility and leave the rest to the relayout.
 */
#include "ui/easypanel/title_bars.h"

#include <algorithm>
#include <string>

#include "lib/text/text_pieces.h"
#include "platform/bevel.h"
#include "platform/colors.h"
#include "platform/label.h"
#include "platform/popup_menu.h"
#include "ui/GPanel/gpanel.h"
#include "ui/easypanel/easy_panel.h"
#include "ui/easypanel/panel_modes.h"
#include "ui/forms/children.h"
#include "ui/forms/panel_style.h"
#include "ui/forms/quiet_size.h"

namespace plevorin {
namespace {

// Appended to the caption of a greyed-out panel; LayoutTitleBar strips it before deciding again.
constexpr std::string_view kDisabledSuffix = " (Disabled)";

// Panel i's record, indexed without a check, so i must lie within Panels.
PanelEntry& Entry(TeasyPanel& m, int i) {
  return m.Panels[static_cast<std::size_t>(i)];
}

void MakeFlat(TPanel& panel) {
  panel.SetEnabled(true);
  panel.SetDoubleBuffered(true);
  panel.SetBevelInner(TBevelCut::bvNone);
  panel.SetBevelOuter(TBevelCut::bvNone);
  panel.SetBorderWidth(0);
  panel.SetBorderStyle(TBorderStyle::bsNone);
}

// Its click handler holds m by reference, so the manager must outlive the button; the button
// shares the manager's panel menu.
TPanel& MakeCollapseButton(TeasyPanel& m, TWinControl& parent) {
  auto& button = Make<TPanel>(parent);
  button.SetParent(&parent);
  button.SetShowHint(true);
  button.SetHint("Collapse/Restore this panel's size");
  button.SetCaption("");
  button.BringToFront();
  button.SetBevelOuter(TBevelCut::bvRaised);
  button.SetBevelInner(TBevelCut::bvNone);
  button.SetBevelWidth(1);
  button.SetBorderStyle(TBorderStyle::bsNone);
  button.SetDoubleBuffered(true);
  button.SetPopupMenu(m.PanelMenu.get());
  button.OnClick = [&m](TObject* sender) { CollapseButtonClick(m, sender); };
  return button;
}

// Whether a panel carrying a mode (alone, or at full height) is among those laid out.
bool SpecialLayout(const TeasyPanel& m) {
  // Grouping codes that name no panel give a negative index and are passed over.
  for (char code : m.Grouping) {
    const int i = PanelIndexOfCode(code);
    if (i < 0) continue;
    const PanelEntry& e = m.Panels[static_cast<std::size_t>(i)];
    if ((m.SoloMode && e.Solo) || (m.FullHeightMode && e.FullHeight)) return true;
  }
  return false;
}

}  // namespace

void CreateTitleBar(TeasyPanel& m, int i) {
  PanelEntry& e = Entry(m, i);
  TPanel& panel = *e.PanelField;
  const std::string& name = panel.Name();

  auto& bar = Make<TGPanel>(panel);
  bar.SetParent(&panel);
  bar.SetName("titlebar__" + name);
  bar.SetCaption("");
  bar.SetBounds(0, 0, panel.Width(), m.TitleBarHeight);
  bar.SetAlign(TAlign::alTop);
  bar.SetHorizontal(false);
  bar.SetPercent(20);
  MakeFlat(bar);
  e.TitleBar = &bar;

  auto& label = Make<TLabel>(bar);
  label.SetParent(&bar);
  // Only the text before the first '|' becomes the title; with no '|', find gives npos and the
  // whole caption is kept.
  label.SetCaption(std::string_view(panel.Caption()).substr(0, panel.Caption().find('|')));
  label.Font().SetStyle(TFontStyle::fsBold);
  // Against the gradient panel's own first colour: the label keeps this colour whatever
  // colours the bar gets later.
  label.Font().SetColor(ContrastTextColor(ColorToRGB(bar.Color_1())));
  label.SetLeft(5);
  label.SetTransparent(true);
  label.SetTop(std::max(0, bar.Height() / 2 - label.Height() / 2));
  e.CaptionLabel = &label;

  auto& bevel = Make<TBevel>(bar);
  bevel.SetParent(&bar);
  bevel.SetName("bevel__" + name);
  bevel.SetHeight(m.BevelHeight);
  bevel.SetAlign(TAlign::alBottom);
  bevel.SetShape(TBevelShape::bsBox);
  bevel.SetStyle(TBevelStyle::bsLowered);
  e.Bevel = &bevel;

  // Both the bar and this background are gradient panels, which MoveChildrenTo leaves in place, so
  // both stay on the panel while every other child moves into the background.
  auto& background = Make<TGPanel>(panel);
  background.SetParent(&panel);
  background.SetName("background__" + name);
  background.SetCaption("");
  background.SetCursor(panel.Cursor());
  background.SetAlign(TAlign::alClient);
  background.SendToBack();
  MakeFlat(background);
  MoveChildrenTo(panel, background);
  // The background covers the panel's client area, so the panel's click handlers are copied to it.
  background.OnClick = panel.OnClick;
  background.OnDblClick = panel.OnDblClick;
  e.Background = &background;

  // The buttons are made after the move, so the panel's own button stays a direct child of the
  // panel, not of the background.
  e.TitleButton = &MakeCollapseButton(m, bar);
  e.PanelButton = &MakeCollapseButton(m, panel);

  // The panel grows by the title bar's height, so its contents keep the height they had.
  panel.SetHeight(panel.Height() + m.TitleBarHeight);
  e.Collapsible = true;
  bar.OnDblClick = [&m](TObject* sender) { TitleDblClick(m, sender); };
  label.OnDblClick = bar.OnDblClick;
  ApplyPanelColours(m, i, e.OwnColor);
  bar.Show();
}

void LayoutTitleBar(TeasyPanel& m, int i) {
  PanelEntry& e = Entry(m, i);
  TPanel& panel = *e.PanelField;
  const bool special = SpecialLayout(m);

  // Centres the caption within the smaller of the placed height and the collapsed minimum; e.g. a
  // 200-pixel panel, a minimum of 20 and a 13-pixel label give 20 / 2 − 13 / 2 = 10 − 6 = 4.
  e.CaptionLabel->SetTop(
      std::max(0, std::min(e.PlacedHeight, m.CollapsedMinimum) / 2 - e.CaptionLabel->Height() / 2));
  // A square that fits inside the bar: a 20-pixel bar with a 1-pixel bar bevel and BevelHeight 2
  // gives 20 − 2 − 2 − 2 = 14.
  const int size = m.TitleBarHeight - 2 * e.TitleBar->BevelWidth() - 2 - m.BevelHeight;
  e.TitleButton->SetBounds(
      e.PlacedWidth - FrameWidth(panel, /*withBorder=*/true) - size - m.BevelHeight, 2, size, size);
  // The corner button is inset from the top by half the frame, and from the right by that plus 2
  // when the panel has a border; SetBoundsQuiet takes width, height, top, left.
  const int inset = FrameWidth(panel, /*withBorder=*/false) / 2;
  const int right = inset + (panel.BorderStyle() != TBorderStyle::bsNone ? 2 : 0);
  (void)SetBoundsQuiet(*e.PanelButton, m.ButtonWidth, m.ButtonHeight, inset,
                       e.PlacedWidth - m.ButtonWidth - right, /*notify=*/false);

  // The bevel shows on the full-height panel, and otherwise only on an expanded panel while no
  // mode is in effect.
  e.Bevel->SetVisible(e.FullHeight || (!special && !e.Collapsed));
  const bool titleShown = e.TitleBar->Visible();
  // The button on the title bar is used while the bar is shown, else the one in the panel's
  // corner; neither shows while a mode is in effect.
  TPanel* inUse = titleShown ? e.TitleButton : e.PanelButton;
  TPanel* other = titleShown ? e.PanelButton : e.TitleButton;
  inUse->SetVisible(e.Collapsible && !special);
  other->Hide();

  // Stripping first keeps the suffix from stacking up over repeated layouts.
  std::string caption = StripSuffix(kDisabledSuffix, e.CaptionLabel->Caption());
  if (special && !e.FullHeight && !e.Solo) {
    ApplyPanelColours(m, i, kDisabledPanelColor);
    caption += kDisabledSuffix;
  } else {
    ApplyPanelColours(m, i, e.OwnColor);
  }
  e.CaptionLabel->SetCaption(caption);
}

void ApplyPanelColours(TeasyPanel& m, int i, TColor colour) {
  PanelEntry& e = Entry(m, i);
  // Lighten and Darken work on the RGB value, so a system colour is converted first; the controls
  // themselves get the colour as given.
  const TColor rgb = ColorToRGB(colour);
  TGPanel& background = *e.Background;
  background.SetColor(colour);
  // Without gradient title bars all three gradient colours are the same, giving a flat fill.
  if (m.GradientTitleBars) {
    background.SetColor_1(colour);
    background.SetColor_2(Lighten(Lighten(rgb, 1), 1));
    background.SetColor_3(colour);
    background.SetPercent(80);
    background.SetHorizontal(true);
  } else {
    background.SetColor_1(colour);
    background.SetColor_2(colour);
    background.SetColor_3(colour);
  }
  e.TitleButton->SetColor(colour);
  e.PanelButton->SetColor(colour);
  TGPanel& bar = *e.TitleBar;
  bar.SetColor(colour);
  // The bar runs from two shades darker, to one shade lighter than that, and back.
  const TColor dark = Darken(Darken(rgb, 1), 1);
  bar.SetColor_1(dark);
  bar.SetColor_2(Lighten(dark, 1));
  bar.SetColor_3(dark);
}

// Also false for a panel whose title bar was never made.
bool TitleBarShown(const TeasyPanel& m, int i) {
  const TGPanel* bar = m.Panels[static_cast<std::size_t>(i)].TitleBar;
  return bar != nullptr && bar->Visible();
}

void SetTitleBarVisible(TeasyPanel& m, int i, bool visible, bool relayout) {
  if (!IsRegistered(m, i) || TitleBarShown(m, i) == visible) return;
  TGPanel& bar = *Entry(m, i).TitleBar;
  bar.SetVisible(visible);
  if (visible) bar.SetHeight(m.TitleBarHeight);
  Relayout(m, relayout);
}

void ToggleTitleBar(TeasyPanel& m, int i, bool relayout) {
  if (!IsRegistered(m, i)) return;
  SetTitleBarVisible(m, i, !TitleBarShown(m, i), relayout);
}

void HideAllTitleBars(TeasyPanel& m) {
  // Each call skips unregistered panels and its own relayout; one relayout then follows for all.
  for (int i = 0; i < m.PanelCount; ++i) SetTitleBarVisible(m, i, false, /*relayout=*/false);
  Relayout(m, true);
}

void ShowAllTitleBars(TeasyPanel& m) {
  for (int i = 0; i < m.PanelCount; ++i) SetTitleBarVisible(m, i, true, /*relayout=*/false);
  Relayout(m, true);
}

}  // namespace plevorin
