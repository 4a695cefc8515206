#pragma once

#include "calc/framework/form.h"

#include <QString>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

// A text in the window's two languages.
struct Bilingual {
    QString de;
    QString en;
    const QString& in(Language language) const { return language == Language::German ? de : en; }
};

// The elements a calculator window is described by, from top to bottom. Every control carries
// the name the program knows it by.
struct Intro { // introductory text at the top, wrapped
    QString name;
    Bilingual text;
};

struct Heading { // underlined group heading
    QString name;
    Bilingual text;
};

struct Row { // caption, field, unit
    enum class Kind { Input, Result };
    QString captionName;
    Bilingual caption;
    QString field;
    Kind kind = Kind::Input;
    QString unitName; // empty: no unit label
    Bilingual unit;
    int lines = 1; // height of a result label in lines of text
};

struct ComboRow { // a drop-down list without free text; its value is the chosen index
    QString name;
    std::vector<Bilingual> entries;
};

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

using Element = std::variant<Intro, Heading, Row, ComboRow>;

struct Button {
    enum class Role { Calculate, Print, Close, Custom };
    QString name;
    Bilingual caption;
    Role role = Role::Custom;
    std::function<void(Form&)> action; // Custom buttons only
};

// Everything one calculator's two windows are made of. The German and the English window are
// both built from it; they differ only in their texts.
struct CalculatorDescription {
    QString id; // windows are id + "_d" and id + "_e"
    Bilingual title;
    std::vector<Element> elements;
    std::vector<ScrollColumn> scrollBars; // a lined box right of the rows
    std::vector<Button> buttons;
    bool buttonsStacked = false; // one above the other at the lower right instead of one row

    // Every change of an input field sets all result labels to "0".
    bool changeClearsResults = false;
    // Print runs the computation before it prints the window.
    bool printComputesFirst = false;

    std::function<void(Form&)> calculate; // Calculate (Command1)
    std::function<void(Form&)> load;      // the load step; may be empty
    std::function<void(Form&)> connect;   // installs change handlers of scroll bars and lists

    QString windowName(Language language) const { return id + (language == Language::German ? "_d" : "_e"); }
    std::vector<QString> resultLabels() const;
    std::vector<QString> inputFields() const;
};

// Calculate, Print and Close as every calculator has them.
std::vector<Button> standardButtons();

// Prepares a form for a window of this calculator: the scroll bars at their positions before
// load, change handlers installed; then runs the load step.
void openForm(const CalculatorDescription& calculator, Form& form);
