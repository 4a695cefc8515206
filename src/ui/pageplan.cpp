#include "ui/pageplan.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr int kFewestEntries = 3; // in a run of a list's entries below the window

} // namespace

std::optional<PagePlan> planPages(const std::vector<ListToPlan>& lists, double headerHeight, double below,
                                  double pageHeight) {
    PagePlan pages(1);
    double top = below;
    for (std::size_t index = 0; index < lists.size(); ++index) {
        const ListToPlan& list = lists[index];
        top += list.row;
        for (int from = list.shown; from < list.count;) {
            const int room = static_cast<int>(std::floor((pageHeight - top) / list.row)) - list.linesAbove;
            const bool freshPage = top <= headerHeight;
            if (room < (freshPage ? 1 : std::min(kFewestEntries, list.count - from))) {
                if (freshPage) return std::nullopt;
                pages.emplace_back();
                top = headerHeight;
                continue;
            }
            const int to = std::min(list.count, from + room);
            pages.back().push_back({static_cast<int>(index), from, to, top});
            top += (list.linesAbove + to - from) * list.row;
            from = to;
        }
    }
    return pages;
}

} // namespace ui
