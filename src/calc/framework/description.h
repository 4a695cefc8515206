#pragma once

#include "calc/datasheet.h"
#include "calc/framework/elements.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace calc {

// A vertical scroll bar whose top value may exceed its bottom value; its value is the one the
// program sees (moving the bar up from bottom to top goes from `bottom` to `top`).
struct ScrollColumn {
    QString headingName;
    Bilingual heading;
    QString name;
    int top = 0;
    int bottom = 0;
    int smallStep = 1;
    int largeStep = 10;
    int initial = 0; // position before the load step
    QString topLabelName;
    QString bottomLabelName;
    QString unitName;
    Bilingual unit;
};

// A button, or an entry of a menu. The roles act on the window itself; Custom runs its action on
// the form.
struct Button {
    enum class Role {
        Calculate, // the computation
        Print,     // prints the window (computing first where the window says so)
        Close,     // unloads the window
        Reopen,    // unloads the window and opens it again with its load defaults
        Custom,
    };
    QString name; // an entry without a name is a separator line of its menu
    Bilingual caption;
    Role role = Role::Custom;
    std::function<void(Form&)> action = {}; // Custom only
};

struct Menu {
    QString name;
    Bilingual caption;
    std::vector<Button> entries;
};

// Everything one calculator's two windows are made of. The German and the English window are
// both built from it; they differ only in their texts.
struct CalculatorDescription {
    enum class ButtonBar {
        Row,          // side by side at the bottom
        RowRight,     // side by side at the bottom right
        StackedRight, // one above the other at the lower right
    };

    QString id; // windows are id + "_d" and id + "_e"
    Bilingual title;
    std::vector<Menu> menus; // a menu bar, left to right; empty: none
    // The quantities whose units the user chooses in the window's Units menu, after the menus;
    // empty: the window keeps the units it names. Such a window loads in the default units and is
    // then told the units chosen (Form::setUnits).
    std::vector<units::Quantity> units;
    std::vector<Element> elements;
    std::vector<ScrollColumn> scrollBars; // a lined box right of the elements
    std::vector<Button> buttons;
    ButtonBar buttonBar = ButtonBar::Row;
    std::optional<QPoint> position; // where the window opens; empty: where the window system puts it

    // Every change of an input field sets all result labels to "0" and empties the result tables.
    bool changeClearsResults = false;
    // Print runs the computation before it prints the window.
    bool printComputesFirst = false;

    std::function<void(Form&)> calculate; // Calculate (Command1)
    // The datasheets the window offers (File > Export Datasheet…), one per machine it has chosen;
    // none: the window offers none.
    std::function<std::vector<Datasheet>(const Form&, const DatasheetHeader&)> datasheets;
    std::function<void(Form&)> load;    // the load step; may be empty
    std::function<void(Form&)> connect; // installs click and change handlers of options, lists, bars

    QString windowName(Language language) const { return id + (language == Language::German ? "_d" : "_e"); }
    // Result and plain result labels, input fields and every control name, anywhere in the tree.
    std::vector<QString> resultLabels() const;
    std::vector<QString> inputFields() const;
    // What the window calls an input field: its row's caption, or in a table its row's label and its
    // column's heading; empty for a name that is no input field.
    QString fieldCaption(const QString& field, Language language) const;
    // The same as the form shows it, relabelled where the computation relabelled it.
    QString fieldCaption(const QString& field, const Form& form) const;
    QStringList controlNames() const;
    // What tells apart fields that share a caption, as a sighted user tells them apart: the group
    // heading above each (field name -> heading text). Fields of a caption of their own are not
    // in it.
    QHash<QString, QString> qualifiers(Language language) const;
    // The option groups: the names of each group's option buttons.
    std::vector<QStringList> optionGroups() const;
};

// What a label of the description shows on a form: the text the computation relabelled it with,
// else the description's in the form's language.
QString shownLabel(const Form& form, const QString& name, const Bilingual& described);
// A result table as the form shows it: the heads of its columns shown, then its rows' cells in
// those columns in the order shown.
QList<QStringList> shownTable(const ResultTable& table, const Form& form);

// Calculate, Print and Close as every calculator has them.
std::vector<Button> standardButtons();

} // namespace calc
