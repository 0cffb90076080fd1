#pragma once

#include <string>

class QTableWidget;
class QWidget;

// Why an entry, a table cell or the table editor refused what was typed or asked, in an information box
// titled "Information" with an OK button (a carriage return in the message breaks the line).
void ShowRefusalBox(QWidget* parent, const std::string& message);

// A refused cell of a grid: the box, then the cell is the current one again, with the focus and its entry
// open on the text, selected.
void RefuseCell(QTableWidget& grid, int row, int column, const std::string& message);
