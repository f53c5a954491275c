#pragma once

// The x87 control word with every exception masked, round to nearest and
// the full 64-bit mantissa: the precision every result of the program is
// computed in (Real.h). Threads that compute set it first.

inline constexpr unsigned short FullPrecisionControlWord = 0x037F;

void UseFullPrecision() noexcept;
unsigned short X87ControlWord() noexcept;
void SetX87ControlWord(unsigned short word) noexcept;
