// Reading a typed number: never a crash; a text that is read has the
// documented form and a finite value; a text of the documented form that
// cannot overflow is read; and the 15-digit text of the value read reads
// back and prints the same. Input: a byte choosing the separator, the text.
#include <cmath>

#include "NumberFuzzing.h"

namespace {

// The documented form, checked apart from the reader: blanks; an optional
// sign; digits with at most one separator among them, at least one digit or
// the separator; optionally E or e, an optional sign and digits; blanks.
// digits and exponentDigits count what stood there.
struct TTypedForm {
    bool matches = false;
    std::size_t digits = 0;
    std::size_t exponentDigits = 0;
};

TTypedForm FormOf(std::string_view text, std::string_view separator)
{
    TTypedForm form;
    std::size_t at = 0;
    const auto next = [&](char c) { return at < text.size() && text[at] == c; };
    const auto skip = [&](char c) {
        while (next(c))
            ++at;
    };
    const auto countDigits = [&] {
        std::size_t count = 0;
        while (at < text.size() && IsDecimalDigit(text[at]))
            ++at, ++count;
        return count;
    };
    skip(' ');
    if (next('+') || next('-'))
        ++at;
    form.digits = countDigits();
    bool mantissa = form.digits > 0;
    if (text.substr(at).starts_with(separator)) {
        at += separator.size();
        form.digits += countDigits();
        mantissa = true;
    }
    if (!mantissa)
        return form;
    if (next('E') || next('e')) {
        ++at;
        if (next('+') || next('-'))
            ++at;
        form.exponentDigits = countDigits();
    }
    skip(' ');
    form.matches = at == text.size();
    return form;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view separator = SeparatorOf(data, size);
    const std::string_view text = size == 0
        ? std::string_view()
        : std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1);

    Real value = 0;
    const bool read = TextToFloat(text, separator, value);
    const TTypedForm form = FormOf(text, separator);
    if (read) {
        FuzzCheck(form.matches, "a text that is read has the documented form");
        FuzzCheck(std::isfinite(value), "a value read is finite");
        CheckFiniteNumberText(FloatToText(value, separator), separator);
    } else {
        // Below 10^(20 + 999) nothing overflows the 80-bit range.
        const bool small = form.digits <= 20 && form.exponentDigits <= 3;
        FuzzCheck(!(form.matches && small), "a text of the documented form is read");
    }
    return 0;
}
