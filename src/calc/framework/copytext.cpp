#include "calc/framework/copytext.h"

namespace calc {

namespace {

QStringList cellsOf(const QString& entry) {
    return entry.split(QLatin1Char(' '), Qt::SkipEmptyParts);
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
                               const QString heads =
                                   e.headLines > 0 && !entries.isEmpty() ? entries.first() : QString();
                               for (const QString& entry : entries)
                                   line(cellsUnderHeads(entry, heads));
                           },
                           [&](const ComboRow& e) {
                               const int chosen = m_form.value(e.name);
                               if (chosen >= 0 && chosen < static_cast<int>(e.entries.size()))
                                   line({e.entries[static_cast<std::size_t>(chosen)].in(m_language)});
                           },
                           [&](const Sketch& e) { write(e.elements); },
                           [&](const EntryTable& e) {
                               line({e.caption.in(m_language)});
                               QStringList heads;
                               for (const EntryColumn& column : e.columns)
                                   heads.append(shownLabel(m_form, column.name, column.head));
                               line(heads);
                               for (const QStringList& row : m_form.entries(e.name)) {
                                   QStringList cells;
                                   for (qsizetype c = 0; c < row.size(); ++c)
                                       cells.append(e.shown(std::size_t(c), row[c], m_language));
                                   line(cells);
                               }
                           },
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

QStringList cellsUnderHeads(const QString& entry, const QString& heads) {
    const qsizetype columns = cellsOf(heads).size();
    QStringList cells = cellsOf(entry);
    if (columns < 2 || cells.size() < columns) return {entry};
    const qsizetype first = cells.size() - columns + 1;
    const QString joined = cells.mid(0, first).join(QLatin1Char(' '));
    return QStringList{joined} + cells.mid(first);
}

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
