/*
 * Checks the panel layout manager on the main-window fixture: the state after start-up, reflow
 * when the width changes, the layout styles, arrangement strings, minimum heights and their cache,
 * and the form's minimum size. The expected numbers follow from the 778 x 631 client area, 8-pixel
 * margins, a 24-pixel title bar and the 19 pixels the tests take off at the bottom. The
 * registration tests build forms of their own to see which child panels are registered and where
 * their contents end up.
 */
#include "ui/easypanel/easy_panel.h"

#include <gtest/gtest.h>

#include "platform/bevel.h"
#include "platform/label.h"
#include "platform/memo.h"
#include "tests/ui/easypanel/main_window.h"
#include "ui/GPanel/gpanel.h"
#include "ui/easypanel/title_bars.h"

namespace plevorin {
namespace {

using EasyPanelLayout = MainWindowTest;

// Panel1 to Panel4 in order. Each column is (778 - 3 * 8) / 2 = 377 wide; on the left Panel1 runs
// from 8 to 302 and Panel2 from 310 to 604, and on the right Panel4 runs from 8 to 144 above
// Panel3 from 152 to 604.
const std::vector<TRect> kStartUpBounds = {Bounds(8, 8, 377, 294), Bounds(8, 310, 377, 294),
                                           Bounds(393, 152, 377, 452), Bounds(393, 8, 377, 136)};

TEST_F(EasyPanelLayout, TheMainWindowAfterStartUp) {
  // Arrangement "3012" is "panel4,panel1,panel2,panel3" as panel indexes; in Grouping a '.' ends a
  // column, so "01.32" puts Panel1 and Panel2 on the left and Panel4 above Panel3 on the right.
  EXPECT_EQ(m_.RegisteredCodes, "0123");
  EXPECT_EQ(m_.Arrangement, "3012");
  EXPECT_EQ(m_.StyleFlags, kStyleLLay);
  EXPECT_TRUE(m_.Stretch);
  EXPECT_EQ(m_.ColumnSetting, 1);
  EXPECT_EQ(m_.StatusBar, StatusBar1);
  EXPECT_EQ(m_.Panels[0].Spec, "100|70|");
  EXPECT_EQ(m_.Panels[3].Spec, "30|30|");
  // 70 + 24, 20 + 24, 30 + 24, 30 + 24.
  EXPECT_EQ(Entry(Panel1).MinHeight, 94);
  EXPECT_EQ(Entry(Panel2).MinHeight, 44);
  EXPECT_EQ(Entry(Panel3).MinHeight, 54);
  EXPECT_EQ(Entry(Panel4).MinHeight, 54);
  EXPECT_EQ(m_.ColumnWidth, 257) << "the design width of Panel4";
  EXPECT_EQ(m_.Grouping, "01.32");
  EXPECT_EQ(m_.GroupCount, 2);
  // 631 - 19 - 8 = 604, the bottom edge the lowest panels reach.
  EXPECT_EQ(m_.AvailableHeight, 604);
  EXPECT_EQ(PanelBounds(), kStartUpBounds);
  // One column of 257 with its margins; the four panels stacked need 278 below the top margin.
  EXPECT_EQ(form_->Constraints().MinWidth(), FrameW() + 8 + 265 - 8 + 8);
  EXPECT_EQ(form_->Constraints().MinHeight(), FrameH() + 19 + 8 + 278);
}

// The form's own handler still runs, once for the width and once for the height, each time with a
// null sender; by then Panel1 has the two-column width (700 - 8) / 2 - 8 = 338.
TEST_F(EasyPanelLayout, TheFormsOwnResizeHandlerRunsAfterEveryLayout) {
  EXPECT_FALSE(form_->AutoScroll());
  SetClientSize(700, 600);
  EXPECT_EQ(formResizes_, (std::vector<TObject*>{nullptr, nullptr}));
  EXPECT_EQ(Panel1->Width(), (700 - 8) / 2 - 8) << "the handler runs after the panels moved";
}

// 538 pixels still fit two columns; at 537 the panels fall into a single column in the order
// Panel1, Panel4, Panel3, Panel2, and widening again restores the two columns.
TEST_F(EasyPanelLayout, NarrowingReflowsIntoOneColumn) {
  struct Row {
    const char* name;
    int width;
    const char* grouping;
  };
  const Row rows[] = {
      {"two columns from 538 pixels", 538, "01.32"},
      {"one column below: Panel1, Panel4, Panel3, Panel2", 537, "0321"},
      {"back to two", 778, "01.32"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetClientSize(row.width, 631);
    EXPECT_EQ(m_.Grouping, row.grouping);
  }
  SetClientSize(537, 631);
  EXPECT_LT(Panel1->Top(), Panel4->Top());
  EXPECT_LT(Panel4->Top(), Panel3->Top());
  EXPECT_LT(Panel3->Top(), Panel2->Top());
  // A single column spans the client width minus both margins.
  EXPECT_EQ(Panel2->Width(), 537 - 16);
}

TEST_F(EasyPanelLayout, LayoutStyles) {
  struct Row {
    const char* name;
    std::uint16_t flags;
    const char* grouping;
  };
  const Row rows[] = {
      {"vertleft stacks in arrangement order", kStyleVertLeft, "3012"},
      {"hortop", kStyleHorTop, "01.32"},
      {"horbot", kStyleHorBot, "01.32"},
      {"llay", kStyleLLay, "01.32"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetLayoutStyle(m_, row.flags, true);
    EXPECT_EQ(m_.Grouping, row.grouping);
  }
  SetLayoutStyle(m_, kStyleHorBot, true);
  // Horbot gives the start-up bounds here, because the stretched panels already fill each column.
  EXPECT_EQ(PanelBounds(), kStartUpBounds) << "weights fill the columns: as hortop";
  SetLayoutStyle(m_, kStyleVertLeft, true);
  // Vertleft stacks in arrangement order, Panel4 first at the top margin and Panel3 last, ending
  // at the bottom edge of 604.
  EXPECT_EQ(Panel4->Top(), 8);
  EXPECT_LT(Panel4->Top(), Panel1->Top());
  EXPECT_LT(Panel1->Top(), Panel2->Top());
  EXPECT_LT(Panel2->Top(), Panel3->Top());
  EXPECT_EQ(Panel3->Width(), 778 - 16) << "one column of full width";
  EXPECT_EQ(Panel3->Top() + Panel3->Height(), 631 - 19 - 8);
}

// A maximum of 100 as the third spec field caps Panel1 at 100 + 24 = 124. Hortop leaves it at the
// top; horbot moves the left column down so that Panel2 ends at 604 and Panel1 sits 8 pixels above
// it. The right column, already filled, keeps its bounds.
TEST_F(EasyPanelLayout, HorbotEndsAColumnThatMaximumsStopAtTheBottomMargin) {
  SetPanelSpec(m_, *Panel1, "100|70|100", false);
  SetPanelSpec(m_, *Panel2, "100|20|100", true);
  SetLayoutStyle(m_, kStyleHorTop, true);
  EXPECT_EQ(Panel1->Top(), 8);
  EXPECT_EQ(Panel1->Height(), 124);
  SetLayoutStyle(m_, kStyleHorBot, true);
  EXPECT_EQ(Panel2->Top() + Panel2->Height(), 631 - 19 - 8);
  EXPECT_EQ(Panel1->Top() + 124 + 8, Panel2->Top());
  EXPECT_EQ(Panel4->BoundsRect(), Bounds(393, 8, 377, 136)) << "a filled column stays";
}

TEST_F(EasyPanelLayout, PanelsTheArrangementDoesNotNameAreHidden) {
  // Names match regardless of case and unknown ones are dropped, so the result is Panel3 then
  // Panel1 as "20".
  SetArrangement(m_, "panel3,panel9,PANEL1", true);
  EXPECT_EQ(m_.Arrangement, "20");
  EXPECT_TRUE(Panel1->Visible());
  EXPECT_FALSE(Panel2->Visible());
  EXPECT_TRUE(Panel3->Visible());
  EXPECT_FALSE(Panel4->Visible());
  SetArrangement(m_, "*", true);
  EXPECT_TRUE(Panel2->Visible());
  EXPECT_TRUE(Panel4->Visible());
  // An empty arrangement hides every panel, and the minimum size shrinks to the margins alone.
  SetArrangement(m_, "", true);
  for (TPanel* panel : {Panel1, Panel2, Panel3, Panel4}) EXPECT_FALSE(panel->Visible());
  EXPECT_EQ(form_->Constraints().MinWidth(), FrameW() + 16) << "only the margins";
  EXPECT_EQ(form_->Constraints().MinHeight(), FrameH() + 19 + 16);
}

// With title bars hidden and "1|0" specs the minimum height is 0, yet each panel is still shown,
// placed once in the grouping and given a share of the window.
TEST_F(EasyPanelLayout, EveryShownPanelIsPlacedEvenWithoutAMinimum) {
  HideAllTitleBars(m_);
  for (TPanel* panel : {Panel1, Panel2, Panel3, Panel4}) SetPanelSpec(m_, *panel, "1|0", false);
  SetColumns(m_, 2, true);
  EXPECT_EQ(Entry(Panel1).MinHeight, 0);
  std::string grouped = m_.Grouping;
  std::erase(grouped, '.');
  std::sort(grouped.begin(), grouped.end());
  EXPECT_EQ(grouped, "0123");
  int area = 0;
  for (TPanel* panel : {Panel1, Panel2, Panel3, Panel4}) {
    EXPECT_TRUE(panel->Visible());
    EXPECT_GT(panel->Height(), 100);
    area += panel->Width() * panel->Height();
  }
  EXPECT_GT(area, 700 * 500) << "they share the window";
}

TEST_F(EasyPanelLayout, InnerSizes) {
  // The inner height leaves out the 24-pixel title bar while it shows; a panel the manager does
  // not know gives 0.
  EXPECT_EQ(InnerHeight(m_, *Panel2), Panel2->ClientHeight() - 24);
  EXPECT_EQ(InnerWidth(m_, *Panel2), Panel2->ClientWidth());
  SetTitleBarVisible(m_, 1, false, true);
  EXPECT_EQ(InnerHeight(m_, *Panel2), Panel2->ClientHeight());
  auto stranger = MakeUnowned<TPanel>();
  EXPECT_EQ(InnerHeight(m_, *stranger), 0);
  EXPECT_EQ(InnerWidth(m_, *stranger), 0);
}

// An empty spec becomes "0.1|30|30" with the declared minimum of 30, so the minimum height stays
// 30 + 24 = 54 however often it is set.
TEST_F(EasyPanelLayout, AnEmptySpecKeepsTheDeclaredMinimumHoweverOftenItIsGiven) {
  for (int pass = 0; pass < 3; ++pass) {
    SCOPED_TRACE(pass);
    SetPanelSpec(m_, *Panel4, "", true);
    EXPECT_EQ(Entry(Panel4).Spec, "0.1|30|30");
    EXPECT_EQ(Entry(Panel4).MinHeight, 54);
    EXPECT_EQ(Panel4->Height(), 54);
  }
}

// Switching between one and two columns adds no cache entries; hiding Panel1's title bar is a new
// configuration and adds one, and showing it again reuses that one.
TEST_F(EasyPanelLayout, MinimumHeightsAreSearchedOncePerConfiguration) {
  const std::size_t entries = m_.MinHeightCache.Entries().size();
  SetColumns(m_, 2, true);
  SetColumns(m_, 1, true);
  SetColumns(m_, 2, true);
  EXPECT_EQ(m_.MinHeightCache.Entries().size(), entries) << "both seen during start-up";
  // Each column needs 257 + 8 = 265, plus the right margin.
  EXPECT_EQ(form_->Constraints().MinWidth(), FrameW() + 2 * 265 + 8);
  // The taller column: Panel1 and Panel2.
  EXPECT_EQ(form_->Constraints().MinHeight(), FrameH() + 19 + 8 + 94 + 8 + 44 + 8);
  SetTitleBarVisible(m_, 0, false, true);
  EXPECT_EQ(m_.MinHeightCache.Entries().size(), entries + 1);
  // Without its title bar Panel1's minimum drops from 94 to 70.
  EXPECT_EQ(form_->Constraints().MinHeight(), FrameH() + 19 + 8 + 70 + 8 + 44 + 8);
  SetTitleBarVisible(m_, 0, true, true);
  EXPECT_EQ(m_.MinHeightCache.Entries().size(), entries + 1);
}

// Of the six child panels only B and a are registered, in child order; the unnamed one, the two
// with titlebar__ and background__ names and the one captioned with a single space are not.
// Lookups by name ignore case, and a caption keeps only the text before '|'. The memo and label
// move onto the new background, and a is laid out at 100 + 24 = 124.
TEST(EasyPanelRegistration, ChildPanelsInChildOrderWithTheirContentsBelowATitleBar) {
  TeasyPanel m;
  auto form = MakeUnowned<TForm>();
  const auto add = [&form](const char* name, const char* caption) -> TPanel& {
    auto& panel = Make<TPanel>(*form);
    panel.SetParent(form.get());
    panel.SetName(name);
    panel.SetCaption(caption);
    panel.SetBounds(0, 0, 200, 100);
    return panel;
  };
  TPanel& b = add("B", "Second|with a note");
  add("", "unnamed");
  add("titlebar__X", "a title bar");
  add("background__X", "a background");
  add("Side", " ");
  TPanel& a = add("a", "First");
  auto& memo = Make<TMemo>(a);
  memo.SetParent(&a);
  memo.SetBounds(5, 6, 50, 40);
  auto& label = Make<TLabel>(a);
  label.SetParent(&a);
  AttachForm(m, *form, true);

  EXPECT_EQ(m.PanelCount, 2);
  EXPECT_EQ(PanelIndex(m, &b), 0);
  EXPECT_EQ(PanelIndex(m, &a), 1);
  EXPECT_EQ(PanelIndexByName(m, "A"), 1);
  EXPECT_EQ(m.Arrangement, "01");
  EXPECT_EQ(m.Panels[0].Spec, "0.1|100|100");
  EXPECT_EQ(m.Panels[0].DesignHeight, 100);
  const PanelEntry& e = m.Panels[1];
  EXPECT_EQ(e.TitleBar->Name(), "titlebar__a");
  EXPECT_EQ(e.Background->Name(), "background__a");
  EXPECT_EQ(e.Bevel->Name(), "bevel__a");
  EXPECT_EQ(memo.Parent(), e.Background);
  EXPECT_EQ(label.Parent(), e.Background);
  EXPECT_TRUE(label.Transparent());
  EXPECT_EQ(e.TitleBar->Parent(), &a);
  EXPECT_EQ(e.PanelButton->Parent(), &a);
  EXPECT_EQ(e.TitleButton->Parent(), e.TitleBar);
  EXPECT_EQ(m.Panels[0].CaptionLabel->Caption(), "Second");
  EXPECT_TRUE(e.CaptionLabel->Font().Style().Has(TFontStyle::fsBold));
  EXPECT_EQ(e.CaptionLabel->Font().Color(), clBlack) << "against the light default colour";
  EXPECT_TRUE(e.Collapsible);
  EXPECT_EQ(a.Height(), 124) << "laid out at its design height plus the title bar";
  EXPECT_EQ(InnerHeight(m, a), a.ClientHeight() - 24);
}

// Of 33 named panels only the first kMaxPanels, 31, are registered, with index 30 the last; the
// 32nd gets no title bar, and "p*" arranges the 31 only.
TEST(EasyPanelRegistration, AtMostThirtyOnePanels) {
  TeasyPanel m;
  auto form = MakeUnowned<TForm>();
  AttachForm(m, *form, true);
  std::vector<TPanel*> panels;
  for (int i = 0; i < 33; ++i) {
    auto& panel = Make<TPanel>(*form);
    panel.SetParent(form.get());
    panel.SetName("P" + std::to_string(i));
    SetPanelSpec(m, panel, "1|10", false);
    panels.push_back(&panel);
  }
  EXPECT_EQ(m.PanelCount, kMaxPanels);
  EXPECT_EQ(PanelIndex(m, panels[30]), 30);
  EXPECT_EQ(PanelIndex(m, panels[31]), -1);
  EXPECT_EQ(panels[31]->ControlCount(), 0) << "no title bar for a panel not registered";
  SetArrangement(m, "p*", true);
  EXPECT_EQ(m.Arrangement.size(), 31u);
  EXPECT_TRUE(panels[30]->Visible());
}

}  // namespace
}  // namespace plevorin
