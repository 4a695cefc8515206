#include "calc/framework/copytext.h"

namespace calc {

namespace {

QStringList cellsOf(const QString& entry) {
    return entry.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// An entry of a fixed-pitch table as cells under its column heads: the blanks between values part
// them, and the first column keeps the blanks of its own ("month 1:"). An entry of fewer cells (a
// rule under the heads or between years) stays as it is.
QStringList inColumns(const QString& entry, qsizetype columns) {
    QStringList cells = cellsOf(entry);
    if (cells.size() < columns) return {entry};
    const qsizetype first = cells.size() - columns + 1;
    const QString joined = cells.mid(0, first).join(QLatin1Char(' '));
    return QStringList{joined} + cells.mid(first);
}

class Writer {
public:
    Writer(const Form& form)
        : m_form(form)
        , m_language(form.language()) {}

    void line(const QStringList& cells) {
        QStringList trimmed = cells;
        while (!trimmed.isEmpty() && trimmed.last().isEmpty())
            trimmed.removeLast();
        m_lines.append(trimmed.join(QLatin1Char('\t')));
    }

    void write(const std::vector<Element>& elements) {
        for (const Element& element : elements)
            std::visit(Overloaded{
                           [&](const Paragraph& e) { line({e.text.in(m_language)}); },
                           [&](const Heading& e) { line({e.text.in(m_language)}); },
                           [&](const Row& e) {
                               line({shownLabel(m_form, e.captionName, e.caption), m_form.text(e.field),
                                     shownLabel(m_form, e.unitLabel(m_language), e.unit)});
                           },
                           [&](const Table& e) {
                               for (const auto& cells : e.rows) {
                                   QStringList texts;
                                   for (const Cell& cell : cells)
                                       texts.append(cell.field() ? m_form.text(cell.name)
                                                                 : cell.text.in(m_language));
                                   line(texts);
                               }
                           },
                           [&](const Columns& e) {
                               for (const Section& section : e.sections)
                                   write(section.elements);
                           },
                           [&](const Frame& e) {
                               line({e.caption.in(m_language)});
                               write(e.elements);
                           },
                           [&](const Options& e) {
                               for (const OptionButton& option : e.options)
                                   if (m_form.selected(option.name))
                                       line({e.caption.in(m_language), option.caption.in(m_language)});
                           },
                           [&](const ListBox& e) {
                               line({e.caption.in(m_language)});
                               const QStringList& entries = m_form.items(e.name);
                               const qsizetype columns = e.headLines > 0 && !entries.isEmpty()
                                                             ? cellsOf(entries.first()).size()
                                                             : 0;
                               for (const QString& entry : entries)
                                   line(columns > 1 ? inColumns(entry, columns) : QStringList{entry});
                           },
                           [&](const ComboRow& e) {
                               const int chosen = m_form.value(e.name);
                               if (chosen >= 0 && chosen < static_cast<int>(e.entries.size()))
                                   line({e.entries[static_cast<std::size_t>(chosen)].in(m_language)});
                           },
                           [&](const Sketch& e) { write(e.elements); },
                           [&](const ResultTable& e) {
                               line({e.caption.in(m_language)});
                               for (const QStringList& cells : shownTable(e, m_form))
                                   line(cells);
                           },
                           [&](const auto&) {}, // hidden values, inline buttons and plots have no text
                       },
                       static_cast<const Element::variant&>(element));
    }

    QString text() const { return m_lines.join(QLatin1Char('\n')) + QLatin1Char('\n'); }

private:
    const Form& m_form;
    Language m_language;
    QStringList m_lines;
};

} // namespace

QString copyText(const CalculatorDescription& calculator, const Form& form) {
    Writer writer(form);
    writer.line({calculator.title.in(form.language())});
    writer.write(calculator.elements);
    for (const ScrollColumn& bar : calculator.scrollBars)
        writer.line({bar.heading.in(form.language()), QString::number(form.value(bar.name)),
                     bar.unit.in(form.language())});
    return writer.text();
}

} // namespace calc
