#include "core/handover.h"

#include "core/numbers.h"

QString HandOverValue::text(const QLocale& locale) const {
    return std::visit(
        [&](const auto& value) -> QString {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return QString();
            else if constexpr (std::is_same_v<T, QString>)
                return value;
            else
                return num::text(value, locale);
        },
        m_value);
}

std::optional<double> HandOverValue::number(const QLocale& locale) const {
    return std::visit(
        [&](const auto& value) -> std::optional<double> {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return std::nullopt;
            else if constexpr (std::is_same_v<T, QString>)
                return num::read(value, locale);
            else
                return static_cast<double>(value);
        },
        m_value);
}
