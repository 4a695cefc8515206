#include "calc/framework/form.h"

#include "core/numbers.h"
#include "core/steps.h"

#include <QtGlobal>

#include <stdexcept>

namespace calc {

HandOver& Form::handOver() const {
    if (!m_handOver) throw std::logic_error("this form has no hand-over record");
    return *m_handOver;
}

void Form::declare(const QString& window, const QStringList& names) {
    m_window = window;
    m_names = QSet<QString>(names.begin(), names.end());
}

bool Form::known(const QString& name) const {
    if (m_names.isEmpty() || m_names.contains(name)) return true;
    const QByteArray where = m_window.toUtf8();
    const QByteArray what = "no control named \"" + name.toUtf8() + '"';
    Q_ASSERT_X(false, where.constData(), what.constData());
    return false;
}

QString Form::text(const QString& name) const {
    return known(name) ? m_texts.value(name) : QString();
}

void Form::setText(const QString& name, const QString& text) {
    if (!known(name)) return;
    const auto it = m_texts.find(name);
    if (it != m_texts.end() && *it == text) return;
    m_texts.insert(name, text);
    changed(name);
}

void Form::replaceBlank(const QString& name, const QString& replacement) {
    const QString current = text(name);
    if (current.isEmpty() || current == QLatin1String(" ")) setText(name, replacement);
}

float Form::single(const QString& name) const {
    return checked::single(number(name));
}

double Form::number(const QString& name) const {
    return checked::num(text(name), m_locale);
}

void Form::setNumber(const QString& name, float value) {
    setText(name, num::text(value, m_locale));
}

void Form::setNumber(const QString& name, double value) {
    setText(name, num::text(value, m_locale));
}

int Form::value(const QString& name) const {
    return known(name) ? m_values.value(name, -1) : -1;
}

void Form::setValue(const QString& name, int value) {
    if (!known(name)) return;
    const auto it = m_values.find(name);
    if (it != m_values.end() && *it == value) return;
    m_values.insert(name, value);
    changed(name);
}

void Form::trigger(const QString& name) {
    if (!known(name)) return;
    // Copied: a handler may register further handlers.
    const auto handlers = m_handlers.value(name);
    for (const auto& handler : handlers)
        handler();
}

void Form::addOptionGroup(const QStringList& options) {
    for (const QString& option : options) {
        m_groups.insert(option, options);
        m_values.insert(option, 0);
    }
}

void Form::select(const QString& option) {
    if (!known(option)) return;
    for (const QString& other : m_groups.value(option))
        if (other != option && m_values.value(other) != 0) {
            m_values.insert(other, 0);
            if (m_viewHook) m_viewHook(other);
        }
    if (m_values.value(option) != 1) {
        m_values.insert(option, 1);
        if (m_viewHook) m_viewHook(option);
    }
    trigger(option);
}

const QStringList& Form::items(const QString& name) const {
    static const QStringList none;
    if (!known(name)) return none;
    const auto it = m_items.constFind(name);
    return it == m_items.cend() ? none : *it;
}

void Form::addItem(const QString& name, const QString& text) {
    if (!known(name)) return;
    m_items[name].append(text);
    if (m_viewHook) m_viewHook(name);
}

void Form::clearItems(const QString& name) {
    if (!known(name)) return;
    m_items[name].clear();
    m_values.insert(name, -1);
    if (m_viewHook) m_viewHook(name);
}

const std::vector<QStringList>& Form::entries(const QString& name) const {
    static const std::vector<QStringList> none;
    if (!known(name)) return none;
    const auto it = m_entries.constFind(name);
    return it == m_entries.cend() ? none : *it;
}

void Form::setEntries(const QString& name, std::vector<QStringList> rows) {
    if (!known(name) || entries(name) == rows) return;
    m_entries.insert(name, std::move(rows));
    changed(name);
}

void Form::addResultTable(const QString& name, int maxChosen) {
    if (known(name)) m_tables.insert(name, ResultRows(maxChosen));
}

const ResultRows& Form::table(const QString& name) const {
    static const ResultRows none;
    if (!known(name)) return none;
    const auto it = m_tables.constFind(name);
    return it == m_tables.cend() ? none : *it;
}

void Form::setRows(const QString& name, std::vector<TableRow> rows) {
    if (!known(name)) return;
    m_tables[name].setRows(std::move(rows));
    if (m_viewHook) m_viewHook(name);
}

void Form::sortRows(const QString& name, int column, bool descending) {
    if (!known(name)) return;
    m_tables[name].sortBy(column, descending, m_locale);
    if (m_viewHook) m_viewHook(name);
}

void Form::choose(const QString& name, const std::vector<int>& rows) {
    if (!known(name)) return;
    const bool changed = m_tables[name].choose(rows);
    // The window shows the choice as the form holds it, also where it differs from the user's.
    if (m_viewHook) m_viewHook(name);
    if (changed) trigger(name);
}

void Form::relabel(const QString& name, const QString& text) {
    if (!known(name) || m_labels.value(name) == text) return;
    m_labels.insert(name, text);
    if (m_viewHook) m_viewHook(name);
}

QString Form::label(const QString& name) const {
    return known(name) ? m_labels.value(name) : QString();
}

void Form::setEnabled(const QString& name, bool enabled) {
    if (!known(name) || m_disabled.contains(name) != enabled) return;
    if (enabled)
        m_disabled.remove(name);
    else
        m_disabled.insert(name);
    if (m_viewHook) m_viewHook(name);
}

bool Form::enabled(const QString& name) const {
    return known(name) && !m_disabled.contains(name);
}

void Form::setShown(const QString& column, bool shown) {
    if (!known(column) || m_hidden.contains(column) != shown) return;
    if (shown)
        m_hidden.remove(column);
    else
        m_hidden.insert(column);
    if (m_viewHook) m_viewHook(column);
}

bool Form::shown(const QString& column) const {
    return known(column) && !m_hidden.contains(column);
}

void Form::setUnits(const units::Choice& units) {
    if (units == m_units) return;
    const units::Choice before = std::exchange(m_units, units);
    for (const auto& handler : m_unitsHandlers)
        handler(before);
}

void Form::setMeasured(const QString& name, double value, units::Unit unit) {
    const units::Converted put = units::Converted::of(value, unit, m_locale);
    m_measured.insert(name, put);
    setText(name, put.text);
}

std::optional<double> Form::measured(const QString& name, units::Unit unit) const {
    const auto at = m_measured.constFind(name);
    return units::valueOf(text(name), unit, at == m_measured.cend() ? std::nullopt : std::optional(*at),
                          m_locale);
}

void Form::onUnitsChange(std::function<void(const units::Choice& before)> handler) {
    m_unitsHandlers.push_back(std::move(handler));
}

void Form::onChange(const QString& name, std::function<void()> handler) {
    if (!known(name)) return;
    m_handlers[name].push_back(std::move(handler));
}

std::vector<double>& Form::keptArray(const QString& name, std::size_t size) {
    std::vector<double>& array = m_kept->arrays[name];
    if (array.size() < size) array.resize(size);
    return array;
}

void Form::showMessage(const Message& message) {
    if (m_messageSink) m_messageSink(message);
}

void Form::changed(const QString& name) {
    if (m_viewHook) m_viewHook(name);
    trigger(name);
}

} // namespace calc
