#pragma once

// What the fuzz targets share: taking bytes and texts off a fuzzer's input, the two locales the
// program is used in, and the report of a broken invariant.

#include <QLocale>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline const QLocale english(QLocale::English, QLocale::UnitedStates);
inline const QLocale german(QLocale::German, QLocale::Germany);

// The input as a sequence of single bytes and texts. A text runs up to the next line feed (fields
// hold one line) and is read as UTF-8, as a typed or pasted text reaches a field.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size) {}

    bool atEnd() const { return m_at >= m_size; }

    // The next byte; 0 past the end.
    std::uint8_t byte() { return atEnd() ? 0 : m_data[m_at++]; }

    QString text() {
        const std::size_t start = m_at;
        while (m_at < m_size && m_data[m_at] != '\n')
            ++m_at;
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(m_data + start),
                                               static_cast<qsizetype>(m_at - start));
        if (m_at < m_size) ++m_at; // the line feed
        return text;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// Ends the run as a crash, so libFuzzer keeps the input that broke the invariant.
[[noreturn]] inline void fail(const char* what, const QString& detail = QString()) {
    std::fprintf(stderr, "\nINVARIANT BROKEN: %s\n  %s\n", what, qUtf8Printable(detail));
    std::abort();
}

// Whether a text shows a value that is not a number: the texts the standard library and Qt give
// infinity and NaN, and what the program's number text makes of them ("i.nf", "n,an").
inline bool showsNonFinite(QStringView text) {
    for (const char* word : {"nan", "inf", "n.an", "n,an", "i.nf", "i,nf"})
        if (text.contains(QLatin1String(word), Qt::CaseInsensitive)) return true;
    return false;
}

} // namespace fuzz
