#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr int SignificantDigits = 15;

// ---------------------------------------------------------------- to text

// A finite positive value as its significant digits d1 d2 d3 ... (d1 != 0)
// and the decimal exponent e of the form 0.d1d2d3... x 10^e.
struct DecimalDigits {
    std::string digits;
    long exponent = 0;
};

// Enough digits after the first one for the exact decimal expansion of
// value. With value = M x 2^q (M < 2^64 an integer) the expansion holds at
// most 21 + 0.302 q significant digits for q >= 0, and 21 + 0.699 |q| for
// q < 0 (there M x 5^|q| / 10^|q|).
int ExactPrecision(Real value)
{
    int binaryExponent = 0;
    std::frexp(value, &binaryExponent);
    const long lowestBit = static_cast<long>(binaryExponent) - 64;
    const long bound = lowestBit >= 0 ? lowestBit * 302 / 1000 : -lowestBit * 700 / 1000;
    return static_cast<int>(bound) + 22;
}

// The exact decimal expansion of a finite positive value. The digits are
// exact because the precision asked for covers the whole expansion, so the
// conversion never has to round.
DecimalDigits ExactDigits(Real value)
{
    const int precision = ExactPrecision(value);
    std::string text(static_cast<std::size_t>(precision) + 32, '\0');
    const auto result = std::to_chars(
        text.data(), text.data() + text.size(), value, std::chars_format::scientific, precision);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));

    // text is "d.ddd...e±x": the exponent x belongs to the form d.ddd x 10^x.
    // Rounding needs only the digits up to the one after the 15th.
    const std::size_t exponentAt = text.find('e');
    DecimalDigits decimal;
    for (std::size_t i = 0; i < exponentAt && decimal.digits.size() <= SignificantDigits; ++i)
        if (text[i] != '.')
            decimal.digits += text[i];
    decimal.exponent = std::strtol(text.c_str() + exponentAt + 1, nullptr, 10) + 1;
    return decimal;
}

// Rounds the exact digits to 15, half away from zero: the digit after the
// 15th decides alone, since the expansion is exact (no earlier rounding).
// Drops trailing zeros.
DecimalDigits RoundToSignificant(DecimalDigits decimal)
{
    std::string& digits = decimal.digits;
    digits.resize(SignificantDigits + 1, '0');
    const bool roundUp = digits[SignificantDigits] >= '5';
    digits.resize(SignificantDigits);
    if (roundUp) {
        int i = SignificantDigits - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
            digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++digits[static_cast<std::size_t>(i)];
        } else {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++decimal.exponent;
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    return decimal;
}

std::string Positional(const DecimalDigits& decimal, std::string_view separator)
{
    const std::string& digits = decimal.digits;
    const long e = decimal.exponent;
    std::string text;
    if (e <= 0) {
        text = "0";
        text += separator;
        text.append(static_cast<std::size_t>(-e), '0');
        text += digits;
        return text;
    }
    const auto integerLength = static_cast<std::size_t>(e);
    if (digits.size() <= integerLength)
        return digits + std::string(integerLength - digits.size(), '0');
    text = digits.substr(0, integerLength);
    text += separator;
    text += digits.substr(integerLength);
    return text;
}

std::string Scientific(const DecimalDigits& decimal, std::string_view separator)
{
    const std::string& digits = decimal.digits;
    std::string text(1, digits[0]);
    if (digits.size() > 1)
        text += std::string(separator) + digits.substr(1);
    return text + "E" + std::to_string(decimal.exponent - 1);
}

std::string NonFiniteText(Real value)
{
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// ---------------------------------------------------------------- reading

// A typed number taken apart by the syntax check: the sign, all mantissa
// digits without the separator, how many of them stood after it, and the
// exponent (saturated, so that absurd exponent texts cannot overflow).
struct NumberParts {
    bool negative = false;
    std::string digits;
    std::int64_t fractionLength = 0;
    std::int64_t exponent = 0;
};

constexpr std::int64_t ExponentLimit = 1'000'000'000'000LL;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Scanner {
public:
    explicit Scanner(std::string_view text)
        : text_(text)
    {
    }

    bool AtEnd() const { return position_ == text_.size(); }
    bool Accept(char c)
    {
        if (AtEnd() || text_[position_] != c)
            return false;
        ++position_;
        return true;
    }
    bool Accept(std::string_view word)
    {
        if (word.empty() || text_.substr(position_, word.size()) != word)
            return false;
        position_ += word.size();
        return true;
    }
    bool AcceptDigit(char& digit)
    {
        if (AtEnd() || !IsDigit(text_[position_]))
            return false;
        digit = text_[position_++];
        return true;
    }
    void SkipBlanks()
    {
        while (Accept(' ')) { }
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// Digits with at most one separator among, before or after them; true when
// at least one digit or the separator was read.
bool ScanMantissa(Scanner& scanner, std::string_view separator, NumberParts& parts)
{
    bool separatorSeen = false;
    bool anything = false;
    for (;;) {
        char digit = 0;
        if (scanner.AcceptDigit(digit)) {
            parts.digits += digit;
            if (separatorSeen)
                ++parts.fractionLength;
        } else if (!separatorSeen && scanner.Accept(separator)) {
            separatorSeen = true;
        } else {
            return anything;
        }
        anything = true;
    }
}

// Optional: E or e, an optional sign, digits (none means exponent 0).
void ScanExponent(Scanner& scanner, NumberParts& parts)
{
    if (!scanner.Accept('E') && !scanner.Accept('e'))
        return;
    const bool negative = scanner.Accept('-');
    if (!negative)
        scanner.Accept('+');
    char digit = 0;
    while (scanner.AcceptDigit(digit)) {
        if (parts.exponent < ExponentLimit)
            parts.exponent = parts.exponent * 10 + (digit - '0');
    }
    if (negative)
        parts.exponent = -parts.exponent;
}

bool ScanNumber(std::string_view text, std::string_view separator, NumberParts& parts)
{
    Scanner scanner(text);
    scanner.SkipBlanks();
    parts.negative = scanner.Accept('-');
    if (!parts.negative)
        scanner.Accept('+');
    if (!ScanMantissa(scanner, separator, parts))
        return false;
    ScanExponent(scanner, parts);
    scanner.SkipBlanks();
    return scanner.AtEnd();
}

// Largest and smallest decimal exponents that can matter: above 10^4933
// every value overflows, below 10^-4951 (under half the smallest
// subnormal) every value reads as zero.
constexpr std::int64_t HighestDecimalExponent = 4933;
constexpr std::int64_t LowestDecimalExponent = -4951;

// Converts the checked parts. The canonical text handed to strtold has no
// decimal point ("digits" e "exponent"), so the process's C locale has
// nothing to say about it. Underflow gives the correctly rounded subnormal
// or zero, which is a number; overflow is not.
bool ConvertParts(NumberParts parts, Real& value)
{
    std::string& digits = parts.digits;
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) {
        value = parts.negative ? -0.0L : 0.0L;
        return true;
    }
    digits.erase(0, firstNonZero);
    const std::size_t lastNonZero = digits.find_last_not_of('0');
    const auto trailingZeros = static_cast<std::int64_t>(digits.size() - lastNonZero - 1);
    digits.erase(lastNonZero + 1);

    // value = digits x 10^exponent
    const std::int64_t exponent = parts.exponent - parts.fractionLength + trailingZeros;
    const auto length = static_cast<std::int64_t>(digits.size());
    if (exponent + length - 1 > HighestDecimalExponent)
        return false;
    Real magnitude = 0.0L;
    if (exponent + length > LowestDecimalExponent) {
        const std::string canonical = digits + "e" + std::to_string(exponent);
        magnitude = std::strtold(canonical.c_str(), nullptr);
        if (std::isinf(magnitude))
            return false;
    }
    value = parts.negative ? -magnitude : magnitude;
    return true;
}

} // namespace

std::string FloatToText(Real value, std::string_view separator)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    if (value == 0)
        return "0";
    const DecimalDigits rounded = RoundToSignificant(ExactDigits(std::fabs(value)));
    const bool positional = rounded.exponent >= -3 && rounded.exponent <= 15;
    const std::string text
        = positional ? Positional(rounded, separator) : Scientific(rounded, separator);
    return value < 0 ? "-" + text : text;
}

bool TextToFloat(std::string_view text, std::string_view separator, Real& value)
{
    NumberParts parts;
    if (!ScanNumber(text, separator, parts))
        return false;
    return ConvertParts(parts, value);
}
