/*
 * Panel setters store a value and call the shared change callback only when the value actually
 * differs. Add and Clear always report. Each new panel receives a copy of the list's callback, so
 * edits to a single panel and changes to the list reach the same receiver.
 */
#include "platform/status_panel.h"

namespace plevorin {

void TStatusPanel::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  changed_();
}

void TStatusPanel::SetWidth(int width) {
  if (width == width_) return;
  width_ = width;
  changed_();
}

void TStatusPanel::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  changed_();
}

TStatusPanel& TStatusPanels::Add() {
  // The panel is constructed with the same callback the list holds.
  panels_.push_back(std::make_unique<TStatusPanel>(changed_));
  changed_();
  return *panels_.back();
}

void TStatusPanels::Clear() {
  panels_.clear();
  changed_();
}

}  // namespace plevorin
