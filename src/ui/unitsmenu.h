#pragma once

#include "core/language.h"
#include "core/units.h"

#include <QMenu>
#include <QObject>

#include <vector>

class QSettings;

namespace ui {

// The units the user has chosen, one choice for the whole program: every window with a Units
// menu shows it and changes it, and follows every change.
class UnitChoice : public QObject {
    Q_OBJECT
public:
    const units::Choice& choice() const { return m_choice; }
    // Tells the windows when the choice differs from the one in force.
    void set(const units::Choice& choice);

    // The choice as the settings remember it from the last run; a unit the settings do not name
    // keeps the default.
    static units::Choice load(const QSettings& settings);
    static void save(const units::Choice& choice, QSettings& settings);

signals:
    void changed(const units::Choice& before);

private:
    units::Choice m_choice;
};

// The Units menu ("Units" / "Einheiten"): the unit systems, then a submenu per quantity with its
// units, the ones in force checked.
class UnitsMenu : public QMenu {
    Q_OBJECT
public:
    UnitsMenu(UnitChoice& choice, std::vector<units::Quantity> quantities, Language language,
              QWidget* parent);
    void setLanguage(Language language);

private:
    void showChoice();

    UnitChoice& m_choice;
    std::vector<units::Quantity> m_quantities;
    QList<QAction*> m_systems;
    QList<QMenu*> m_submenus;
    QList<QList<QAction*>> m_units; // per submenu
};

} // namespace ui
