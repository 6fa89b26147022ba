/*
 * Maps freeglut's key reports to strings: any character but 127 becomes that one byte, and keys
 * without a character code become a zero byte followed by the scan code.
 */
#include "platform/devices/window/window_keys.h"

#include <GL/freeglut.h>

namespace {

constexpr char kDeleteCharacter = 127;
constexpr char kDeleteScanCode = 83;

// The leading zero marks a scan code; `code` follows as the second byte.
std::string ScanCode(char code) { return std::string(1, '\0') + code; }

}  // namespace

std::string KeyFromCharacter(unsigned char code) {
  // freeglut reports Delete as the character 127; on the PC keyboard it has no character code.
  if (code == kDeleteCharacter) return ScanCode(kDeleteScanCode);
  return std::string(1, static_cast<char>(code));
}

std::string KeyFromSpecial(int glutKey) {
  // freeglut numbers F1 to F10 one after another, so F3 gives 59 + 2 = 61.
  if (glutKey >= GLUT_KEY_F1 && glutKey <= GLUT_KEY_F10) return ScanCode(static_cast<char>(59 + glutKey - GLUT_KEY_F1));
  switch (glutKey) {
    case GLUT_KEY_F11: return ScanCode(static_cast<char>(133));
    case GLUT_KEY_F12: return ScanCode(static_cast<char>(134));
    case GLUT_KEY_UP: return ScanCode(72);
    case GLUT_KEY_DOWN: return ScanCode(80);
    case GLUT_KEY_LEFT: return ScanCode(75);
    case GLUT_KEY_RIGHT: return ScanCode(77);
    case GLUT_KEY_HOME: return ScanCode(71);
    case GLUT_KEY_END: return ScanCode(79);
    case GLUT_KEY_PAGE_UP: return ScanCode(73);
    case GLUT_KEY_PAGE_DOWN: return ScanCode(81);
    case GLUT_KEY_INSERT: return ScanCode(82);
    case GLUT_KEY_DELETE: return ScanCode(kDeleteScanCode);
    default: return {};  // Num Lock, Shift, Ctrl, Alt and Super alone
  }
}
