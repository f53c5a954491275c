// The journal's Windows-1251 file form on arbitrary bytes: decoding and
// encoding again gives back every byte but the NUL bytes, each line break
// (CR LF, a lone CR, a lone LF) written as CR LF, and the encoding needs
// no substitute.
#include <QByteArray>

#include "FuzzCheck.h"
#include "JournalCodec.h"

namespace {

QByteArray WithCrLfBreaks(const QByteArray& bytes)
{
    QByteArray result;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            result += "\r\n";
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    bytes.replace('\0', QByteArray());
    const TJournalBytes again = EncodeJournal(DecodeJournal(bytes));
    FuzzCheck(again.complete, "a decoded journal encodes without substitutes");
    FuzzCheck(again.bytes == WithCrLfBreaks(bytes), "decoding and encoding keeps every byte");
    return 0;
}
