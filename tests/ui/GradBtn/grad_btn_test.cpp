/*
 * Drives TGradBtn on a form-hosted fixture and checks its defaults, the painted pixels against
 * GradientStepColor, mouse and keyboard clicks with colours exchanged while pressed, accelerators,
 * frame-size limits, design-state presets and which setters repaint. The fixture parents the
 * button on a 200×100 form and counts OnClick calls. It paints into one shared bitmap sized to the
 * button, saving each picture under a name. CountingGradBtn counts Invalidate calls. Some tests
 * set a keyboard override on the process-wide Application, so the destructor clears it to keep it
 * from reaching later tests.
 */
#include "ui/GradBtn/grad_btn.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/form.h"
#include "platform/input.h"
#include "platform/keyboard.h"
#include "tests/support/picture_output.h"
#include "tests/support/pixels.h"
#include "ui/GradBtn/gradient_steps.h"

namespace plevorin {
namespace {

// Counts Invalidate calls and still forwards to the base, so painting is unchanged.
class CountingGradBtn : public TGradBtn {
 public:
  using TGradBtn::TGradBtn;
  int invalidations = 0;
  void Invalidate() override {
    ++invalidations;
    TGradBtn::Invalidate();
  }
};

class GradBtnTest : public testing::Test {
 protected:
  GradBtnTest() {
    form_->SetBounds(0, 0, 200, 100);
    button_.SetParent(form_.get());
    // The sender check makes sure a click routed through the form or the keyboard still reports
    // the button itself.
    button_.OnClick = [this](TObject* sender) {
      EXPECT_EQ(sender, &button_);
      ++clicks_;
    };
  }
  ~GradBtnTest() override { Application().SetKeyboardOverride(std::nullopt); }

  // Resizes the bitmap on every call because tests change the button's bounds. The returned
  // reference is overwritten by the next Paint, so read its pixels before painting again.
  TBitmap& Paint(const std::string& name) {
    bitmap_.SetSize(button_.Width(), button_.Height());
    button_.Paint(bitmap_.Canvas());
    SaveTestPicture(bitmap_, "gradbtn_" + name);
    return bitmap_;
  }

  Owned<TForm> form_ = MakeUnowned<TForm>();
  // Declared after form_ so that the form already exists when Make parents the button to it;
  // swapping the two members would break construction.
  CountingGradBtn& button_ = Make<CountingGradBtn>(*form_);
  TBitmap bitmap_;
  int clicks_ = 0;
};

TEST_F(GradBtnTest, HasTheDocumentedDefaults) {
  EXPECT_EQ(button_.Width(), 75);
  EXPECT_EQ(button_.Height(), 25);
  EXPECT_EQ(button_.BeginColor(), clNavy);
  EXPECT_EQ(button_.EndColor(), clAqua);
  EXPECT_EQ(button_.GradientStyle(), TGradientStyle::gsVertCenter);
  EXPECT_TRUE(button_.SwapColors());
  EXPECT_EQ(button_.BtnFrameSize(), 1);
  EXPECT_EQ(button_.TextStyle(), TTextStyle::tsRaised);
  EXPECT_EQ(button_.TextShadeType(), TShadeType::stLight);
  EXPECT_EQ(button_.DisabledColor(), clGrayText);
  EXPECT_EQ(button_.Justification(), TJustification::jCenter);
  EXPECT_TRUE(button_.ShowFocus());
  EXPECT_EQ(button_.Presets(), TPreset::None);
  EXPECT_EQ(button_.Font().Color(), clBlack);
  EXPECT_TRUE(button_.TabStop());
  EXPECT_TRUE(button_.Up());
}

TEST_F(GradBtnTest, DefaultButtonPaintsRowsTowardTheMiddle) {
  TBitmap& b = Paint("default");
  // Row 0 and row 24 are under the frame; inside it the gradient shows.
  EXPECT_EQ(b.Pixel(3, 1), GradientStepColor(clNavy, clAqua, 1, 12));
  // Row 23 mirrors row 1 (24 - 1), so both take step 1 of 12.
  EXPECT_EQ(b.Pixel(3, 23), GradientStepColor(clNavy, clAqua, 1, 12));
  // Row 12 is the middle of 25 rows and takes step 12 of 12, which is the end colour.
  EXPECT_EQ(b.Pixel(3, 12), clAqua);
  // A raised frame draws the highlight on the top-left edges and the shadow on the bottom-right.
  EXPECT_EQ(b.Pixel(0, 0), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(b.Pixel(74, 24), ColorToRGB(clBtnShadow));
  button_.SetBtnFrameSize(0);
  TBitmap& bare = Paint("no_frame");
  // With no frame, the outer rows show step 0, which is the begin colour.
  EXPECT_EQ(bare.Pixel(3, 0), clNavy);
  EXPECT_EQ(bare.Pixel(3, 24), clNavy);
}

TEST_F(GradBtnTest, PressAndReleaseOverTheButtonClicksOnce) {
  // With SwapColors on by default, a left press at (10, 10) pushes the button down, focuses it and
  // exchanges the begin and end colours until release.
  SendMouseDown(button_, TMouseButton::mbLeft, 10, 10);
  EXPECT_FALSE(button_.Up());
  EXPECT_EQ(button_.BeginColor(), clAqua);  // exchanged while pressed
  EXPECT_EQ(button_.EndColor(), clNavy);
  EXPECT_TRUE(button_.Focused());
  TBitmap& pressed = Paint("pressed");
  // While pressed, the frame's shadow and highlight trade places.
  EXPECT_EQ(pressed.Pixel(0, 0), ColorToRGB(clBtnShadow));
  EXPECT_EQ(pressed.Pixel(74, 24), ColorToRGB(clBtnHighlight));
  SendMouseUp(button_, TMouseButton::mbLeft, 10, 10);
  EXPECT_EQ(clicks_, 1);
  EXPECT_TRUE(button_.Up());
  EXPECT_EQ(button_.BeginColor(), clNavy);
  EXPECT_EQ(button_.EndColor(), clAqua);
}

TEST_F(GradBtnTest, ReleaseOutsideRestoresWithoutClicking) {
  SendMouseDown(button_, TMouseButton::mbLeft, 10, 10);
  // x = 100 lies outside the 75-pixel-wide button, so the release only restores the up state and
  // colours.
  SendMouseUp(button_, TMouseButton::mbLeft, 100, 10);
  EXPECT_EQ(clicks_, 0);
  EXPECT_TRUE(button_.Up());
  EXPECT_EQ(button_.BeginColor(), clNavy);
}

TEST_F(GradBtnTest, RightButtonTakesFocusButDoesNotPress) {
  // A right press takes focus but neither presses the button nor exchanges the colours.
  SendMouseDown(button_, TMouseButton::mbRight, 10, 10);
  EXPECT_TRUE(button_.Focused());
  EXPECT_TRUE(button_.Up());
  EXPECT_EQ(button_.BeginColor(), clNavy);
  SendMouseUp(button_, TMouseButton::mbRight, 10, 10);
  EXPECT_EQ(clicks_, 0);
}

TEST_F(GradBtnTest, WithoutSwapTheColoursStay) {
  button_.SetSwapColors(false);
  SendMouseDown(button_, TMouseButton::mbLeft, 10, 10);
  EXPECT_FALSE(button_.Up());
  EXPECT_EQ(button_.BeginColor(), clNavy);
  SendMouseUp(button_, TMouseButton::mbLeft, 10, 10);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(GradBtnTest, EnterClicksSpaceDoesNot) {
  // Enter clicks without leaving the colours exchanged afterwards. Space causes no click in this
  // control.
  SendKey(button_, VK_RETURN, '\r');
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(button_.BeginColor(), clNavy);
  EXPECT_EQ(button_.EndColor(), clAqua);
  SendKey(button_, VK_SPACE, ' ');
  EXPECT_EQ(clicks_, 1);
}

TEST_F(GradBtnTest, ClickByKeyDoesNotSwallowTheNextRelease) {
  // A click by key must not leave pressed-state bookkeeping behind. Otherwise the following press
  // and release outside would not restore the up state.
  SendKey(button_, VK_RETURN, '\r');
  SendMouseDown(button_, TMouseButton::mbLeft, 10, 10);
  SendMouseUp(button_, TMouseButton::mbLeft, 100, 10);
  EXPECT_TRUE(button_.Up());
  EXPECT_EQ(button_.BeginColor(), clNavy);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(GradBtnTest, AcceleratorClicksTheEnabledButton) {
  button_.SetCaption("&Paste");
  // Alt+P on the form reaches the button through its "&P" mark. DialogCharToControls returns false
  // for a character no control claims, and for the mark once the button is disabled.
  SendKey(*form_, 'P', 'p', TShiftFlag::ssAlt);
  EXPECT_EQ(clicks_, 1);
  EXPECT_FALSE(form_->DialogCharToControls('x'));
  button_.SetEnabled(false);
  EXPECT_FALSE(form_->DialogCharToControls('p'));
  EXPECT_EQ(clicks_, 1);
}

TEST_F(GradBtnTest, DraggingOffAndBackPopsUpAndDown) {
  SendMouseDown(button_, TMouseButton::mbLeft, 10, 10);
  // Makes the application report the left button as held during the leave and enter, as happens in
  // a real drag.
  Application().SetKeyboardOverride(TShiftState(TShiftFlag::ssLeft));
  std::string log;
  // The user's handlers still fire, in the order leave then enter, alongside the button's own
  // pop-up and push-down.
  button_.OnMouseLeave = [&log](TObject*) { log += "leave;"; };
  button_.OnMouseEnter = [&log](TObject*) { log += "enter;"; };
  SendMouseLeave(button_);
  EXPECT_TRUE(button_.Up());
  EXPECT_EQ(button_.BeginColor(), clNavy);
  SendMouseEnter(button_);
  EXPECT_FALSE(button_.Up());
  EXPECT_EQ(button_.BeginColor(), clAqua);
  EXPECT_EQ(log, "leave;enter;");
  // Cleared before the release so that the mouse-up is handled as an ordinary one over the button.
  Application().SetKeyboardOverride(std::nullopt);
  SendMouseUp(button_, TMouseButton::mbLeft, 10, 10);
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(button_.BeginColor(), clNavy);
}

TEST_F(GradBtnTest, FrameSizeMustLeaveFivePixelsEachSide) {
  button_.SetBtnFrameSize(8);  // 25 div 2 - 5 = 7
  // A rejected size keeps the previous value (1) rather than clamping it to the limit.
  EXPECT_EQ(button_.BtnFrameSize(), 1);
  button_.SetBtnFrameSize(7);
  EXPECT_EQ(button_.BtnFrameSize(), 7);
  TBitmap& b = Paint("frame_7");
  // With a frame of 7 the highlight covers pixels 0 to 6, so (6, 6) is frame and (7, 7) is inside
  // it.
  EXPECT_EQ(b.Pixel(6, 6), ColorToRGB(clBtnHighlight));
  EXPECT_NE(b.Pixel(7, 7), ColorToRGB(clBtnHighlight));
}

TEST_F(GradBtnTest, PresetsOnlyInDesignState) {
  // Outside design state SetPresets changes nothing at all: not the preset, colours, font or
  // gradient style.
  button_.SetPresets(TPreset::GoldCoast);
  EXPECT_EQ(button_.Presets(), TPreset::None);
  EXPECT_EQ(button_.BeginColor(), clNavy);
  EXPECT_EQ(button_.Font().Name(), "MS Sans Serif");
  EXPECT_EQ(button_.GradientStyle(), TGradientStyle::gsVertCenter);

  button_.SetDesigning(true);
  // In design state one preset sets colours, font, gradient style, shading and frame colours
  // together.
  button_.SetPresets(TPreset::GoldCoast);
  EXPECT_EQ(button_.Presets(), TPreset::GoldCoast);
  EXPECT_EQ(button_.BeginColor(), 0x00FFFF);
  EXPECT_EQ(button_.EndColor(), 0x008080);
  EXPECT_EQ(button_.Font().Name(), "Arial");
  EXPECT_EQ(button_.Font().Size(), 10);
  EXPECT_TRUE(button_.Font().Style().Has(TFontStyle::fsBold));
  EXPECT_EQ(button_.GradientStyle(), TGradientStyle::gsVertical);
  EXPECT_EQ(button_.TextShadeType(), TShadeType::stHeavy);
  EXPECT_EQ(button_.BtnShadowClr(), 0x616161);
  EXPECT_TRUE(button_.SwapColors());
  button_.SetPresets(TPreset::BrassedOff);
  EXPECT_FALSE(button_.SwapColors());
  EXPECT_EQ(button_.TextStyle(), TTextStyle::tsNormal);
  EXPECT_EQ(button_.GradientStyle(), TGradientStyle::gsElliptic);
  // Going back to None leaves SwapColors as BrassedOff set it, and DisabledColor reads 0x808080
  // instead of the default clGrayText.
  button_.SetPresets(TPreset::None);
  EXPECT_FALSE(button_.SwapColors());  // only BrassedOff touches it
  EXPECT_EQ(button_.DisabledColor(), 0x808080);
}

TEST_F(GradBtnTest, DisabledCaptionIsInsetInTheDisabledColour) {
  button_.SetCaption("Paste");
  TBitmap& enabled = Paint("caption_enabled");
  EXPECT_GT(CountPixels(enabled, clBlack), 0);
  // Disabled, the caption loses its black font colour. It is drawn in DisabledColor together with
  // a white pass, which gives the inset look.
  button_.SetEnabled(false);
  TBitmap& disabled = Paint("caption_disabled");
  EXPECT_EQ(CountPixels(disabled, clBlack), 0);
  EXPECT_GT(CountPixels(disabled, ColorToRGB(clGrayText)), 0);
  EXPECT_GT(CountPixels(disabled, clWhite), 0);  // the highlight pass at (+1, +1)
}

TEST_F(GradBtnTest, SettersCompareButSwapAndFocusJustStore) {
  button_.invalidations = 0;
  // Both values equal the defaults, so the comparing setters skip Invalidate.
  button_.SetBeginColor(clNavy);
  button_.SetGradientStyle(TGradientStyle::gsVertCenter);
  EXPECT_EQ(button_.invalidations, 0);
  button_.SetBeginColor(clRed);
  button_.SetTextStyle(TTextStyle::tsInset);
  EXPECT_EQ(button_.invalidations, 2);
  // These two setters never invalidate, even when the value changes.
  button_.SetSwapColors(false);
  button_.SetShowFocus(false);
  EXPECT_EQ(button_.invalidations, 2);
}

TEST_F(GradBtnTest, FocusRectangleWhileFocused) {
  button_.SetCaption("Go");
  // Probe (2, 2) sits where the focus rectangle shows, just inside the one-pixel frame.
  const TColor unfocused = Paint("unfocused").Pixel(2, 2);
  button_.SetFocus();
  const TColor focused = Paint("focused").Pixel(2, 2);
  EXPECT_NE(focused, unfocused);
  // Hiding focus suppresses the rectangle even while the button holds focus. The explicit Paint is
  // what reveals it, since SetShowFocus does not repaint.
  button_.SetShowFocus(false);
  EXPECT_EQ(Paint("focus_hidden").Pixel(2, 2), unfocused);
}

TEST_F(GradBtnTest, EveryPresetPaints) {
  button_.SetBounds(0, 0, 120, 40);
  button_.SetCaption("&Button");
  button_.SetDesigning(true);
  for (TPreset p : {TPreset::None, TPreset::GoldCoast, TPreset::LimeBox, TPreset::Aluminum,
                    TPreset::SunRise, TPreset::BrassedOff}) {
    button_.SetPresets(p);
    TBitmap& b = Paint("preset_" + std::to_string(static_cast<int>(p)));
    // Each preset is checked through the highlight colour of its top-left frame pixel, at a size
    // where every preset fits.
    EXPECT_EQ(b.Pixel(0, 0), ColorToRGB(button_.BtnHiliteClr()));
  }
}

TEST_F(GradBtnTest, EveryGradientStyleShowsItsShape) {
  // Black to white over 120 × 40 without a caption, read inside the frame at two probes per
  // style. A pixel's grey is that of the step that covers it last, Grey(255 × i div n).
  struct Probe {
    int x, y;
    TColor color;
  };
  struct Row {
    const char* name;
    TGradientStyle style;
    Probe edge, middle;
  };
  const Row rows[] = {
      // Strip i of 256 spans columns i × 120 div 256 up to (i + 1) × 120 div 256.
      {"horizontal", TGradientStyle::gsHorizontal, {1, 20, Grey(4)}, {60, 20, Grey(130)}},
      // Strip i of 256 spans rows i × 40 div 256 up to (i + 1) × 40 div 256.
      {"vertical", TGradientStyle::gsVertical, {60, 1, Grey(12)}, {60, 20, Grey(134)}},
      // Ellipse i of 50 is 2i columns narrower each side than the first, so 20 is inscribed in
      // the button and 21 leaves column 1; 49 is the last with an area.
      {"elliptic", TGradientStyle::gsElliptic, {1, 20, Grey(102)}, {60, 20, Grey(249)}},
      // Rectangle i of 256 starts (i + 1) × 60 / 255 pixels in and shrinks to the centre pixel.
      {"rectangle", TGradientStyle::gsRectangle, {1, 20, Grey(7)}, {60, 20, clWhite}},
      // Rows i and 39 - i take step i of 20, so the middle row is the end colour edge to edge.
      {"vert_center", TGradientStyle::gsVertCenter, {60, 1, Grey(12)}, {1, 20, clWhite}},
      // Columns i and 119 - i take step i of 60.
      {"horiz_center", TGradientStyle::gsHorizCenter, {1, 20, Grey(4)}, {60, 1, clWhite}},
  };
  button_.SetBounds(0, 0, 120, 40);
  button_.SetBeginColor(clBlack);
  button_.SetEndColor(clWhite);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    button_.SetGradientStyle(row.style);
    TBitmap& b = Paint(std::string("style_") + row.name);
    // Worked example for horizontal: strips 128 to 130 all start at column 60 (130 × 120 div 256 =
    // 60, while 131 gives 61). The last of them paints, so the pixel is Grey(130). Vertically,
    // strips 7 to 12 cover row 1, so the pixel is Grey(12).
    for (const Probe& probe : {row.edge, row.middle}) {
      EXPECT_EQ(b.Pixel(probe.x, probe.y), probe.color) << "at " << probe.x << ", " << probe.y;
    }
  }
}

}  // namespace
}  // namespace plevorin
