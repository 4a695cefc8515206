#include "calc/framework/form.h"

#include "core/numbers.h"
#include "core/steps.h"

#include <stdexcept>

GlobalState& Form::global() const {
    if (!m_global) throw std::logic_error("this form has no global state");
    return *m_global;
}

void Form::setText(const QString& name, const QString& text) {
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

void Form::setValue(const QString& name, int value) {
    const auto it = m_values.find(name);
    if (it != m_values.end() && *it == value) return;
    m_values.insert(name, value);
    changed(name);
}

void Form::trigger(const QString& name) {
    // Copied: a handler may register further handlers.
    const auto handlers = m_handlers.value(name);
    for (const auto& handler : handlers)
        handler();
}

void Form::onChange(const QString& name, std::function<void()> handler) {
    m_handlers[name].push_back(std::move(handler));
}

void Form::showMessage(const Message& message) {
    if (m_messageSink) m_messageSink(message);
}

void Form::changed(const QString& name) {
    if (m_viewHook) m_viewHook(name);
    trigger(name);
}
