// A sizing case read from any bytes, as opening a file reads it, and its windows computed.
//
// Input: the bytes of a file. Checked:
// - a file that is no case this version opens is refused with a message in both languages;
// - a case accepted is written and read again, and reads back equal to what was read;
// - its first 4 windows compute, each in the case's units, or tell why a control cannot take what
//   the case sets (cases are typed in either locale: a German case is computed in the German one);
// - nothing throws.

#include "calc/case.h"
#include "fuzzinput.h"

#include <algorithm>

using fuzz::fail;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::variant<calc::Case, Bilingual> read = calc::readCase(bytes);
    if (const auto* refusal = std::get_if<Bilingual>(&read)) {
        if (refusal->en.isEmpty() || refusal->de.isEmpty())
            fail("a refusal without its message in both languages", refusal->en + " / " + refusal->de);
        return 0;
    }
    const calc::Case& c = std::get<calc::Case>(read);

    const QByteArray written = calc::writeCase(c);
    const std::variant<calc::Case, Bilingual> again = calc::readCase(written);
    if (const auto* refusal = std::get_if<Bilingual>(&again))
        fail("a case written is refused", refusal->en + "\n" + QString::fromUtf8(written));
    if (!(std::get<calc::Case>(again) == c))
        fail("a case written reads back otherwise", QString::fromUtf8(written));

    const QLocale& locale = c.language == Language::German ? fuzz::german : fuzz::english;
    const std::size_t windows = std::min<std::size_t>(c.windows.size(), 4);
    for (std::size_t i = 0; i < windows; ++i) {
        QString error;
        if (!calc::runCaseWindow(c.windows[i], c.units, locale, &error) && error.isEmpty())
            fail("a window refused without saying why", c.windows[i].calculator);
    }
    return 0;
}
