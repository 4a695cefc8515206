#pragma once

#include <optional>
#include <vector>

// Where a print's lists go on past the window: the page planning, without a printer or a widget.
namespace ui {

// A list as the planning sees it: how high an entry is on the page, how many entries the window's
// box shows and how many there are, and how many lines (a caption, column heads) stand above
// each run of it below the window.
struct ListToPlan {
    double row = 0; // on the page
    int shown = 0;
    int count = 0;
    int linesAbove = 0;
};

// A run of a list's entries below the window: entries [from, to) of list `list` (an index into
// the lists planned), its caption and heads starting at `top` on its page.
struct Run {
    int list;
    int from;
    int to;
    double top;
    bool operator==(const Run&) const = default;
};
using PagePlan = std::vector<std::vector<Run>>; // each page's runs, the window's page first

// Each page's runs of the entries the boxes do not show: on the window's page from `below` on, on
// the pages after it below the header (`headerHeight`), on pages `pageHeight` high. A run below the
// window holds a few entries at least (3, or all that are left), or it starts on the next page.
// Nothing where not one entry fits a page.
std::optional<PagePlan> planPages(const std::vector<ListToPlan>& lists, double headerHeight, double below,
                                  double pageHeight);

} // namespace ui
