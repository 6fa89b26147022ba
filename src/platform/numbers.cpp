#include "platform/numbers.h"

#include <cfenv>

void SetArithmeticMode() {
  std::fesetenv(FE_DFL_ENV);  // round to nearest, exceptions masked
#if defined(__x86_64__) || defined(__i386__)
  // x87 precision control: 64-bit mantissa.
  unsigned short control = 0;
  __asm__ volatile("fnstcw %0" : "=m"(control));
  control = static_cast<unsigned short>((control & ~0x0300u) | 0x0300u);
  __asm__ volatile("fldcw %0" : : "m"(control));
#endif
}
