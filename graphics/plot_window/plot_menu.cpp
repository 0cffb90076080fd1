/*
 * Builds the plot window's menu: two toggles, three checkable choice submenus whose items carry
 * their value as data, dialog items, then print, page setup and save, returning the pointers in a
 * TPlotMenu for the window to connect. The menu belongs to the given widget, and its trailing
 * separator comes before any items the window appends later.
 */
#include "plot_menu.h"

#include <QAction>
#include <QMenu>

namespace {

struct TChoice {
    const char* caption;
    int value;
};

// Choices of a submenu, a separator after the first.
QMenu* ChoiceMenu(QMenu* parent, const char* title, std::initializer_list<TChoice> choices)
{
    // Titles and captions pass through QMenu::tr so they can be translated.
    QMenu* menu = parent->addMenu(QMenu::tr(title));
    bool first = true;
    for (const TChoice& choice : choices) {
        QAction* item = menu->addAction(QMenu::tr(choice.caption));
        item->setData(choice.value);
        item->setCheckable(true);
        // The separator sets the first choice, the off or default one, apart from the rest.
        if (first)
            menu->addSeparator();
        first = false;
    }
    return menu;
}

}  // namespace

// Font size values are tenths of the base height (10 is the default, 15 is one and a half), the
// factor the layout divides by 10; line widths are plain multiples.
TPlotMenu BuildPlotMenu(QWidget* parent)
{
    TPlotMenu m;
    m.Menu = new QMenu(QMenu::tr("&Plot"), parent);
    m.ShowLegend = m.Menu->addAction(QMenu::tr("Show &Legend"));
    m.ShowLegend->setCheckable(true);
    m.ShowSoilLayer = m.Menu->addAction(QMenu::tr("Show &Soil Layer"));
    m.ShowSoilLayer->setCheckable(true);
    m.Markers = ChoiceMenu(m.Menu, "Show &Markers",
                           {{"&Never", 0}, {"Every &Increment", 1}, {"Every &2 Increments", 2},
                            {"Every &3 Incrments", 3}, {"Every &5 Increments", 5}, {"Every &10 Incements", 10}});
    m.FontSize = ChoiceMenu(m.Menu, "&Font Size",
                            {{"&Default", 10}, {"1.5 * Default", 15}, {"2 * Default", 20}, {"2.5 * Default", 25},
                             {"3 * Default", 30}, {"4 * Default", 40}});
    m.LineWidth = ChoiceMenu(m.Menu, "&Line Width",
                             {{"&Default", 1}, {"2 * Default", 2}, {"4 * Default", 4}, {"6 * Default", 6},
                              {"10 * Default", 10}});
    m.GraphTitle = m.Menu->addAction(QMenu::tr("&Graph Title"));
    m.EditLegend = m.Menu->addAction(QMenu::tr("&Edit Legend"));
    m.ActiveCurves = m.Menu->addAction(QMenu::tr("&Active Curves"));
    m.Menu->addSeparator();
    m.Print = m.Menu->addAction(QMenu::tr("&Print..."));
    m.PageSetup = m.Menu->addAction(QMenu::tr("P&age Setup"));
    m.Save = m.Menu->addAction(QMenu::tr("&Save To Disk..."));
    m.Menu->addSeparator();
    return m;
}
