/*
 * Maps Qt key numbers to the classic desktop virtual-key codes and back. Letters and digits pass
 * through unchanged because both schemes use their upper-case ASCII values, and F1 to F12 map by
 * offset. Every other key is looked up in one shared table that both directions scan, and an
 * unmatched key gives 0.
 */
#include "platform/qt/key_codes.h"

#include <Qt>
#include <array>

namespace plevorin {
namespace {

struct KeyRow {
  int qt;
  std::uint16_t vk;
};

constexpr std::array<KeyRow, 22> kKeys = {{
    {Qt::Key_Backspace, 8},  {Qt::Key_Tab, 9},      {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},     {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},    {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},     {Qt::Key_PageUp, 33},  {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
    {Qt::Key_Home, 36},      {Qt::Key_Left, 37},    {Qt::Key_Up, 38},     {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},      {Qt::Key_Insert, 45},  {Qt::Key_Delete, 46}, {Qt::Key_Menu, 93},
    {Qt::Key_F1, 0x70},      {Qt::Key_F2, 0x71},
}};

}  // namespace

std::uint16_t VirtualKeyFromQt(int qtKey) {
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
    return static_cast<std::uint16_t>(qtKey);
  }
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
    // Example: Key_F3 gives 0x70 + 2 = 0x72.
    return static_cast<std::uint16_t>(0x70 + (qtKey - Qt::Key_F1));
  }
  for (const KeyRow& row : kKeys) {
    if (row.qt == qtKey) return row.vk;
  }
  return 0;
}

int QtKeyFromVirtual(std::uint16_t virtualKey) {
  if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9')) {
    return virtualKey;
  }
  if (virtualKey >= 0x70 && virtualKey <= 0x7B) return Qt::Key_F1 + (virtualKey - 0x70);
  for (const KeyRow& row : kKeys) {
    // Return and Enter both map to 13, and the scan stops at the first matching row, so 13 comes
    // back as Key_Return.
    if (row.vk == virtualKey) return row.qt;
  }
  return 0;
}

}  // namespace plevorin
