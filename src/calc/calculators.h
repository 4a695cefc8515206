#pragma once

#include "calc/framework/description.h"
#include "core/language.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace calc {

// A menu of the main window that holds calculators: its object name and its title.
struct MenuTitle {
    QString objectName;
    Bilingual title;
};

// A calculator's item in the main window's menus: the menus it stands in, from the menu bar down;
// its caption; and whether a separator stands above it.
struct MenuItem {
    std::vector<MenuTitle> path;
    const CalculatorDescription* calculator = nullptr;
    Bilingual caption;
    bool separatorAbove = false;
};

// Every calculator of the program in the main window's menus, in their order.
const std::vector<MenuItem>& menu();

// Every calculator of the program, in the order of the menus.
const std::vector<const CalculatorDescription*>& all();

// The calculator that a menu item of the main window opens ("calc01", "invest", ...), or nullptr
// for no calculator of the program.
const CalculatorDescription* find(QStringView id);

} // namespace calc
