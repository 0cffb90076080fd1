#include "refusal_box.h"

#include <QMessageBox>
#include <QTableWidget>

void ShowRefusalBox(QWidget* parent, const std::string& message)
{
    QString text = QString::fromStdString(message);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox::information(parent, QStringLiteral("Information"), text);
}

void RefuseCell(QTableWidget& grid, int row, int column, const std::string& message)
{
    ShowRefusalBox(&grid, message);
    grid.activateWindow();
    grid.setCurrentCell(row, column);
    grid.setFocus(Qt::OtherFocusReason);
    // The grid selects the text of an entry it opens.
    if (QTableWidgetItem* item = grid.item(row, column))
        grid.editItem(item);
}
