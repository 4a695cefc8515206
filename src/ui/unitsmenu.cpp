#include "ui/unitsmenu.h"

#include "ui/keyboard.h"

#include <QActionGroup>
#include <QSettings>

namespace ui {

void UnitChoice::set(const units::Choice& choice) {
    if (choice == m_choice) return;
    const units::Choice before = std::exchange(m_choice, choice);
    emit changed(before);
}

units::Choice UnitChoice::load(const QSettings& settings) {
    units::Choice choice;
    for (const units::Quantity q : units::kQuantities) {
        const QString id =
            settings.value(QStringLiteral("units/%1").arg(QLatin1String(units::quantityId(q)))).toString();
        if (const std::optional<units::Unit> unit = units::byId(id, units::kindOf(q))) choice.set(q, *unit);
    }
    return choice;
}

void UnitChoice::save(const units::Choice& choice, QSettings& settings) {
    for (const units::Quantity q : units::kQuantities)
        settings.setValue(QStringLiteral("units/%1").arg(QLatin1String(units::quantityId(q))),
                          QLatin1String(units::info(choice[q]).id));
}

UnitsMenu::UnitsMenu(UnitChoice& choice, std::vector<units::Quantity> quantities, Language language,
                     QWidget* parent)
    : QMenu(parent)
    , m_choice(choice)
    , m_quantities(std::move(quantities)) {
    setObjectName(QStringLiteral("units"));
    auto* systems = new QActionGroup(this);
    for (const units::System system : units::kSystems) {
        QAction* action = addAction(QString());
        action->setObjectName(QStringLiteral("units_%1").arg(QLatin1String(units::systemId(system))));
        action->setCheckable(true);
        systems->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, system] { m_choice.set(units::Choice::of(system)); });
        m_systems.append(action);
    }
    // A choice of single units belongs to no system: no system is checked then.
    systems->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    addSeparator();
    for (const units::Quantity quantity : m_quantities) {
        QMenu* submenu = addMenu(QString());
        submenu->setObjectName(QStringLiteral("units_%1").arg(QLatin1String(units::quantityId(quantity))));
        auto* group = new QActionGroup(submenu);
        QList<QAction*> actions;
        for (const units::UnitInfo& unit : units::ofKind(units::kindOf(quantity))) {
            QAction* action = submenu->addAction(QString());
            action->setCheckable(true);
            group->addAction(action);
            const units::Unit u = unit.unit;
            connect(action, &QAction::triggered, this, [this, quantity, u] {
                units::Choice changed = m_choice.choice();
                changed.set(quantity, u);
                m_choice.set(changed);
            });
            actions.append(action);
        }
        m_submenus.append(submenu);
        m_units.append(actions);
    }
    connect(&m_choice, &UnitChoice::changed, this, &UnitsMenu::showChoice);
    setLanguage(language);
}

void UnitsMenu::setLanguage(Language language) {
    setTitle(language == Language::German ? QStringLiteral("&Einheiten") : QStringLiteral("&Units"));
    for (qsizetype i = 0; i < m_systems.size(); ++i)
        m_systems[i]->setText(units::systemName(units::kSystems[std::size_t(i)]).in(language));
    for (qsizetype i = 0; i < m_submenus.size(); ++i) {
        const units::Quantity quantity = m_quantities[std::size_t(i)];
        m_submenus[i]->setTitle(units::quantityName(quantity).in(language));
        const auto kind = units::ofKind(units::kindOf(quantity));
        for (qsizetype j = 0; j < m_units[i].size(); ++j) {
            const units::Unit unit = kind[std::size_t(j)].unit;
            m_units[i][j]->setText(quantity == units::Quantity::Vacuum ? units::absolute(unit, language)
                                   : quantity == units::Quantity::Overpressure
                                       ? units::gauge(unit, language)
                                       : units::symbol(unit, language));
        }
    }
    setAccessKeys(actions());
    for (QMenu* submenu : std::as_const(m_submenus))
        setAccessKeys(submenu->actions());
    showChoice();
}

void UnitsMenu::showChoice() {
    const units::Choice& choice = m_choice.choice();
    const std::optional<units::System> system = choice.system();
    for (qsizetype i = 0; i < m_systems.size(); ++i)
        m_systems[i]->setChecked(system == units::kSystems[std::size_t(i)]);
    for (qsizetype i = 0; i < m_submenus.size(); ++i) {
        const units::Unit chosen = choice[m_quantities[std::size_t(i)]];
        const auto kind = units::ofKind(units::kindOf(m_quantities[std::size_t(i)]));
        for (qsizetype j = 0; j < m_units[i].size(); ++j)
            m_units[i][j]->setChecked(kind[std::size_t(j)].unit == chosen);
    }
}

} // namespace ui
