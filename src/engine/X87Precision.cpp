#include "X87Precision.h"

void UseFullPrecision() noexcept { SetX87ControlWord(FullPrecisionControlWord); }

unsigned short X87ControlWord() noexcept
{
    unsigned short word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

void SetX87ControlWord(unsigned short word) noexcept { __asm__ volatile("fldcw %0" : : "m"(word)); }
